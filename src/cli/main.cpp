// vistrelle-images: renders a drawing description given on the command line to a BMP or JPEG
// file, or a whole series of them from a pattern-and-colour file, without any display.
#include "cli/mesures_images.h"
#include "cli/options_images.h"
#include "cli/progression.h"
#include "cli/serie_images.h"
#include "core/dessin/rendu_ecran.h"
#include "core/fichiers/enregistrement_image.h"
#include "core/impression/rendu_page.h"
#include "core/reglages/magasin_reglages.h"
#include "core/reglages/reglages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QStringDecoder>

#include <cstdio>
#include <memory>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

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

bool Utf8Valide(const char* octets) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString essai = utf8(QByteArrayView(octets));
    return !utf8.hasError();
}

bool TerminalErreur() {
#ifdef Q_OS_UNIX
    return isatty(STDERR_FILENO) == 1;
#else
    return false;
#endif
}

// The pages the program prints, one per description, in one PDF file: 0 when it is written,
// 1 when a page cannot be drawn or the file cannot be written (nothing is written then). The
// folder of a series is created first, as for a series of pictures.
// With `options.unite` the file asks to be printed at true size; with options.piedDePage each
// page states its measures in a footer.
int EcrireSeriePdf(QList<DescriptionDessin> pages, const QString& sortie, const QString& dossier,
                   const OptionsImages& options) {
    for (DescriptionDessin& d : pages)
        (void)PreparerPagePdf(d); // the design-size area always gives a preview
    OptionsPdf pdf;
    pdf.echelleReelle = options.unite.has_value();
    if (options.piedDePage)
        pdf.piedsDePage = PiedsDePagePdf(pages);
    Resultat r = CreerDossier(dossier);
    if (r)
        r = EcrirePdf(sortie, pages, pdf);
    if (!r) {
        Afficher(stderr, QStringLiteral("vistrelle-images : %1\n").arg(r.message));
        return 1;
    }
    if (pages.size() > 1)
        Afficher(stdout,
                 QStringLiteral("%1 pages écrites dans %2\n").arg(pages.size()).arg(sortie));
    return 0;
}

// The summary line of a series: how many pictures were written and where; after a failure,
// which files those are, the one that stopped the series, and any later file left behind.
QString TexteBilan(const BilanSerie& bilan, const PlanSerie& plan, const OptionsImages& options) {
    const int total = int(plan.images.size());
    QString texte = QStringLiteral("%1 image%2 sur %3 écrite%2 dans %4")
                        .arg(bilan.ecrites)
                        .arg(bilan.ecrites > 1 ? QStringLiteral("s") : QString())
                        .arg(total)
                        .arg(plan.dossier.isEmpty() ? QStringLiteral(".") : plan.dossier);
    if (bilan.erreur.isEmpty())
        return texte;
    const auto nom = [&](int rang) {
        return NomFichierImage(plan.prefixe, options.premier + rang, plan.bitmap);
    };
    if (bilan.ecrites == 1)
        texte += QStringLiteral(" : %1").arg(nom(0));
    else if (bilan.ecrites > 1)
        texte += QStringLiteral(" : %1 à %2").arg(nom(0), nom(bilan.ecrites - 1));
    texte += QStringLiteral(" ; série arrêtée à %1, qui n'a pas pu être écrite").arg(bilan.echec);
    if (!bilan.restees.isEmpty())
        texte += QStringLiteral(" ; écrites aussi, et impossibles à retirer : %1")
                     .arg(bilan.restees.join(QStringLiteral(", ")));
    return texte;
}

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        // A path that is not UTF-8 would be written under another name: refused.
        if (!Utf8Valide(argv[i])) {
            Afficher(stderr, QStringLiteral("vistrelle-images : %1 : les octets de cet argument "
                                            "ne sont pas de l'UTF-8 valide, aucun fichier écrit\n")
                                 .arg(QString::fromUtf8(argv[i])));
            return 2;
        }
        arguments << QString::fromUtf8(argv[i]);
    }
    QString erreur;
    std::optional<OptionsImages> options = LireOptions(arguments, erreur);
    if (!options) {
        Afficher(stderr, QStringLiteral("vistrelle-images : %1\n").arg(erreur));
        return 2;
    }
    if (options->aide) {
        Afficher(stdout, TexteAide());
        return 0;
    }

    // Only glyphs need fonts, hence the GUI platform layer (offscreen: the tool never needs a
    // display); every other picture is drawn without it, which starts much faster.
    qInstallMessageHandler(MessagesQt);
    std::unique_ptr<QCoreApplication> application;
    const bool pdf = options->sortie.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
    if (options->description.typeDessin == MotifGlyphe || pdf) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }

    if (options->unite) {
        // The screen's own report of its size when it has one (a display), else 96 dpi.
        double pixelsParMmEcran = pixelsParMmParDefaut;
        if (const auto* gui = qobject_cast<QGuiApplication*>(application.get()))
            if (const QScreen* ecran = gui->primaryScreen())
                pixelsParMmEcran =
                    PixelsParMmDeTaille(ecran->size().width(), ecran->physicalSize().width());
        ReglagesMesures stockes;
        ChargerMesures(MagasinReglagesQt(), stockes);
        QStringList lignes;
        const bool accepte = AppliquerMesures(*options, stockes, pixelsParMmEcran, lignes, erreur);
        for (const QString& ligne : lignes)
            Afficher(stderr, QStringLiteral("vistrelle-images : %1\n").arg(ligne));
        if (!accepte) {
            Afficher(stderr, QStringLiteral("vistrelle-images : %1\n").arg(erreur));
            return 2;
        }
    }

    std::optional<PlanSerie> planEchelle;
    if (options->echelleContraste) {
        QStringList lignes;
        planEchelle = PlanifierEchelle(*options, lignes, erreur);
        for (const QString& ligne : lignes)
            Afficher(stderr, QStringLiteral("vistrelle-images : %1\n").arg(ligne));
        if (!planEchelle) {
            Afficher(stderr, QStringLiteral("vistrelle-images : %1\n").arg(erreur));
            return 2;
        }
    }

    if (!options->serie.isEmpty() || planEchelle) {
        const std::optional<PlanSerie> plan =
            planEchelle ? planEchelle : PlanifierSerie(*options, erreur);
        if (!plan) {
            Afficher(stderr, QStringLiteral("vistrelle-images : %1\n").arg(erreur));
            return 2;
        }
        if (!plan->remarque.isEmpty())
            Afficher(stderr, QStringLiteral("vistrelle-images : %1\n").arg(plan->remarque));
        if (pdf)
            return EcrireSeriePdf(plan->images, options->sortie, plan->dossier, *options);
        const int total = int(plan->images.size());
        // --progression: whole lines, at most one a second; otherwise a line rewritten in
        // place, on a terminal only.
        const bool terminal = TerminalErreur() && !options->progression;
        QElapsedTimer chrono;
        chrono.start();
        AnnonceProgression annonce(
            total, [&chrono] { return std::int64_t(chrono.elapsed()); },
            [](const QString& ligne) {
                Afficher(stderr, ligne);
                std::fflush(stderr);
            });
        const BilanSerie bilan = ExecuterSerie(*plan, *options, [&](int n) {
            if (options->progression)
                annonce.Avancer(n);
            if (terminal)
                Afficher(stderr, QStringLiteral("\rimage %1 / %2").arg(n).arg(total));
        });
        if (terminal)
            Afficher(stderr, QStringLiteral("\n"));
        if (!bilan.erreur.isEmpty())
            Afficher(stderr, QStringLiteral("vistrelle-images : %1\n").arg(bilan.erreur));
        Afficher(stdout, TexteBilan(bilan, *plan, *options) + QLatin1Char('\n'));
        return bilan.erreur.isEmpty() ? 0 : 1;
    }

    if (pdf)
        return EcrireSeriePdf({options->description}, options->sortie, QString(), *options);
    DescriptionDessin description = options->description;
    const QImage image = DessinerImage(description, description.typeDessin);
    if (image.isNull()) {
        Afficher(
            stderr,
            QStringLiteral("vistrelle-images : %1\n").arg(MessageRenduImpossible(description)));
        return 1;
    }
    const bool bmp = options->sortie.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive);
    const Resultat resultat = EcrireImage(image, options->sortie, bmp, options->qualiteJpeg);
    if (!resultat) {
        Afficher(stderr, QStringLiteral("vistrelle-images : %1\n").arg(resultat.message));
        return 1;
    }
    return 0;
}
