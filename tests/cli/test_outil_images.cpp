// The command-line tool, run as a separate program.
#include "core/dessin/rendu_ecran.h"
#include "execution_test.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// Runs the VISTRELLE_IMAGES program as a child process and judges it by what it leaves behind:
// exit code, text on both outputs, files written. Tests get an Execution from Lancer, which hands
// the arguments and environment to LancerProgramme, and they work in temporary folders so that
// leftovers show. The codes expected are 0 for success, 1 for a picture that cannot be written, 2
// for a wrong argument and 128 plus the number for a signal. One test also draws in its own
// process, to compare pixels. The Unix tests look for temporary files, and the one that sends
// signals starts the program itself, because it must act while the program runs.
Execution
Lancer(const QStringList& arguments,
       const QProcessEnvironment& environnement = QProcessEnvironment::systemEnvironment()) {
    return LancerProgramme(QStringLiteral(VISTRELLE_IMAGES), arguments, environnement);
}

} // namespace

TEST(OutilImages, ArgumentsIncorrects) {
    QTemporaryDir dossier;
    const QString bmp = dossier.filePath(QStringLiteral("image.bmp"));
    struct Cas {
        QStringList arguments;
        QString nomme; // what the message must name
    };
    // Malformed values stand beside values just out of range: 12345G has six characters but G is
    // no hexadecimal digit, 1000000 is one more than FFFFFF, and 99999999999 does not fit a 32-bit
    // integer. The name expected is not always one that was typed: largeurPageApercu given alone
    // must bring up the missing hauteurPageApercu, and a command without a file must bring up
    // sortie.
    const Cas cas[] = {
        {{QStringLiteral("--taille=3"), bmp}, QStringLiteral("taille")},
        {{QStringLiteral("--tailleDessin=12a"), bmp}, QStringLiteral("tailleDessin")},
        {{QStringLiteral("--nombreDeTraces=99999999999"), bmp}, QStringLiteral("nombreDeTraces")},
        {{QStringLiteral("--couleur2=12345G"), bmp}, QStringLiteral("couleur2")},
        {{QStringLiteral("--couleur1=1000000"), bmp}, QStringLiteral("couleur1")},
        {{QStringLiteral("--plumeNoire=2"), bmp}, QStringLiteral("plumeNoire")},
        {{QStringLiteral("--styleFonte=16"), bmp}, QStringLiteral("styleFonte")},
        {{QStringLiteral("--lettre=ab"), bmp}, QStringLiteral("lettre")},
        {{QStringLiteral("--tailleDessin"), bmp}, QStringLiteral("tailleDessin")},
        // A picture has at least one pixel each way.
        {{QStringLiteral("--LargeurEcran=0"), bmp}, QStringLiteral("LargeurEcran")},
        {{QStringLiteral("--HauteurEcran=0"), bmp}, QStringLiteral("HauteurEcran")},
        {{QStringLiteral("--LargeurEcran=-3"), bmp}, QStringLiteral("LargeurEcran")},
        {{QStringLiteral("--apercuImpression=1"), QStringLiteral("--largeurPageApercu=200"), bmp},
         QStringLiteral("hauteurPageApercu")},
        {{QStringLiteral("--typeDessin=3")}, QStringLiteral("sortie")},
        {{dossier.filePath(QStringLiteral("image.png"))}, QStringLiteral("image.png")},
    };
    for (const Cas& c : cas) {
        const Execution e = Lancer(c.arguments);
        EXPECT_EQ(e.code, 2) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(e.erreurs.contains(c.nomme)) << e.erreurs.toStdString();
        EXPECT_EQ(e.erreurs.count(QLatin1Char('\n')), 1) << e.erreurs.toStdString();
        // The whole folder is checked rather than bmp, since one case names another file and one
        // names none. The folder serves all the cases, so a file left by one would make the later
        // ones fail as well.
        EXPECT_TRUE(QDir(dossier.path()).isEmpty()) << "aucun fichier écrit";
    }
}

TEST(OutilImages, EntierEnChiffresDecimauxSeulement) {
    // A sign and decimal digits, nothing around them; anything else is named in one line.
    struct Cas {
        QString valeur;
        bool accepte;
    };
    // Several refused values would read as 30 under a laxer conversion: 0x1E in hexadecimal, 3e1
    // as a real, and 30 with a space trimmed. 2147483648 is 2 to the power 31, one more than a
    // 32-bit signed integer holds.
    const Cas cas[] = {
        {QStringLiteral("+30"), true},         {QStringLiteral("-0"), true},
        {QStringLiteral(" 30"), false},        {QStringLiteral("30 "), false},
        {QStringLiteral("0x1E"), false},       {QStringLiteral("3e1"), false},
        {QStringLiteral("2147483648"), false}, {QStringLiteral(""), false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.valeur.toStdString());
        // A new folder for each value: an accepted one leaves image.bmp, which would make the
        // absence check of the next refused value fail.
        QTemporaryDir dossier;
        const QString bmp = dossier.filePath(QStringLiteral("image.bmp"));
        const Execution e = Lancer({QStringLiteral("--tailleDessin=") + c.valeur, bmp});
        if (c.accepte) {
            EXPECT_EQ(e.code, 0) << e.erreurs.toStdString();
            EXPECT_TRUE(QFile::exists(bmp));
        } else {
            EXPECT_EQ(e.code, 2);
            // The full text is compared, so the value must be quoted exactly as typed, its spaces
            // included.
            EXPECT_EQ(e.erreurs, QStringLiteral("vistrelle-images : tailleDessin : '%1' n'est pas "
                                                "une valeur entière correcte\n")
                                     .arg(c.valeur));
            EXPECT_FALSE(QFile::exists(bmp));
        }
    }
}

TEST(OutilImages, EchecsDEcriture) {
    QTemporaryDir dossier;
    // The folder absent does not exist, and a single picture must not create it. A contrast ladder
    // behaves otherwise: EchelleDeContrasteMesureeSurLesPixels counts on its folder being made.
    const Execution absent = Lancer({dossier.filePath(QStringLiteral("absent/image.jpg"))});
    EXPECT_EQ(absent.code, 1);
    EXPECT_TRUE(absent.erreurs.contains(QStringLiteral("absent/image.jpg")));

    // A picture too large for the memory leaves the file that was there as it was.
    const QString existant = dossier.filePath(QStringLiteral("image.bmp"));
    QFile fichier(existant);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write("avant");
    // Closing flushes the five bytes to disk before the tool runs, and lets the same QFile be
    // reopened for reading at the end.
    fichier.close();
    // Both sizes are correct integers, so this is a failure of writing (1) and not a wrong
    // argument (2). The picture would have 40,000,000,000 pixels, 160 GB at four bytes each.
    const Execution tropGrande = Lancer({QStringLiteral("--LargeurEcran=200000"),
                                         QStringLiteral("--HauteurEcran=200000"), existant});
    EXPECT_EQ(tropGrande.code, 1);
    EXPECT_EQ(tropGrande.erreurs.count(QLatin1Char('\n')), 1) << tropGrande.erreurs.toStdString();
    EXPECT_TRUE(tropGrande.erreurs.contains(
        QStringLiteral("200000 × 200000 pixels est trop grande pour la mémoire")))
        << tropGrande.erreurs.toStdString();
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    EXPECT_EQ(fichier.readAll(), QByteArray("avant"));
}

TEST(OutilImages, ImageIdentiqueAuRenduSansAffichage) {
    QTemporaryDir dossier;
    const QString bmp = dossier.filePath(QStringLiteral("motif.bmp"));
    // Without these variables the tool is told of no X or Wayland display and gets no Qt platform
    // from the caller, so it must manage by itself, as on a server.
    QProcessEnvironment sansAffichage = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        sansAffichage.remove(QString::fromLatin1(variable));
    const Execution e =
        Lancer({QStringLiteral("--typeDessin=20"), QStringLiteral("--lettre=o"),
                QStringLiteral("--nombreDeMotifs=3"), QStringLiteral("--NomFonte=DejaVu Sans"),
                QStringLiteral("--styleFonte=3"), QStringLiteral("--couleur1=FF0000"),
                QStringLiteral("--couleur2=00FF00"), QStringLiteral("--couleur3=0000ff"),
                QStringLiteral("--choixRemplissage=2"), QStringLiteral("--decalageHorizontal=-7"),
                QStringLiteral("--LargeurEcran=400"), QStringLiteral("--HauteurEcran=300"), bmp},
               sansAffichage);
    ASSERT_EQ(e.code, 0) << e.erreurs.toStdString();
    EXPECT_TRUE(e.erreurs.isEmpty()) << e.erreurs.toStdString();

    // The same drawing described in memory; a field changed in the arguments above must be changed
    // here too. The command line gives numbers where this side uses the named constants, so the
    // comparison also ties 20 to MotifGlyphe, 3 to bold plus italic and 2 to RemplirMotif3.
    DescriptionDessin d;
    d.typeDessin = MotifGlyphe;
    d.lettre = 'o';
    d.nombreDeMotifs = 3;
    d.NomFonte = QStringLiteral("DejaVu Sans");
    d.styleFonte = StyleGras | StyleItalique;
    d.couleur1 = 0xFF0000;
    d.couleur2 = 0x00FF00;
    d.couleur3 = 0x0000FF;
    d.choixRemplissage = RemplirMotif3;
    d.decalageHorizontal = -7;
    d.LargeurEcran = 400;
    d.HauteurEcran = 300;
    // Comparing QImages takes their format into account, hence the conversion of the loaded file.
    // Equality can be exact because the BMP keeps the pixels without loss, which a JPEG would not.
    EXPECT_EQ(QImage(bmp).convertToFormat(QImage::Format_RGB32), DessinerImage(d, d.typeDessin));
}

// Without any field the picture is the drawing window's opening one, black stripes on white:
// something to see, never a uniform picture.
TEST(OutilImages, SansChampDesRayuresNoiresSurBlanc) {
    QTemporaryDir dossier;
    const QString bmp = dossier.filePath(QStringLiteral("defaut.bmp"));
    const Execution e = Lancer({bmp});
    ASSERT_EQ(e.code, 0) << e.erreurs.toStdString();
    const QImage image = QImage(bmp).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), QSize(720, 576));
    qint64 blancs = 0, noirs = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            blancs += image.pixel(x, y) == qRgb(255, 255, 255);
            noirs += image.pixel(x, y) == qRgb(0, 0, 0);
        }
    const qint64 total = qint64(image.width()) * image.height();
    // Every pixel is pure black or pure white: a single grey one, from smoothed edges for
    // instance, would make the sum fall short of the 414,720 pixels.
    EXPECT_EQ(blancs + noirs, total);
    EXPECT_GT(blancs, total / 5);
    EXPECT_GT(noirs, total / 5);
    // Along a row the colour changes at each stripe's edge: stripes, not two blocks.
    int changements = 0;
    for (int x = 1; x < image.width(); ++x)
        changements += image.pixel(x, image.height() / 2) != image.pixel(x - 1, image.height() / 2);
    // Two blocks would give one change; nine changes mean at least ten bands along the middle row.
    EXPECT_GE(changements, 9);
}

TEST(OutilImages, JpegEtAide) {
    QTemporaryDir dossier;
    // The extension is in capitals on purpose: the format must be recognised whatever the case,
    // and the file written under the name as typed.
    const QString jpg = dossier.filePath(QStringLiteral("rayures.JPG"));
    const Execution e =
        Lancer({QStringLiteral("--typeDessin=1"), QStringLiteral("--qualiteJpeg=50"), jpg});
    ASSERT_EQ(e.code, 0) << e.erreurs.toStdString();
    QFile fichier(jpg);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray octets = fichier.readAll();
    // FF D8 is the marker that opens every JPEG file; FF DB, looked for next, introduces a
    // quantization table.
    EXPECT_TRUE(octets.startsWith(QByteArray("\xFF\xD8", 2)));
    const qsizetype dqt = octets.indexOf(QByteArray("\xFF\xDB", 2));
    ASSERT_GE(dqt, 0);
    // After the two marker bytes come two of length and one for the table's precision and number,
    // so the first coefficient is at offset 5. The usual luminance table starts with 16 and is
    // used unscaled at quality 50; at 75 libjpeg would give 8, so the value shows that qualiteJpeg
    // reached the encoder.
    EXPECT_EQ(octets.at(dqt + 5), 16) << "table de quantification de la qualité 50";

    const Execution aide = Lancer({QStringLiteral("--help")});
    EXPECT_EQ(aide.code, 0);
    // Help wins over a fault of the other arguments, wherever it stands (the unit is read
    // before the rest).
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--unite=km"), QStringLiteral("-h")},
          QStringList{QStringLiteral("--typeDessin=99"), QStringLiteral("--help")}})
        EXPECT_EQ(Lancer(arguments).code, 0) << arguments.join(' ').toStdString();
    // The list is kept by hand: a field added to the tool is checked here only once its name is
    // added. The help is expected on standard output, not among the errors.
    for (const char* champ : {"typeDessin",
                              "tailleDessin",
                              "nombreDeTraces",
                              "largeurDePlume",
                              "plumeNoire",
                              "nombreDeMotifs",
                              "tailleFonte",
                              "NomFonte",
                              "styleFonte",
                              "lettre",
                              "decalageHorizontal",
                              "decalageVertical",
                              "couleur1",
                              "couleur2",
                              "couleur3",
                              "choixFond",
                              "choixRemplissage",
                              "LargeurEcran",
                              "HauteurEcran",
                              "apercuImpression",
                              "largeurPageApercu",
                              "hauteurPageApercu",
                              "largeurPage",
                              "hauteurPage",
                              "resolutionImprimante",
                              "resolutionEcran",
                              "qualiteJpeg"})
        EXPECT_TRUE(aide.sortie.contains(QStringLiteral("--%1=").arg(QLatin1String(champ))))
            << champ;
}

#ifdef Q_OS_UNIX
namespace {
// The temporary files of whole-file writes in `dossier`.
QStringList Temporaires(const QString& dossier) {
    // Hidden files are included, so a temporary whose name starts with a dot is found too.
    return QDir(dossier).entryList({QStringLiteral("*.vistrelle-*.tmp")},
                                   QDir::Files | QDir::Hidden);
}

// One string rather than a list, so that a failed comparison prints the file names.
std::string Texte(const QStringList& noms) {
    return noms.join(QStringLiteral(", ")).toStdString();
}
} // namespace

// SIGTERM, SIGINT or SIGHUP while a PDF is being written: the tool removes its temporary file,
// writes no PDF, and ends with 128 + the signal's number.
TEST(OutilImages, InterrompuSansTemporaire) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        const QString pdf = dossier.filePath(QStringLiteral("serie.pdf"));
        QProcess outil;
        // Forty pages of fine rings, a few seconds of writing.
        outil.start(QStringLiteral(VISTRELLE_IMAGES),
                    {QStringLiteral("--typeDessin=3"), QStringLiteral("--nombreDeTraces=20000"),
                     QStringLiteral("--echelleContraste=808080:100:0.02:40"), pdf});
        ASSERT_TRUE(outil.waitForStarted());
        // The time limit only keeps a broken run from hanging the test.
        for (int attente = 0; Temporaires(dossier.path()).isEmpty() && attente < 60000; ++attente)
            if (outil.waitForFinished(1))
                break;
        // The loop above ends when a temporary file appears, when the tool ends, or after 60000
        // turns; waitForFinished(1) serves as both the pause and the check for an early end. This
        // must stay an ASSERT: for an ended process processId() is 0, and kill on 0 would signal
        // the test's own process group.
        ASSERT_EQ(outil.state(), QProcess::Running) << "fini avant son fichier temporaire";
        ASSERT_EQ(::kill(static_cast<pid_t>(outil.processId()), signal), 0);
        ASSERT_TRUE(outil.waitForFinished(60000));
        // A process killed by the signal's default action would be reported as CrashExit.
        // NormalExit shows that the tool caught the signal and ended by itself, with 143 for
        // SIGTERM, 130 for SIGINT and 129 for SIGHUP.
        EXPECT_EQ(outil.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(outil.exitCode(), 128 + signal);
        EXPECT_EQ(Texte(QDir(dossier.path())
                            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)),
                  "");
    }
}

// A run removes, before it writes, the temporary files that killed runs left in its folder (a
// single picture's, a series'), and nothing else: a temporary of a running process (the
// first process, this test) and a file that only looks like one stay.
TEST(OutilImages, TemporairesAbandonnesRetires) {
    // Provides the number of a process that has surely ended. The child leaves through _exit, so
    // it runs none of the exit handlers copied from the test, and waitpid then reaps it: until
    // that is done, its number would still belong to an existing process.
    const pid_t termine = ::fork();
    if (termine == 0)
        ::_exit(0);
    // If fork failed, termine would be -1: waitpid would wait for any child, and the names built
    // below would hold no process number.
    ASSERT_GT(termine, 0);
    ::waitpid(termine, nullptr, 0);
    struct Cas {
        QStringList arguments;
        QString dossier; // the folder written, relative to the test's
    };
    // The first case writes image.bmp although the planted files are named after Vif1.bmp, so the
    // cleaning must cover the folder and not just the temporaries of the picture being written.
    // The second does the same through a series, whose pictures are numbered from Vif.bmp.
    const Cas cas[] = {
        {{QStringLiteral("image.bmp")}, QString()},
        {{QStringLiteral("--echelleContraste=808080:100:0.1:2"), QStringLiteral("serie/Vif.bmp")},
         QStringLiteral("serie")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QTemporaryDir racine;
        ASSERT_TRUE(racine.isValid());
        const QString dossier = QDir(racine.path()).filePath(c.dossier);
        ASSERT_TRUE(QDir().mkpath(dossier));
        const QString abandonne = QStringLiteral("Vif1.bmp.vistrelle-%1-Ab12Cd.tmp").arg(termine);
        // The first two names differ from abandonne only by the process number. The third holds
        // the ended process's number but four characters instead of six before .tmp, so only its
        // form can save it.
        const QStringList gardes = {
            QStringLiteral("Vif1.bmp.vistrelle-1-Ab12Cd.tmp"),
            QStringLiteral("Vif1.bmp.vistrelle-%1-Ab12Cd.tmp").arg(::getpid()),
            QStringLiteral("Vif1.bmp.vistrelle-%1-Ab12.tmp").arg(termine),
        };
        for (const QString& nom : gardes + QStringList{abandonne}) {
            QFile f(QDir(dossier).filePath(nom));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("copie");
        }
        QStringList arguments = c.arguments;
        // The last argument is the output path; it is made absolute so that the tool writes in
        // this case's folder whatever its working directory.
        arguments.last() = QDir(racine.path()).filePath(arguments.last());
        const Execution e = Lancer(arguments);
        ASSERT_EQ(e.code, 0) << e.erreurs.toStdString();
        QStringList attendus = gardes;
        // QDir lists by name, while the order of gardes depends on the process numbers of the run.
        attendus.sort();
        EXPECT_EQ(Texte(Temporaires(dossier)), Texte(attendus));
    }
}
#endif
