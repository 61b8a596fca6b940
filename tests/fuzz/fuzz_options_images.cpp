// The option parser of vistrelle-images. The input is the argument list, one argument per line
// (LF). Whatever the arguments: no crash; either options or one non-empty French line of
// error, never both; a request for help wins; otherwise the output path is the one
// non-option argument and ends in .bmp, .jpg or .jpeg; and reading the same arguments again
// gives the same answer.
#include "cli/options_images.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void Echouer(const char* raison, const QStringList& arguments) {
    std::fprintf(stderr, "invariant rompu : %s\narguments : %s\n", raison,
                 arguments.join(QStringLiteral(" | ")).toLocal8Bit().constData());
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const QString texte =
        QString::fromLocal8Bit(reinterpret_cast<const char*>(donnees), qsizetype(taille));
    const QStringList arguments = texte.split(QLatin1Char('\n'));
    QString erreur;
    const std::optional<OptionsImages> options = LireOptions(arguments, erreur);
    const bool aideDemandee =
        arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"));
    if (!options) {
        if (erreur.isEmpty() || erreur.contains(QLatin1Char('\n')))
            Echouer("refus sans une ligne d'erreur", arguments);
        if (aideDemandee)
            Echouer("l'aide demandée est refusée", arguments);
        return 0;
    }
    if (options->aide != aideDemandee)
        Echouer("aide donnée sans être demandée, ou l'inverse", arguments);
    if (!options->aide) {
        const QString extension = options->sortie.section(QLatin1Char('.'), -1).toLower();
        if (!arguments.contains(options->sortie) ||
            options->sortie.startsWith(QLatin1String("--")) ||
            (extension != QLatin1String("bmp") && extension != QLatin1String("jpg") &&
             extension != QLatin1String("jpeg")))
            Echouer("fichier de sortie qui n'est pas un argument .bmp ou .jpg", arguments);
    }
    QString erreur2;
    const std::optional<OptionsImages> encore = LireOptions(arguments, erreur2);
    if (!encore || encore->sortie != options->sortie || encore->aide != options->aide ||
        encore->qualiteJpeg != options->qualiteJpeg ||
        !(encore->description == options->description))
        Echouer("deux lectures des mêmes arguments diffèrent", arguments);
    return 0;
}
