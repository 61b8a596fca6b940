// The option parser of vistrelle-images. The input is the argument list, one argument per line
// (LF). Whatever the arguments: no crash; either options or one non-empty French line of
// error, never both; a request for help wins, then one for the version; otherwise the output path
// is the one non-option argument and ends in .bmp, .jpg, .jpeg or .pdf, the picture has at least
// one pixel each way, --motifs comes only with a series; and reading the same arguments again gives
// the same answer.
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
    if (options->version != (!aideDemandee && arguments.contains(QStringLiteral("--version"))))
        Echouer("version donnée sans être demandée, ou l'inverse", arguments);
    if (!options->aide && !options->version) {
        const QString extension = options->sortie.section(QLatin1Char('.'), -1).toLower();
        if (!arguments.contains(options->sortie) ||
            options->sortie.startsWith(QLatin1String("--")) ||
            (extension != QLatin1String("bmp") && extension != QLatin1String("jpg") &&
             extension != QLatin1String("jpeg") && extension != QLatin1String("pdf")))
            Echouer("fichier de sortie qui n'est pas un argument .bmp, .jpg ou .pdf", arguments);
        const DescriptionDessin& d = options->description;
        if (d.LargeurEcran < 1 || d.HauteurEcran < 1 || d.largeurPageApercu < 0 ||
            d.hauteurPageApercu < 0)
            Echouer("image acceptée sans un pixel de large ou de haut", arguments);
        if (d.apercuImpression && extension != QLatin1String("pdf") &&
            (d.largeurPageApercu < 1 || d.hauteurPageApercu < 1))
            Echouer("aperçu accepté sur une page réduite vide", arguments);
        if (options->motifs && options->serie.isEmpty())
            Echouer("--motifs accepté sans série", arguments);
        if (!options->serie.isEmpty() &&
            !arguments.contains(QStringLiteral("--serie=") + options->serie))
            Echouer("série qui n'est pas celle des arguments", arguments);
    }
    QString erreur2;
    const std::optional<OptionsImages> encore = LireOptions(arguments, erreur2);
    if (!encore || encore->sortie != options->sortie || encore->aide != options->aide ||
        encore->qualiteJpeg != options->qualiteJpeg || encore->serie != options->serie ||
        encore->motifs != options->motifs || encore->premier != options->premier ||
        !(encore->description == options->description))
        Echouer("deux lectures des mêmes arguments diffèrent", arguments);
    return 0;
}
