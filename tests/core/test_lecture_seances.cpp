// Reading a pupil's sessions by pages, row by row and as chart points, through a read-only
// connection beside the log's own.
#include "core/journal/lecture_seances.h"

#include "core/journal/journal_seances.h"
#include "core/journal/tableau_seances.h"
#include "fichiers_test.h"
#include "seances_test.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {
// A log in a folder of its own, with `nombre` sessions of Ana (RemplirSeances) and one session
// of Bob between each of Ana's days; read by `lecture`.
struct Journal {
    QTemporaryDir dossier;
    JournalSeances journal;
    LectureSeances lecture;

    explicit Journal(int nombre = 0) {
        EXPECT_EQ(journal.Ouvrir(dossier.filePath(QStringLiteral("journal.sqlite"))), QString());
        RemplirSeances(journal.chemin(), QStringLiteral("Ana"), nombre);
        for (int i = 0; i < 3; ++i) {
            Seance s;
            s.eleve = QStringLiteral("Bob");
            s.debut = QDateTime::fromMSecsSinceEpoch(DebutDuRang(nombre / 2) + i, Qt::UTC);
            EXPECT_GT(journal.AjouterSeance(s), 0);
        }
        EXPECT_EQ(lecture.Ouvrir(journal.chemin()), QString());
    }
};

Seance Tordue(const QString& eleve, int jour, const QString& fond) {
    Seance s;
    s.eleve = eleve;
    s.debut = QDateTime(QDate(2026, 3, jour), QTime(8, 30, 15, 250));
    s.dureeMs = 61234LL * jour;
    if (jour % 2 == 1)
        s.delaiPremierDeplacementMs = -5 + jour;
    s.fond = fond;
    s.images = {QStringLiteral("a \"b\".bmp"), QStringLiteral("été;x.bmp"),
                QStringLiteral("=SOMME(A1)")};
    s.mode = QStringLiteral("C");
    s.compteurs.deplacementsClavier = jour;
    s.compteurs.selections = 2 * jour;
    s.fin = jour == 4 ? QString() : FinSeance::autreEleve; // the last one still open
    return s;
}
} // namespace

// Rows come by pages in date order, ties on the start in id order, across page ends; a pass
// reads each page once, a jump reads one page, and no more pages are held than asked.
TEST(LectureSeances, LignesParPagesDansLOrdreDesSeances) {
    constexpr int nombre = 5000;
    Journal j(nombre);
    PagesSeances pages(j.lecture, 64, 3);
    ASSERT_TRUE(pages.Charger(QStringLiteral("Ana")));
    ASSERT_EQ(pages.size(), size_t{nombre});
    EXPECT_EQ(pages.pagesLues(), 0);

    for (const int rang : {0, 63, 64, 65, 2500, 4991, 4999, 1, 4998, 2501}) {
        SCOPED_TRACE(rang);
        const Seance& s = pages.Ligne(rang);
        EXPECT_EQ(s.fond, FondDuRang(rang));
        EXPECT_EQ(s.debut.toMSecsSinceEpoch(), DebutDuRang(rang));
        EXPECT_EQ(s.dureeMs, rang * 1000LL + 7);
        EXPECT_EQ(s.delaiPremierDeplacementMs.has_value(), rang % 2 == 1);
        EXPECT_LE(pages.pagesTenues(), 3);
        EXPECT_LE(pages.lignesTenues(), 3u * 64);
    }
    EXPECT_EQ(pages.Ligne(-1).id, 0);
    EXPECT_EQ(pages.Ligne(nombre).id, 0);

    ASSERT_TRUE(pages.Charger(QStringLiteral("Ana")));
    int fausses = 0;
    for (int rang = 0; rang < nombre; ++rang)
        fausses += pages.Ligne(rang).fond != FondDuRang(rang);
    EXPECT_EQ(fausses, 0);
    EXPECT_EQ(pages.pagesLues(), (nombre + 63) / 64);

    ASSERT_TRUE(pages.Charger(QStringLiteral("Bob")));
    EXPECT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages.Ligne(2).eleve, QStringLiteral("Bob"));
    ASSERT_TRUE(pages.Charger(QStringLiteral("Personne")));
    EXPECT_TRUE(pages.empty());
    EXPECT_EQ(pages.Ligne(0).id, 0);
}

// Each query searches the index (eleve, debut_epoch_ms) and sorts nothing: none reads the whole
// table or keeps a million rows to order them.
TEST(LectureSeances, LesRequetesCherchentDansLIndex) {
    Journal j(10);
    const QStringList plans = j.lecture.PlansDesRequetes();
    ASSERT_GE(plans.size(), 11) << plans.join(u'\n').toStdString();
    for (const QString& plan : plans) {
        SCOPED_TRACE(plan.toStdString());
        EXPECT_FALSE(plan.contains(QLatin1String("TEMP B-TREE")));
        if (plan.contains(QLatin1String("seances"))) {
            EXPECT_TRUE(plan.contains(QLatin1String("SEARCH seances USING")) &&
                        plan.contains(QLatin1String("INDEX seances_eleve_debut (eleve=?")));
        }
    }
}

// The export written row by row from the log has the very bytes of CsvSeances for the same
// sessions: quotes, ";", line breaks, formulas, a session still open, a pupil's name with
// quotes; the first `limite` only; an unknown pupil gives the headers alone.
TEST(LectureSeances, ExportEnFluxIdentiqueACsvSeances) {
    Journal j;
    const QString zoe = QStringLiteral("Zoé \"la grande\"; 2");
    const QString fonds[] = {QStringLiteral("C:\\Images\\fond;1.jpg"),
                             QStringLiteral("ligne\nsuivante\r.jpg"), QStringLiteral("+33.jpg"),
                             QStringLiteral("\"cité\".jpg")};
    for (int jour = 1; jour <= 4; ++jour)
        ASSERT_GT(j.journal.AjouterSeance(Tordue(zoe, jour, fonds[jour - 1])), 0);
    const std::vector<Seance> toutes = j.journal.Seances(zoe);
    ASSERT_EQ(toutes.size(), 4u);
    const struct {
        QString eleve;
        qint64 limite;
        std::vector<Seance> attendues;
    } cas[] = {
        {zoe, -1, toutes},
        {zoe, 2, {toutes[0], toutes[1]}},
        {zoe, 0, {}},
        {QStringLiteral("Personne"), -1, {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.limite);
        const QString chemin = j.dossier.filePath(QStringLiteral("export.csv"));
        const Resultat r = ExporterSeances(j.lecture, c.eleve, c.limite, chemin);
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        EXPECT_EQ(LireOctets(chemin), CsvSeances(c.attendues));
    }
}

// A log that cannot be read is told by name, and an export from it leaves no file.
TEST(LectureSeances, JournalIlLisible) {
    QTemporaryDir dossier;
    const QString absent = dossier.filePath(QStringLiteral("absent.sqlite"));
    const QString futur = dossier.filePath(QStringLiteral("futur.sqlite"));
    {
        JournalSeances journal;
        ASSERT_EQ(journal.Ouvrir(futur), QString());
    }
    {
        QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "futur");
        base.setDatabaseName(futur);
        ASSERT_TRUE(base.open());
        QSqlQuery(base).exec(QStringLiteral("PRAGMA user_version = 99"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("futur"));
    for (const QString& chemin : {absent, futur}) {
        SCOPED_TRACE(chemin.toStdString());
        LectureSeances lecture;
        const QString message = lecture.Ouvrir(chemin);
        EXPECT_TRUE(message.startsWith(QStringLiteral("Le journal des séances ") + chemin))
            << message.toStdString();
        EXPECT_FALSE(lecture.ouverte());
        EXPECT_FALSE(QFileInfo::exists(absent)); // never created

        const QString csv = dossier.filePath(QStringLiteral("export.csv"));
        const Resultat r = ExporterSeances(lecture, QStringLiteral("Ana"), -1, csv);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.message.contains(chemin)) << r.message.toStdString();
        EXPECT_FALSE(QFileInfo::exists(csv));
    }
}

// Up to pointsMax sessions the chart has one point per session; past that, at most pointsMax
// means over spans of time that together hold every session once, with the same overall mean,
// sessions on the edge of two spans included (Cleo's, one a millisecond: each twelfth is on an
// edge).
TEST(LectureSeances, PointsDuGraphique) {
    constexpr int nombre = 5000;
    Journal j(nombre);
    const QString cleo = QStringLiteral("Cleo");
    constexpr int nombreCleo = 111;
    for (int i = 0; i < nombreCleo; ++i) {
        Seance s;
        s.eleve = cleo;
        s.debut = QDateTime::fromMSecsSinceEpoch(DebutDuRang(0) + i, Qt::UTC);
        s.dureeMs = i * 1000LL + 7;
        ASSERT_GT(j.journal.AjouterSeance(s), 0);
    }
    const struct {
        QString eleve;
        int nombre;
        qint64 dernier;
        int pointsMax;
        bool unParSeance;
    } cas[] = {
        {QStringLiteral("Ana"), nombre, DebutDuRang(nombre - 1), nombre, true},
        {QStringLiteral("Ana"), nombre, DebutDuRang(nombre - 1), nombre - 1, false},
        {QStringLiteral("Ana"), nombre, DebutDuRang(nombre - 1), 50, false},
        {QStringLiteral("Ana"), nombre, DebutDuRang(nombre - 1), 1, false},
        {cleo, nombreCleo, DebutDuRang(0) + nombreCleo - 1, 10, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.eleve.toStdString() + " " + std::to_string(c.pointsMax));
        const std::optional<CourbesSeances> courbes = j.lecture.LireCourbes(c.eleve, c.pointsMax);
        ASSERT_TRUE(courbes);
        const std::vector<PointSeances>& points = courbes->points;
        EXPECT_EQ(courbes->premierDebutMs, DebutDuRang(0));
        EXPECT_EQ(courbes->dernierDebutMs, c.dernier);
        EXPECT_EQ(courbes->largeurTrancheMs > 0, !c.unParSeance);
        ASSERT_FALSE(points.empty());
        EXPECT_LE(points.size(), size_t(c.pointsMax));
        if (c.unParSeance) {
            ASSERT_EQ(points.size(), size_t{nombre});
            EXPECT_EQ(points[10].epochMs, DebutDuRang(10));
            EXPECT_DOUBLE_EQ(points[10].dureeMs, 10007.0);
            EXPECT_FALSE(points[10].delaiMs);
            EXPECT_DOUBLE_EQ(points[11].delaiMs.value_or(-1), 511.0);
        }
        qint64 seances = 0;
        double sommeDurees = 0;
        for (size_t i = 0; i < points.size(); ++i) {
            seances += points[i].nombre;
            sommeDurees += points[i].dureeMs * static_cast<double>(points[i].nombre);
            // Three sessions share each start; spans never do.
            if (i > 0 && !c.unParSeance) {
                EXPECT_LT(points[i - 1].epochMs, points[i].epochMs);
            }
        }
        EXPECT_EQ(seances, c.nombre);
        EXPECT_NEAR(sommeDurees / c.nombre, (c.nombre - 1) * 500.0 + 7, 1e-6);
    }
    const std::optional<CourbesSeances> aucune = j.lecture.LireCourbes(QStringLiteral("Zoé"), 10);
    ASSERT_TRUE(aucune);
    EXPECT_TRUE(aucune->points.empty());
}

// The log writes while a visit reads: the writer does not wait, and the visit sees the log of
// the instant it began.
TEST(LectureSeances, LeJournalEcritPendantUneLecture) {
    Journal j(100);
    j.journal.ChoisirDelaiOccupe(0);
    ASSERT_EQ(j.journal.Ouvrir(j.journal.chemin()), QString());
    int vues = 0;
    bool ecrit = false;
    ASSERT_TRUE(j.lecture.Parcourir(QStringLiteral("Ana"), -1, [&](const Seance&) {
        if (++vues == 50) {
            Seance s;
            s.eleve = QStringLiteral("Ana");
            s.debut = QDateTime::fromMSecsSinceEpoch(DebutDuRang(1000), Qt::UTC);
            ecrit = j.journal.AjouterSeance(s) > 0;
        }
        return true;
    }));
    EXPECT_TRUE(ecrit);
    EXPECT_EQ(vues, 100);
    EXPECT_EQ(j.lecture.NombreSeances(QStringLiteral("Ana")), 101);
}
