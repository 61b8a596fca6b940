// vistrelle-images: renders a drawing description given on the command line to a BMP or JPEG
// file, or a whole series of them from a pattern-and-colour file, without any display.
#include "cli/arret_signal.h"
#include "cli/mesures_images.h"
#include "cli/options_images.h"
#include "cli/progression.h"
#include "cli/serie_images.h"
#include "cli/taille_serie.h"
#include "core/commun/fichier_atomique.h"
#include "core/dessin/rendu_ecran.h"
#include "core/fichiers/enregistrement_image.h"
#include "core/impression/rendu_page.h"
#include "core/reglages/magasin_reglages.h"
#include "core/reglages/reglages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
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

// One line of the tool on its standard error: "vistrelle-images : <message>".
void Signaler(const QString& message) {
    Afficher(stderr, QStringLiteral("vistrelle-images : %1\n").arg(message));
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
        Signaler(r.message);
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

// The arguments as text, or nothing (the message written) when one is not UTF-8: a path that
// is not would be written under another name.
std::optional<QStringList> LireArguments(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        if (!Utf8Valide(argv[i])) {
            Signaler(QStringLiteral("%1 : les octets de cet argument ne sont pas de l'UTF-8 "
                                    "valide, aucun fichier écrit")
                         .arg(QString::fromUtf8(argv[i])));
            return std::nullopt;
        }
        arguments << QString::fromUtf8(argv[i]);
    }
    return arguments;
}

// Only glyphs and PDF pages need fonts, hence the GUI platform layer (offscreen: the tool never
// needs a display); every other picture is drawn without it, which starts much faster.
std::unique_ptr<QCoreApplication> CreerApplication(int& argc, char** argv,
                                                   const OptionsImages& options, bool pdf) {
    qInstallMessageHandler(MessagesQt);
    if (options.description.typeDessin == MotifGlyphe || pdf) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}

// --unite: the measure becomes a size and a count, for the screen's own report of its size
// when it has one (a display), else 96 dpi, and the calibration kept in `magasin`. The measures
// drawn are written; false (the message written) when the measure cannot be drawn.
bool AppliquerUnite(OptionsImages& options, const QCoreApplication& application,
                    const MagasinReglages& magasin) {
    double pixelsParMmEcran = pixelsParMmParDefaut;
    if (const auto* gui = qobject_cast<const QGuiApplication*>(&application))
        if (const QScreen* ecran = gui->primaryScreen())
            pixelsParMmEcran = PixelsParMmDeTaille( // in device pixels, on a scaled desktop too
                qRound(ecran->size().width() * ecran->devicePixelRatio()),
                ecran->physicalSize().width());
    ReglagesMesures stockes;
    ChargerMesures(magasin, stockes);
    QStringList lignes;
    QString erreur;
    const bool accepte = AppliquerMesures(options, stockes, pixelsParMmEcran, lignes, erreur);
    for (const QString& ligne : lignes)
        Signaler(ligne);
    if (!accepte)
        Signaler(erreur);
    return accepte;
}

// The series to draw: the contrast ladder, or the pictures of the pattern-and-colour file;
// `plan` stays empty for a single picture. False (the message written) when the series cannot
// be planned; the steps of a ladder and the lines of the file left out are written.
bool PlanifierImages(const OptionsImages& options, std::optional<PlanSerie>& plan) {
    QString erreur;
    if (options.echelleContraste) {
        QStringList lignes;
        plan = PlanifierEchelle(options, lignes, erreur);
        for (const QString& ligne : lignes)
            Signaler(ligne);
    } else if (!options.serie.isEmpty()) {
        ResultatDe<PlanSerie> serie = PlanifierSerie(options);
        if (!serie) {
            Signaler(FormulerMessage(serie.echec()));
            return false;
        }
        plan = std::move(*serie);
    } else {
        return true;
    }
    if (!plan) {
        Signaler(erreur);
        return false;
    }
    if (!plan->remarque.isEmpty())
        Signaler(plan->remarque);
    return true;
}

// Before a series of picture files: a large one is announced on the standard error, and one past
// the bounds refused (false, the message written) unless --accepterGrandeSerie asks for it. The
// first picture encoded for the estimate goes into the plan, to be written as it is.
bool VerifierTailleSerie(PlanSerie& plan, const OptionsImages& options) {
    TailleSerie taille = EstimerSerie(plan, options.qualiteJpeg);
    if (const QString refus = RefusGrandeSerie(taille, options.accepterGrandeSerie);
        !refus.isEmpty()) {
        Signaler(refus);
        return false;
    }
    if (const QString annonce = AnnonceSerie(taille, plan); !annonce.isEmpty())
        Signaler(annonce);
    plan.premiereEncodee = std::move(taille.premiere);
    return true;
}

// The pictures of a series, each in its file, with the progression on the standard error and
// the summary line on the standard output: 0 when all are written, else 1.
int EcrireSerie(const PlanSerie& plan, const OptionsImages& options) {
    const int total = int(plan.images.size());
    // --progression: whole lines, at most one a second; otherwise a line rewritten in
    // place, on a terminal only.
    const bool terminal = TerminalErreur() && !options.progression;
    QElapsedTimer chrono;
    chrono.start();
    AnnonceProgression annonce(
        total, [&chrono] { return std::int64_t(chrono.elapsed()); },
        [](const QString& ligne) {
            Afficher(stderr, ligne);
            std::fflush(stderr);
        });
    const BilanSerie bilan = ExecuterSerie(plan, options, [&](int n) {
        if (options.progression)
            annonce.Avancer(n);
        if (terminal)
            Afficher(stderr, QStringLiteral("\rimage %1 / %2").arg(n).arg(total));
    });
    if (terminal)
        Afficher(stderr, QStringLiteral("\n"));
    if (!bilan.erreur.isEmpty())
        Signaler(bilan.erreur);
    Afficher(stdout, TexteBilan(bilan, plan, options) + QLatin1Char('\n'));
    return bilan.erreur.isEmpty() ? 0 : 1;
}

// One picture in its BMP or JPEG file: 0 when it is written, else 1.
int EcrireUneImage(const OptionsImages& options) {
    DescriptionDessin description = options.description;
    const QImage image = DessinerImage(description, description.typeDessin);
    if (image.isNull()) {
        Signaler(MessageRenduImpossible(description));
        return 1;
    }
    const bool bmp = options.sortie.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive);
    if (const Resultat resultat = EcrireImage(image, options.sortie, bmp, options.qualiteJpeg);
        !resultat) {
        Signaler(resultat.message);
        return 1;
    }
    return 0;
}

// Before the tool writes into `dossier`: the temporary files that killed runs left there are
// removed, and this run's own go with it when a signal stops it.
void PreparerDossier(ArretSurSignal& arret, const QString& dossier) {
    (void)RetirerTemporairesAbandonnes(dossier);
    arret.Surveiller(dossier);
}

// The same for the folder of the file `sortie` and, when it is a link, the folders of the
// files it leads to, where the write puts its temporary file.
void PreparerSortie(ArretSurSignal& arret, const QString& sortie) {
    QFileInfo fichier(sortie);
    PreparerDossier(arret, fichier.absolutePath());
    for (int profondeur = 0; profondeur < 128 && fichier.isSymLink(); ++profondeur) {
        fichier.setFile(fichier.symLinkTarget());
        PreparerDossier(arret, fichier.absolutePath());
    }
}

} // namespace

int main(int argc, char** argv) {
    // First of all, before any thread exists.
    ArretSurSignal arret;
    const std::optional<QStringList> arguments = LireArguments(argc, argv);
    if (!arguments)
        return 2;
    QString erreur;
    std::optional<OptionsImages> options = LireOptions(*arguments, erreur);
    if (!options) {
        Signaler(erreur);
        return 2;
    }
    if (options->aide) {
        Afficher(stdout, TexteAide());
        return 0;
    }
    if (options->version) {
        Afficher(stdout, QStringLiteral("vistrelle-images " VISTRELLE_VERSION "\n"));
        return 0;
    }
    const bool pdf = options->sortie.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
    const std::unique_ptr<QCoreApplication> application =
        CreerApplication(argc, argv, *options, pdf);
    // The tool's one settings store, the program's key, read only.
    const MagasinReglagesQt magasin;
    if (options->unite && !AppliquerUnite(*options, *application, magasin))
        return 2;
    std::optional<PlanSerie> plan;
    if (!PlanifierImages(*options, plan))
        return 2;
    if (plan && !pdf && !VerifierTailleSerie(*plan, *options))
        return 2;
    if (plan && !pdf)
        PreparerDossier(arret, plan->dossier.isEmpty() ? QStringLiteral(".") : plan->dossier);
    else
        PreparerSortie(arret, options->sortie);
    if (plan && pdf)
        return EcrireSeriePdf(plan->images, options->sortie, plan->dossier, *options);
    if (plan)
        return EcrireSerie(*plan, *options);
    if (pdf)
        return EcrireSeriePdf({options->description}, options->sortie, QString(), *options);
    return EcrireUneImage(*options);
}
