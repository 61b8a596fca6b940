#include "app/application_vistrelle.h"
#include "controls/dialogues.h"
#include "core/commun/chemins.h"
#include "core/fichiers/fichier_motifs.h"
#include "core/journal/tableau_seances.h"
#include "core/reglages/magasin_reglages.h"
#include "core/reglages/reglages.h"
#include "dialogues_factices.h"
#include "fichiers_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLocale>
#include <QMimeDatabase>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <clocale>

// Once the program has started, Qt's own texts are French: the standard buttons of the message
// boxes and of the file dialog, and the file dialog's own labels. The message boxes of the
// program file "vistrelle" are titled "Vistrelle".
TEST(Traductions, DialoguesEtBoutonsStandardEnFrancais) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString programme = dossier.filePath(QStringLiteral("vistrelle"));
    DialoguesFactices factices;
    ApplicationVistrelle app(programme, factices, std::make_unique<MagasinReglagesMemoire>());

    const DialoguesQt dialogues(TitreApplication(programme));
    const auto question = dialogues.BoiteMessage(nullptr, QMessageBox::Question, QString(),
                                                 QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(question->windowTitle(), QStringLiteral("Vistrelle"));
    EXPECT_EQ(question->button(QMessageBox::Yes)->text(), QStringLiteral("&Oui"));
    EXPECT_EQ(question->button(QMessageBox::No)->text(), QStringLiteral("&Non"));

    QDialogButtonBox boutons(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    EXPECT_EQ(boutons.button(QDialogButtonBox::Open)->text(), QStringLiteral("Ouvrir"));
    EXPECT_EQ(boutons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annuler"));

    // Qt's own file dialog (the one shown where the desktop offers none).
    QFileDialog fichier;
    fichier.setOption(QFileDialog::DontUseNativeDialog);
    QStringList textes;
    for (const QLabel* l : fichier.findChildren<QLabel*>())
        textes << l->text();
    EXPECT_TRUE(textes.contains(QStringLiteral("Voir dans :"))) << textes.join(u'|').toStdString();
    EXPECT_FALSE(textes.contains(QStringLiteral("Look in:")));
}

namespace {
// Why this run is not the French session that the next test needs, or empty when it is. Its
// CTest entry, test_app_traductions_fr, starts it with LANG=fr_FR.UTF-8; QApplication then set
// the C library's locale from it, which fails when the locale was never generated.
QString SessionNonFrancaise() {
    if (QLocale::system().language() != QLocale::French)
        return QStringLiteral("pas une session française (LANG=fr_FR.UTF-8)");
    const char* ctype = std::setlocale(LC_CTYPE, nullptr);
    if (ctype == nullptr || !QByteArray(ctype).startsWith("fr_FR"))
        return QStringLiteral("locale fr_FR.UTF-8 absente (scripts/deps.sh la génère)");
    return {};
}

// The type column of Qt's own file dialog for the `nombre` entries of `dossier`, by file name,
// once the dialog's model (which reads folders on a thread of its own) has them all typed.
QMap<QString, QString> TypesAffiches(QFileDialog& fichier, const QString& dossier, int nombre) {
    auto* modele = fichier.findChild<QFileSystemModel*>();
    if (modele == nullptr)
        return {};
    fichier.setDirectory(dossier);
    QMap<QString, QString> types;
    const auto lire = [&] {
        types.clear();
        const QModelIndex racine = modele->index(dossier);
        for (int i = 0; i < modele->rowCount(racine); ++i) {
            const QString type = modele->index(i, 2, racine).data().toString();
            if (!type.isEmpty())
                types.insert(modele->index(i, 0, racine).data().toString(), type);
        }
        return types.size() == nombre;
    };
    (void)QTest::qWaitFor(lire, 10000); // the caller checks what came
    return types;
}
} // namespace

// In a French session, the run's locale is French but for the numbers: Qt's file dialog names
// the file types in French as the desktop's file types do, the message boxes answer "Oui" and
// "Non", and the files the program writes keep "." in their numbers, as in any other session.
TEST(SessionFrancaise, TypesDeFichiersEnFrancaisEtNombresAvecLePoint) {
    if (const QString raison = SessionNonFrancaise(); !raison.isEmpty())
        GTEST_SKIP() << raison.toStdString();
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dossier.path());
    DialoguesFactices factices;
    ApplicationVistrelle app(dossier.filePath(QStringLiteral("vistrelle")), factices,
                             std::make_unique<MagasinReglagesQt>());

    // Only the numbers of the C library are fixed for the run.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_TRUE(QByteArray(std::setlocale(LC_MESSAGES, nullptr)).startsWith("fr_FR"));
    EXPECT_EQ(QLocale().language(), QLocale::French);

    const DialoguesQt dialogues(QStringLiteral("Vistrelle"));
    const auto question = dialogues.BoiteMessage(nullptr, QMessageBox::Question, QString(),
                                                 QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(question->button(QMessageBox::Yes)->text(), QStringLiteral("&Oui"));
    EXPECT_EQ(question->button(QMessageBox::No)->text(), QStringLiteral("&Non"));

    const QString images = dossier.filePath(QStringLiteral("images"));
    ASSERT_TRUE(QDir().mkpath(images + QStringLiteral("/classe")));
    for (const char* nom : {"fond.png", "photo.jpg"}) {
        QFile f(images + QLatin1Char('/') + QLatin1String(nom));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(QMimeDatabase().mimeTypeForName(QStringLiteral("image/png")).comment(),
              QStringLiteral("image PNG"));
    QFileDialog fichier;
    fichier.setOption(QFileDialog::DontUseNativeDialog);
    const QMap<QString, QString> types = TypesAffiches(fichier, images, 3);
    EXPECT_EQ(types.value(QStringLiteral("classe")), QStringLiteral("Dossier"));
    EXPECT_EQ(types.value(QStringLiteral("fond.png")), QStringLiteral("image PNG"));
    EXPECT_EQ(types.value(QStringLiteral("photo.jpg")), QStringLiteral("image JPEG"));

    // A settings file, a pattern file and the CSV export, as written in any session.
    ReglagesMesures mesures;
    mesures.pixelsParMm = 3.75;
    mesures.distanceCm = 1234.5;
    {
        MagasinReglagesQt magasin;
        EnregistrerMesures(magasin, mesures);
    }
    QByteArray reglages;
    QDirIterator it(dossier.path(), {QStringLiteral("*.conf")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        reglages += LireOctets(it.next());
    EXPECT_TRUE(reglages.contains("PixelsParMm=3.75\n")) << reglages.toStdString();
    EXPECT_TRUE(reglages.contains("DistanceVision=1234.5\n")) << reglages.toStdString();

    // Each line of a pattern file read, then written again, with numbers of four digits and
    // below zero.
    for (const QString& ligne : {QStringLiteral("DejaVu Sans\tC\t1250\t5\t-1500\t2000"),
                                 QStringLiteral("DejaVu Serif\tW\t40\t9\t0\t-3")}) {
        TMotifCouleur entree;
        LireLigneMotif(ligne, entree);
        EXPECT_EQ(LigneMotif(entree), ligne);
    }
    const QString couleurs = QStringLiteral("FFFFFF\t000000\tFF0000");
    TMotifCouleur entree;
    ASSERT_TRUE(LireLigneCouleurs(couleurs, entree));
    EXPECT_EQ(LigneCouleurs(entree), couleurs);

    Seance seance;
    seance.eleve = QStringLiteral("Ana");
    seance.debut = QDateTime(QDate(2026, 3, 9), QTime(14, 5, 7), QTimeZone::utc());
    seance.dureeMs = 1234567;
    seance.delaiPremierDeplacementMs = 2500;
    const QByteArray csv = CsvSeances({seance});
    EXPECT_TRUE(csv.contains(";1234,567;")) << csv.toStdString();
    EXPECT_TRUE(csv.contains(";2,500;")) << csv.toStdString();
}
