// vistrelle-images: renders a drawing description given on the command line to a BMP or JPEG
// file, without any display.
#include "cli/options_images.h"
#include "core/dessin/rendu_ecran.h"
#include "core/fichiers/ecriture_image.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

void Afficher(std::FILE* flux, const QString& texte) {
    std::fputs(texte.toLocal8Bit().constData(), flux);
}

// Qt's own notices (a missing runtime folder, font substitutions) are not the tool's business:
// its standard error holds its one-line messages only.
void MessagesQt(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg)
        Afficher(stderr, message + QLatin1Char('\n'));
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QString erreur;
    const std::optional<OptionsImages> options = LireOptions(arguments, erreur);
    if (!options) {
        Afficher(stderr, QStringLiteral("vistrelle-images : %1\n").arg(erreur));
        return 2;
    }
    if (options->aide) {
        Afficher(stdout, TexteAide());
        return 0;
    }

    // Fonts need a GUI application; the tool never needs a display.
    qInstallMessageHandler(MessagesQt);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    DescriptionDessin description = options->description;
    const QImage image = DessinerImage(description, description.typeDessin);
    if (image.isNull()) {
        Afficher(stderr, QStringLiteral("vistrelle-images : image de %1 × %2 pixels trop grande "
                                        "pour la mémoire, ou vide\n")
                             .arg(description.apercuImpression ? description.largeurPageApercu
                                                               : description.LargeurEcran)
                             .arg(description.apercuImpression ? description.hauteurPageApercu
                                                               : description.HauteurEcran));
        return 1;
    }
    const bool bmp = options->sortie.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive);
    const Resultat resultat = bmp ? EcrireBmp(image, options->sortie)
                                  : EcrireJpeg(image, options->sortie, options->qualiteJpeg);
    if (!resultat) {
        Afficher(stderr, QStringLiteral("vistrelle-images : %1\n").arg(resultat.message));
        return 1;
    }
    return 0;
}
