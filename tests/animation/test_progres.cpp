// The pupil's sessions from the main window: the progress window, its export, and what a
// rename or a removal of the pupil does to their sessions.
#include "animation/fenetre_principale.h"
#include "animation/fenetre_progres.h"
#include "controles_test.h"
#include "core/journal/journal_seances.h"
#include "core/journal/tableau_seances.h"
#include "fichiers_test.h"
#include "principale_test.h"

#include <QAbstractItemView>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

TEST(Progres, RenommerGardeLesSeances) {
    Principale p;
    p.Ajouter(QStringLiteral("Ana"), 2);
    p.Ajouter(QStringLiteral("Bob"), 1);
    p.Choisir(0);
    auto* nom = p.controle<QLineEdit>(*p.fenetre, "EditNom");
    nom->setText(QStringLiteral("  Anaïs "));
    p.Cliquer(*p.fenetre, "BoutonRemplacer");
    EXPECT_EQ(p.journal.NombreSeances(QStringLiteral("Ana")), 0);
    EXPECT_EQ(p.journal.NombreSeances(QStringLiteral("Anaïs")), 2);
    EXPECT_EQ(p.journal.NombreSeances(QStringLiteral("Bob")), 1);
}

// An open progress window follows a rename and a removal of the sessions it shows, and leaves
// another pupil's alone.
TEST(Progres, LaFenetreOuverteSuitLeRenommageEtLeRetrait) {
    Principale p;
    p.Ajouter(QStringLiteral("Ana"), 2);
    p.Ajouter(QStringLiteral("Bob"), 1);
    p.Choisir(0);
    p.Cliquer(*p.fenetre, "BoutonProgres");
    ASSERT_TRUE(p.progres->isVisible());
    auto* titre = p.controle<QLabel>(*p.progres, "LabelEleve");
    EXPECT_EQ(titre->text(), QStringLiteral("Ana : 2 séance(s)"));

    p.controle<QLineEdit>(*p.fenetre, "EditNom")->setText(QStringLiteral("Anaïs"));
    p.Cliquer(*p.fenetre, "BoutonRemplacer");
    EXPECT_EQ(titre->text(), QStringLiteral("Anaïs : 2 séance(s)"));
    EXPECT_EQ(p.progres->seances().size(), 2u);

    p.dialogues.reponsesQuestion = {true, true}; // the pupil, then their sessions
    p.Cliquer(*p.fenetre, "BoutonRetirer");
    EXPECT_EQ(titre->text(), QStringLiteral("Anaïs : 0 séance(s)"));
    EXPECT_TRUE(p.progres->seances().empty());
}

// Removing a pupil asks, after the removal itself, whether their sessions go too; Enter keeps
// them; a pupil without sessions is not asked.
TEST(Progres, RetirerDemandePourLesSeances) {
    const struct {
        const char* cas;
        int seances;
        std::vector<bool> reponses; // to the removal, then to the sessions
        int questions;
        int restantes;
        QByteArray liste = "Ana\r\nBob\r\nCleo\r\n";
    } cas[] = {
        {"séances retirées aussi", 3, {true, true}, 2, 0},
        {"séances gardées", 3, {true, false}, 2, 3},
        {"élève gardé", 3, {false}, 1, 3},
        {"aucune séance", 0, {true}, 1, 0},
        // The other Bob keeps the sessions of the name.
        {"homonyme", 3, {true}, 1, 3, "Ana\r\nBob\r\nBob\r\nCleo\r\n"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        Principale p(c.liste);
        p.Ajouter(QStringLiteral("Bob"), c.seances);
        p.Ajouter(QStringLiteral("Cleo"), 1);
        p.Choisir(1);
        for (bool r : c.reponses)
            p.dialogues.reponsesQuestion.push_back(r);
        p.Cliquer(*p.fenetre, "BoutonRetirer");
        ASSERT_EQ(p.dialogues.questionsPosees.size(), c.questions);
        if (c.questions == 2) {
            EXPECT_EQ(p.dialogues.questionsPosees[1],
                      QStringLiteral("Retirer aussi du journal les 3 séance(s) enregistrée(s) "
                                     "de « Bob » ?"));
            EXPECT_EQ(p.dialogues.defautsQuestions[1], Dialogues::ReponseParDefaut::Non);
        }
        EXPECT_EQ(p.journal.NombreSeances(QStringLiteral("Bob")), c.restantes);
        EXPECT_EQ(p.journal.NombreSeances(QStringLiteral("Cleo")), 1);
    }
}

// "Progrès de l'élève…" shows the selected pupil's sessions in date order, with French headers,
// and both curves of the chart; with no pupil selected it says so.
TEST(Progres, FenetreDeLEleveChoisi) {
    Principale p;
    p.Ajouter(QStringLiteral("Bob"), 3);
    p.Ajouter(QStringLiteral("Ana"), 1);
    auto* bouton = p.controle<QPushButton>(*p.fenetre, "BoutonProgres");
    EXPECT_FALSE(bouton->accessibleName().isEmpty());
    EXPECT_FALSE(bouton->toolTip().isEmpty());
    p.Cliquer(*p.fenetre, "BoutonProgres");
    EXPECT_EQ(p.dialogues.textes(),
              QStringList{QStringLiteral("Choisissez d'abord un élève dans la liste.")});
    EXPECT_FALSE(p.progres->isVisible());

    p.Choisir(1);
    p.Cliquer(*p.fenetre, "BoutonProgres");
    ASSERT_TRUE(p.progres->isVisible());
    auto* table = p.controle<QTableView>(*p.progres, "TableSeances");
    const QAbstractItemModel* modele = table->model();
    ASSERT_EQ(modele->rowCount(), 3);
    QStringList entetes;
    for (int c = 0; c < modele->columnCount(); ++c)
        entetes << modele->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(entetes, EnTetesAffiches());
    EXPECT_EQ(entetes[ColonneSeance::Duree], QStringLiteral("Durée"));
    QStringList dates;
    QStringList durees;
    for (int r = 0; r < 3; ++r) {
        dates << modele->index(r, ColonneSeance::Date).data().toString();
        durees << modele->index(r, ColonneSeance::Duree).data().toString();
    }
    EXPECT_EQ(dates, (QStringList{"01/03/2026 10:00", "02/03/2026 10:00", "03/03/2026 10:00"}));
    EXPECT_EQ(durees, (QStringList{"1 min 00 s", "2 min 00 s", "3 min 00 s"}));
    EXPECT_EQ(modele->index(0, ColonneSeance::Delai).data().toString(), QString());

    QChart* graphique = p.controle<QChartView>(*p.progres, "GraphiqueSeances")->chart();
    ASSERT_EQ(graphique->series().size(), 2);
    auto* duree = qobject_cast<QLineSeries*>(graphique->series()[0]);
    auto* delai = qobject_cast<QLineSeries*>(graphique->series()[1]);
    ASSERT_TRUE(duree && delai);
    EXPECT_EQ(duree->count(), 3);
    EXPECT_DOUBLE_EQ(duree->at(2).y(), 3.0); // minutes
    EXPECT_EQ(delai->count(), 2);            // the first session has no move
    EXPECT_DOUBLE_EQ(delai->at(1).y(), 2.0); // seconds
}

// The table tells how the pupil worked in words, its tooltip gives the settings; a session
// recorded before the access was logged shows nothing there.
TEST(Progres, LeModeDAccesEnMotsEtSesReglagesEnBulle) {
    Principale p;
    p.Ajouter(QStringLiteral("Bob"), 1); // a row without access, as an older log's
    Seance regard;
    regard.eleve = QStringLiteral("Bob");
    regard.debut = QDateTime(QDate(2026, 3, 9), QTime(10, 0));
    regard.modeAcces = QStringLiteral("regard");
    regard.reglagesAcces = QStringLiteral("pas=20;intervalle_ms=1500;antirebond_ms=0;"
                                          "maintien_ms=0;fixation_ms=2000;rayon_px=40;"
                                          "verrouille=0");
    ASSERT_GT(p.journal.AjouterSeance(regard), 0);
    p.progres->Montrer(QStringLiteral("Bob"));
    const QAbstractItemModel* modele = p.controle<QTableView>(*p.progres, "TableSeances")->model();
    ASSERT_EQ(modele->rowCount(), 2);
    ASSERT_EQ(modele->columnCount(), ColonneSeance::ModeAcces + 1);
    EXPECT_EQ(modele->headerData(ColonneSeance::ModeAcces, Qt::Horizontal).toString(),
              QStringLiteral("Mode d'accès"));
    const QModelIndex ancienne = modele->index(0, ColonneSeance::ModeAcces);
    const QModelIndex recente = modele->index(1, ColonneSeance::ModeAcces);
    EXPECT_EQ(ancienne.data().toString(), QString());
    EXPECT_EQ(ancienne.data(Qt::ToolTipRole).toString(), QString());
    EXPECT_EQ(recente.data().toString(), QStringLiteral("Regard (pointage maintenu)"));
    EXPECT_EQ(recente.data(Qt::ToolTipRole).toString(),
              QStringLiteral("Regard (pointage maintenu) : ") + regard.reglagesAcces);
}

// "Exporter…" writes the sessions shown, adding ".csv" to a name typed without it; a cancel
// writes nothing; a file that cannot be written is told by name.
TEST(Progres, Exporter) {
    Principale p;
    p.Ajouter(QStringLiteral("Bob"), 2);
    p.progres->Montrer(QStringLiteral("Bob"));
    const QString dossier = p.programme.dossier.path();

    p.dialogues.reponsesFichier.push_back(dossier + QStringLiteral("/bob"));
    p.Cliquer(*p.progres, "BoutonExporter");
    EXPECT_EQ(LireOctets(dossier + QStringLiteral("/bob.csv")),
              CsvSeances(p.journal.Seances(QStringLiteral("Bob"))));
    ASSERT_EQ(p.dialogues.fichiersDemandes.size(), 1u);
    EXPECT_TRUE(p.dialogues.fichiersDemandes[0].filtre.contains(QStringLiteral("*.csv")));

    const QStringList avant = ListerDossier(dossier);
    p.dialogues.reponsesFichier.push_back(QString());
    p.Cliquer(*p.progres, "BoutonExporter");
    EXPECT_EQ(ListerDossier(dossier), avant);

    const QString impossible = dossier + QStringLiteral("/absent/bob.csv");
    p.dialogues.reponsesFichier.push_back(impossible);
    p.Cliquer(*p.progres, "BoutonExporter");
    EXPECT_EQ(p.dialogues.textes(),
              QStringList{QStringLiteral("Impossible de créer le fichier ") + impossible});
}

// Each control has a tooltip and a name of its own, and Escape closes the window.
TEST(Progres, ControlesNommesEtEchapFerme) {
    Principale p;
    p.Ajouter(QStringLiteral("Ana"), 2);
    p.Choisir(0);
    p.Cliquer(*p.fenetre, "BoutonProgres");
    ASSERT_TRUE(p.progres->isVisible());
    const QStringList defauts = DefautsDesControles(*p.progres);
    EXPECT_TRUE(defauts.isEmpty()) << defauts.join(u'\n').toStdString();
    p.progres->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p.progres.get()));
    QTest::keyClick(p.controle<QTableView>(*p.progres, "TableSeances"), Qt::Key_Escape);
    EXPECT_FALSE(p.progres->isVisible());
}
