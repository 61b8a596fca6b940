// The progress window on a pupil with many sessions: the table reads its rows by pages, row
// numbers and texts right anywhere in it, the chart a few hundred points, the export whole.
#include "animation/fenetre_progres.h"
#include "core/journal/journal_seances.h"
#include "core/journal/tableau_seances.h"
#include "fichiers_test.h"
#include "principale_test.h"
#include "seances_test.h"

#include <QChart>
#include <QChartView>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QTableView>

#include <gtest/gtest.h>

namespace {
constexpr int nombre = 20000;

struct ProgresPlein {
    Principale p;
    QTableView* table = nullptr;
    ProgresPlein() {
        RemplirSeances(p.journal.chemin(), QStringLiteral("Ana"), nombre);
        p.progres->resize(960, 640);
        p.progres->Montrer(QStringLiteral("Ana"));
        table = p.controle<QTableView>(*p.progres, "TableSeances");
    }
};
} // namespace

// Opened, the window shows the newest sessions and has read two pages or so, not 20 000 rows;
// row N's number and cells are right at the start, in the middle and at the end, whatever the
// order the rows are asked in, and the pages held stay few.
TEST(ProgresPages, LeTableauLitSesLignesParPages) {
    ProgresPlein t;
    const PagesSeances& pages = t.p.progres->seances();
    EXPECT_EQ(t.p.controle<QLabel>(*t.p.progres, "LabelEleve")->text(),
              QStringLiteral("Ana : 20000 séance(s)"));
    const QAbstractItemModel* modele = t.table->model();
    ASSERT_EQ(modele->rowCount(), nombre);
    EXPECT_LE(pages.pagesLues(), 4);
    EXPECT_EQ(t.table->rowAt(t.table->viewport()->height() - 1), nombre - 1); // scrolled down

    for (const int rang : {0, 1, nombre / 2, nombre - 1, 2, nombre / 2 + 1, nombre - 2, 7777}) {
        SCOPED_TRACE(rang);
        EXPECT_EQ(modele->headerData(rang, Qt::Vertical).toInt(), rang + 1);
        EXPECT_EQ(modele->index(rang, ColonneSeance::Fond).data().toString(), FondDuRang(rang));
        Seance attendue;
        attendue.debut = QDateTime::fromMSecsSinceEpoch(DebutDuRang(rang), Qt::UTC);
        attendue.dureeMs = rang * 1000LL + 7;
        for (const int colonne : {int(ColonneSeance::Date), int(ColonneSeance::Duree)})
            EXPECT_EQ(modele->index(rang, colonne).data().toString(),
                      TexteAffiche(attendue, colonne));
        EXPECT_LE(pages.pagesTenues(), PagesSeances::pagesTenuesParDefaut);
        EXPECT_LE(pages.lignesTenues(),
                  size_t{PagesSeances::pagesTenuesParDefaut * PagesSeances::taillePageParDefaut});
    }
    const int lues = pages.pagesLues();
    EXPECT_LE(lues, 12);
    t.table->scrollTo(modele->index(nombre / 3, 0), QAbstractItemView::PositionAtTop);
    t.table->viewport()->repaint();
    EXPECT_LE(pages.pagesLues(), lues + 2);
}

// The chart of 20 000 sessions has a few hundred points over the whole time, first to last, and
// says they are means.
TEST(ProgresPages, LeGraphiqueResumeLesSeances) {
    ProgresPlein t;
    QChart* graphique = t.p.controle<QChartView>(*t.p.progres, "GraphiqueSeances")->chart();
    ASSERT_EQ(graphique->series().size(), 2);
    auto* duree = qobject_cast<QLineSeries*>(graphique->series()[0]);
    auto* delai = qobject_cast<QLineSeries*>(graphique->series()[1]);
    ASSERT_TRUE(duree && delai);
    EXPECT_TRUE(
        graphique->title().startsWith(QStringLiteral("Moyennes des séances par période de ")))
        << graphique->title().toStdString();
    EXPECT_GT(duree->count(), 100);
    EXPECT_LE(duree->count(), 400);
    EXPECT_EQ(delai->count(), duree->count());
    EXPECT_NEAR(duree->at(0).x(), static_cast<double>(DebutDuRang(0)), 3.6e6);
    EXPECT_NEAR(duree->at(duree->count() - 1).x(), static_cast<double>(DebutDuRang(nombre - 1)),
                3.6e6);
    // Means of durations that grow by a second a session: the last is near the longest.
    EXPECT_NEAR(duree->at(duree->count() - 1).y(), nombre / 60.0, nombre / 60.0 * 0.02);
}

// "Exporter…" writes every session shown with the bytes of CsvSeances, for many sessions, for a
// pupil without any and for a name with quotes.
TEST(ProgresPages, LExportEstCeluiDeCsvSeances) {
    ProgresPlein t;
    const QString guillemets = QStringLiteral("Léa \"Lili\"; B.");
    RemplirSeances(t.p.journal.chemin(), guillemets, 5);
    const QString dossier = t.p.programme.dossier.path();
    for (const QString& eleve : {QStringLiteral("Ana"), QStringLiteral("Personne"), guillemets}) {
        SCOPED_TRACE(eleve.toStdString());
        t.p.progres->Montrer(eleve);
        const QString chemin = dossier + QStringLiteral("/export.csv");
        t.p.dialogues.reponsesFichier.push_back(chemin);
        t.p.Cliquer(*t.p.progres, "BoutonExporter");
        EXPECT_EQ(LireOctets(chemin), CsvSeances(t.p.journal.Seances(eleve)));
        ASSERT_FALSE(t.p.dialogues.fichiersDemandes.empty());
        EXPECT_TRUE(t.p.dialogues.fichiersDemandes.back().nomFichier.contains(eleve));
    }
    EXPECT_EQ(t.p.progres->seances().size(), 5u);
}
