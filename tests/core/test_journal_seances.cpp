#include "core/journal/journal_seances.h"
#include "core/journal/tableau_seances.h"
#include "fichiers_test.h"
#include "horloge_factice.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {
// A log file in a temporary folder, read back through a connection of the test's own.
struct Dossier {
    QTemporaryDir dossier;
    QString chemin = dossier.filePath(QStringLiteral("journal.sqlite"));
};

// Runs `sql` on `chemin` through a connection of its own; every row, its columns joined by
// "|" (NULL as "∅").
QStringList Lignes(const QString& chemin, const QString& sql) {
    QStringList lignes;
    {
        QSqlDatabase base =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("verification"));
        base.setDatabaseName(chemin);
        EXPECT_TRUE(base.open());
        QSqlQuery q(base);
        EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
        while (q.next()) {
            QStringList champs;
            for (int i = 0; i < q.record().count(); ++i)
                champs << (q.value(i).isNull() ? QStringLiteral("∅") : q.value(i).toString());
            lignes << champs.join(QLatin1Char('|'));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("verification"));
    return lignes;
}

int Mode(const QString& chemin) {
    struct stat etat {};
    if (::stat(QFile::encodeName(chemin).constData(), &etat) != 0)
        return -1;
    return static_cast<int>(etat.st_mode & 0777);
}

// The offset of a local time as ISO 8601 writes it: 3600 gives "+01:00", -18000 "-05:00".
QString Decalage(int secondes) {
    const int minutes = std::abs(secondes) / 60;
    return QString::asprintf("%c%02d:%02d", secondes < 0 ? '-' : '+', minutes / 60, minutes % 60);
}

const std::array<QString, 3> images = {QStringLiteral("Pictures/a.bmp"),
                                       QStringLiteral("Pictures/b.bmp"),
                                       QStringLiteral("/home/x/c;d.bmp")};
} // namespace

// A new log: readable by its owner only, WAL files included; the schema version written; the
// columns kept for switch and gaze access present and at 0.
TEST(JournalSeances, NouveauFichierPriveEtVersionne) {
    Dossier d;
    HorlogeFactice horloge;
    JournalSeances journal(horloge);
    ASSERT_EQ(journal.Ouvrir(d.chemin), QString());
    ASSERT_TRUE(journal.enService());
    journal.CommencerSeance(QStringLiteral("Zoé"), QStringLiteral("Pictures/Fond2.jpg"), images, 1);
    ASSERT_TRUE(journal.AttendreEcritures());
    EXPECT_EQ(Mode(d.chemin), 0600);
    ASSERT_TRUE(QFileInfo::exists(d.chemin + QStringLiteral("-wal")));
    EXPECT_EQ(Mode(d.chemin + QStringLiteral("-wal")), 0600);
    EXPECT_EQ(Mode(d.chemin + QStringLiteral("-shm")), 0600);
    EXPECT_EQ(Lignes(d.chemin, QStringLiteral("PRAGMA user_version")), QStringList{"1"});
    EXPECT_EQ(Lignes(d.chemin, QStringLiteral("PRAGMA journal_mode")), QStringList{"wal"});
    EXPECT_EQ(Lignes(d.chemin, QStringLiteral("SELECT eleve, debut, fond, image1, image3, mode, "
                                              "deplacements_contacteur, deplacements_regard, "
                                              "delai_premier_deplacement_ms, fin FROM seances")),
              QStringList{QStringLiteral("Zoé|2026-03-04T09:30:00.000%1|Pictures/Fond2.jpg|"
                                         "Pictures/a.bmp|/home/x/c;d.bmp|B|0|0|∅|∅")
                              .arg(Decalage(horloge.maintenant.offsetFromUtc()))});
}

// An existing log opened by a wider mode is taken back to 0600.
TEST(JournalSeances, FichierExistantRamene) {
    Dossier d;
    {
        JournalSeances journal;
        ASSERT_EQ(journal.Ouvrir(d.chemin), QString());
    }
    ASSERT_EQ(::chmod(QFile::encodeName(d.chemin).constData(), 0644), 0);
    JournalSeances journal;
    ASSERT_EQ(journal.Ouvrir(d.chemin), QString());
    EXPECT_EQ(Mode(d.chemin), 0600);
}

// One session from start to end: its duration and delay come from the clock; a checkpoint
// writes the counts without ending it; starting again ends it as "relance".
TEST(JournalSeances, DureeDelaiPointsDEtapeEtRelance) {
    Dossier d;
    HorlogeFactice horloge;
    JournalSeances journal(horloge);
    ASSERT_EQ(journal.Ouvrir(d.chemin), QString());
    journal.CommencerSeance(QStringLiteral("Ana"), {}, images, 2);
    const qint64 debut = horloge.ms;
    CompteursSeance c;
    c.deplacementsSouris = 4;
    c.selections = 2;
    c.instantPremierDeplacement = debut + 1500;
    horloge.Avancer(6000);
    journal.EnregistrerSeance(c, 2);
    ASSERT_TRUE(journal.AttendreEcritures());
    const QString sql = QStringLiteral(
        "SELECT eleve, duree_ms, mode, deplacements_clavier, deplacements_souris, selections, "
        "agrandissements, reductions, delai_premier_deplacement_ms, fin FROM seances ORDER BY id");
    EXPECT_EQ(Lignes(d.chemin, sql), QStringList{"Ana|6000|S|0|4|2|0|0|1500|∅"});
    c.deplacementsClavier = 3;
    c.agrandissements = 1;
    c.reductions = 2;
    horloge.Avancer(1000);
    journal.TerminerSeance(c, 0, FinSeance::toucheP);
    EXPECT_FALSE(journal.seanceOuverte());
    journal.TerminerSeance(c, 0, FinSeance::fermeture); // none open: nothing
    journal.CommencerSeance(QStringLiteral("Ana"), {}, images, 0);
    horloge.Avancer(250);
    journal.CommencerSeance(QStringLiteral("Bob"), {}, images, 0);
    ASSERT_TRUE(journal.AttendreEcritures());
    EXPECT_EQ(Lignes(d.chemin, sql),
              (QStringList{"Ana|7000|C|3|4|2|1|2|1500|P", "Ana|250|C|0|0|0|0|0|∅|relance",
                           "Bob|0|C|0|0|0|0|0|∅|∅"}));
}

// A session left open by a run that ended without closing it is found at the next opening and
// closed as "interrompue", with the counts it last wrote.
TEST(JournalSeances, SeanceOuverteFermeeAuDemarrageSuivant) {
    Dossier d;
    HorlogeFactice horloge;
    {
        JournalSeances journal(horloge);
        ASSERT_EQ(journal.Ouvrir(d.chemin), QString());
        journal.CommencerSeance(QStringLiteral("Ana"), {}, images, 0);
        CompteursSeance c;
        c.deplacementsClavier = 7;
        horloge.Avancer(5000);
        journal.EnregistrerSeance(c, 0);
        // The run "dies" here: its destructor closes the connection but never ends the session.
    }
    JournalSeances journal(horloge);
    ASSERT_EQ(journal.Ouvrir(d.chemin), QString());
    const std::vector<Seance> seances = journal.Seances(QStringLiteral("Ana"));
    ASSERT_EQ(seances.size(), 1u);
    EXPECT_EQ(seances[0].fin, FinSeance::interrompue);
    EXPECT_EQ(seances[0].dureeMs, 5000);
    EXPECT_EQ(seances[0].compteurs.deplacementsClavier, 7);
}

// Files that are not a readable log are kept aside under a free name, and a new log starts
// there; the message names the file, the reason and the copy.
TEST(JournalSeances, FichierCorrompuMisDeCote) {
    const struct {
        const char* cas;
        QByteArray contenu;
    } cas[] = {
        {"texte", QByteArray("ceci n'est pas une base de données\n").repeated(200)},
        {"en-tête sans pages", QByteArray("SQLite format 3\0", 16) + QByteArray(84, '\x01')},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        Dossier d;
        EcrireOctets(d.chemin, c.contenu);
        EcrireOctets(d.chemin + QStringLiteral(".bak"), "une copie plus ancienne");
        JournalSeances journal;
        const QString message = journal.Ouvrir(d.chemin);
        const QString copie = d.chemin + QStringLiteral(".2.bak");
        EXPECT_TRUE(message.contains(d.chemin)) << message.toStdString();
        EXPECT_TRUE(message.contains(copie)) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("illisible"))) << message.toStdString();
        EXPECT_EQ(LireOctets(copie), c.contenu);
        EXPECT_EQ(LireOctets(d.chemin + QStringLiteral(".bak")), "une copie plus ancienne");
        ASSERT_TRUE(journal.enService());
        journal.CommencerSeance(QStringLiteral("Ana"), {}, images, 0);
        EXPECT_EQ(journal.NombreSeances(QStringLiteral("Ana")), 1);
        EXPECT_EQ(Mode(d.chemin), 0600);
    }
}

// A log that cannot be opened: one message naming the file and the reason, nothing written,
// and every later call does nothing.
TEST(JournalSeances, JournalImpossibleHorsService) {
    const struct {
        const char* cas;
        std::function<QString(const QString& dossier)> preparer; // the log's path
        const char* raison;
    } cas[] = {
        {"dossier absent",
         [](const QString& dossier) { return dossier + QStringLiteral("/absent/journal.sqlite"); },
         "le dossier n'existe pas"},
        {"un dossier à sa place",
         [](const QString& dossier) {
             QDir(dossier).mkpath(QStringLiteral("journal.sqlite"));
             return dossier + QStringLiteral("/journal.sqlite");
         },
         "un dossier porte ce nom"},
        {"schéma plus récent",
         [](const QString& dossier) {
             const QString chemin = dossier + QStringLiteral("/journal.sqlite");
             Lignes(chemin, QStringLiteral("PRAGMA user_version = 7"));
             return chemin;
         },
         "plus récente"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        QTemporaryDir dossier;
        const QString chemin = c.preparer(dossier.path());
        const QStringList avant = ListerDossier(dossier.path());
        JournalSeances journal;
        int signalements = 0;
        journal.SurErreur([&](const QString&) { ++signalements; });
        const QString message = journal.Ouvrir(chemin);
        EXPECT_TRUE(message.startsWith(QStringLiteral("Le journal des séances ") + chemin +
                                       QStringLiteral(" ne peut pas être ouvert")))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.raison))) << message.toStdString();
        EXPECT_FALSE(journal.enService());
        journal.CommencerSeance(QStringLiteral("Ana"), {}, images, 0);
        journal.TerminerSeance({}, 0, FinSeance::toucheP);
        EXPECT_TRUE(journal.Seances(QStringLiteral("Ana")).empty());
        EXPECT_EQ(signalements, 0);
        EXPECT_EQ(ListerDossier(dossier.path()), avant);
    }
}

// A folder the user cannot write (for an account other than root, which writes anyway).
TEST(JournalSeances, DossierEnLectureSeule) {
    if (::geteuid() == 0)
        GTEST_SKIP() << "root écrit dans un dossier en lecture seule";
    QTemporaryDir dossier;
    ASSERT_EQ(::chmod(QFile::encodeName(dossier.path()).constData(), 0500), 0);
    JournalSeances journal;
    const QString message = journal.Ouvrir(dossier.filePath(QStringLiteral("journal.sqlite")));
    ::chmod(QFile::encodeName(dossier.path()).constData(), 0700);
    EXPECT_TRUE(message.contains(QStringLiteral("lecture seule"))) << message.toStdString();
    EXPECT_FALSE(journal.enService());
}

// Another process that holds the file for writing, in a transaction begun at construction and
// ended by Relacher (or the destructor); it reads through the same connection meanwhile.
class AutreProcessus {
public:
    explicit AutreProcessus(const QString& chemin) {
        base_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nom_);
        base_.setDatabaseName(chemin);
        EXPECT_TRUE(base_.open());
        EXPECT_TRUE(QSqlQuery(base_).exec(QStringLiteral("BEGIN EXCLUSIVE")));
    }
    ~AutreProcessus() {
        Relacher();
        base_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(nom_);
    }
    // The rows of `sql` as the holder sees them, their columns joined by "|".
    QStringList Lignes(const QString& sql) {
        QStringList lignes;
        QSqlQuery q(base_);
        EXPECT_TRUE(q.exec(sql)) << q.lastError().text().toStdString();
        while (q.next()) {
            QStringList champs;
            for (int i = 0; i < q.record().count(); ++i)
                champs << (q.value(i).isNull() ? QStringLiteral("∅") : q.value(i).toString());
            lignes << champs.join(QLatin1Char('|'));
        }
        return lignes;
    }
    void Relacher() {
        if (base_.isOpen()) {
            EXPECT_TRUE(QSqlQuery(base_).exec(QStringLiteral("COMMIT")));
        }
        base_.close();
    }

private:
    QString nom_ = QStringLiteral("autre-processus");
    QSqlDatabase base_;
};

// Another process holds the file past the busy timeout: the screen's calls return while it
// still holds it, nothing is lost nor said, the reads show the sessions as they stand, and once
// it lets go the rows get their real durations and counts, in order.
TEST(JournalSeances, FichierTenuParUnAutreProcessus) {
    Dossier d;
    HorlogeFactice horloge;
    JournalSeances journal(horloge);
    journal.ChoisirDelaiOccupe(50);
    ASSERT_EQ(journal.Ouvrir(d.chemin), QString());
    QStringList messages;
    journal.SurErreur([&](const QString& m) { messages << m; });
    journal.CommencerSeance(QStringLiteral("Ana"), {}, images, 0);
    ASSERT_TRUE(journal.AttendreEcritures());
    const QString sql =
        QStringLiteral("SELECT eleve, duree_ms, mode, deplacements_clavier, "
                       "delai_premier_deplacement_ms, fin FROM seances ORDER BY id");
    {
        AutreProcessus autre(d.chemin);
        CompteursSeance c;
        c.deplacementsClavier = 3;
        c.instantPremierDeplacement = horloge.ms + 200;
        horloge.Avancer(5000);
        journal.EnregistrerSeance(c, 0);
        c.deplacementsClavier = 8;
        horloge.Avancer(2500);
        journal.TerminerSeance(c, 0, FinSeance::toucheP);
        journal.CommencerSeance(QStringLiteral("Bob"), {}, images, 1);
        horloge.Avancer(100);
        journal.TerminerSeance({}, 1, FinSeance::ecranFerme);
        // Every call has returned and the other process still holds the file as it was.
        EXPECT_EQ(autre.Lignes(sql), QStringList{"Ana|0|C|0|∅|∅"});
        EXPECT_FALSE(journal.AttendreEcritures());
        EXPECT_TRUE(journal.enService());
        const std::vector<Seance> ana = journal.Seances(QStringLiteral("Ana"));
        ASSERT_EQ(ana.size(), 1u);
        EXPECT_EQ(ana[0].dureeMs, 7500);
        EXPECT_EQ(ana[0].fin, FinSeance::toucheP);
        EXPECT_EQ(journal.NombreSeances(QStringLiteral("Bob")), 1);
        EXPECT_EQ(autre.Lignes(sql), QStringList{"Ana|0|C|0|∅|∅"});
        autre.Relacher();
        ASSERT_TRUE(journal.AttendreEcritures());
    }
    EXPECT_EQ(Lignes(d.chemin, sql),
              (QStringList{"Ana|7500|C|8|200|P",
                           QStringLiteral("Bob|100|B|0|∅|%1").arg(FinSeance::ecranFerme)}));
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(journal.enService());
}

// The adult renames and removes while another process holds the file: the changes wait with
// the sessions, the reads already show them, and once the file is free the rows are as if the
// file had never been held (a removed pupil's session put back by an undo included).
TEST(JournalSeances, ChangementsDeLAdultePendantQueLeFichierEstTenu) {
    Dossier d;
    HorlogeFactice horloge;
    JournalSeances journal(horloge);
    journal.ChoisirDelaiOccupe(50);
    ASSERT_EQ(journal.Ouvrir(d.chemin), QString());
    QStringList messages;
    journal.SurErreur([&](const QString& m) { messages << m; });
    for (const char* nom : {"Ana", "Bob"}) {
        journal.CommencerSeance(QString::fromUtf8(nom), {}, images, 0);
        horloge.Avancer(1000);
        journal.TerminerSeance({}, 0, FinSeance::toucheP);
    }
    journal.CommencerSeance(QStringLiteral("Ana"), {}, images, 0);
    ASSERT_TRUE(journal.AttendreEcritures());
    const QString sql = QStringLiteral("SELECT eleve, duree_ms, fin FROM seances ORDER BY id");
    {
        AutreProcessus autre(d.chemin);
        EXPECT_TRUE(journal.RenommerEleve(QStringLiteral("Ana"), QStringLiteral("Anaïs")));
        EXPECT_EQ(journal.eleveSeanceOuverte(), QStringLiteral("Anaïs"));
        EXPECT_TRUE(journal.RetirerSeances(QStringLiteral("Bob")));
        horloge.Avancer(300);
        journal.TerminerSeance({}, 0, FinSeance::toucheP);
        Seance remise;
        remise.eleve = QStringLiteral("Bob");
        remise.debut = horloge.maintenant.addSecs(-3600);
        remise.dureeMs = 42;
        remise.fin = FinSeance::toucheP;
        EXPECT_EQ(journal.AjouterSeance(remise), 0); // waits in memory
        EXPECT_EQ(journal.NombreSeances(QStringLiteral("Ana")), 0);
        EXPECT_EQ(journal.NombreSeances(QStringLiteral("Anaïs")), 2);
        const std::vector<Seance> bob = journal.Seances(QStringLiteral("Bob"));
        ASSERT_EQ(bob.size(), 1u);
        EXPECT_EQ(bob[0].dureeMs, 42);
        const std::vector<Seance> anais = journal.Seances(QStringLiteral("Anaïs"));
        ASSERT_EQ(anais.size(), 2u);
        EXPECT_EQ(anais[1].dureeMs, 300);
        EXPECT_EQ(anais[1].eleve, QStringLiteral("Anaïs"));
        EXPECT_EQ(autre.Lignes(sql), (QStringList{"Ana|1000|P", "Bob|1000|P", "Ana|0|∅"}));
        autre.Relacher();
        ASSERT_TRUE(journal.AttendreEcritures());
    }
    EXPECT_EQ(Lignes(d.chemin, sql),
              (QStringList{QStringLiteral("Anaïs|1000|P"), QStringLiteral("Anaïs|300|P"),
                           QStringLiteral("Bob|42|P")}));
    QCoreApplication::processEvents();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

// A failure that does not pass (the table is gone): the log goes out of service and says so
// once, on the GUI thread from its event loop, never from the thread that writes.
TEST(JournalSeances, EchecDurableUnSeulMessageSurLeFilPrincipal) {
    Dossier d;
    JournalSeances journal;
    ASSERT_EQ(journal.Ouvrir(d.chemin), QString());
    QStringList messages;
    journal.SurErreur([&](const QString& m) {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        messages << m;
    });
    journal.CommencerSeance(QStringLiteral("Ana"), {}, images, 0);
    ASSERT_TRUE(journal.AttendreEcritures());
    Lignes(d.chemin, QStringLiteral("DROP TABLE seances"));
    journal.TerminerSeance({}, 0, FinSeance::toucheP);
    journal.CommencerSeance(QStringLiteral("Ana"), {}, images, 0);
    journal.TerminerSeance({}, 0, FinSeance::toucheP);
    EXPECT_FALSE(journal.AttendreEcritures());
    EXPECT_FALSE(journal.enService());
    EXPECT_TRUE(messages.isEmpty()); // queued, not yet delivered
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Le journal des séances ") + d.chemin +
                                       QStringLiteral(" ne peut pas être écrit")))
        << messages[0].toStdString();
    EXPECT_TRUE(journal.Seances(QStringLiteral("Ana")).empty());
    EXPECT_EQ(Lignes(d.chemin, QStringLiteral("PRAGMA integrity_check")), QStringList{"ok"});
}

// Another program's SQLite database at the log's place is left exactly as it was: its bytes,
// its mode, its journal mode, no file beside it; the message says it is not the log and that
// the animation works without recording.
TEST(JournalSeances, BaseEtrangereLaisseeTelleQuelle) {
    const struct {
        const char* cas;
        QStringList sql;
        const char* nommee; // a table the message names
    } cas[] = {
        {"une autre application, version 7",
         {"CREATE TABLE clients (nom TEXT)", "INSERT INTO clients VALUES ('Durand')",
          "PRAGMA user_version = 7"},
         "clients"},
        {"une autre application, version 0", {"CREATE TABLE clients (nom TEXT)"}, "clients"},
        {"le journal et une table de plus",
         {"CREATE TABLE seances (id INTEGER PRIMARY KEY)", "CREATE TABLE notes (texte TEXT)",
          "PRAGMA user_version = 1"},
         "notes"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        Dossier d;
        for (const QString& instruction : c.sql)
            Lignes(d.chemin, instruction);
        ASSERT_EQ(::chmod(QFile::encodeName(d.chemin).constData(), 0644), 0);
        const QByteArray octets = LireOctets(d.chemin);
        const QStringList fichiers = ListerDossier(d.dossier.path());
        JournalSeances journal;
        const QString message = journal.Ouvrir(d.chemin);
        EXPECT_TRUE(message.startsWith(QStringLiteral("Le fichier ") + d.chemin +
                                       QStringLiteral(" n'est pas le journal des séances")))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.nommee))) << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("ses séances ne sont pas enregistrées")))
            << message.toStdString();
        EXPECT_FALSE(journal.enService());
        journal.CommencerSeance(QStringLiteral("Ana"), {}, images, 0);
        journal.TerminerSeance({}, 0, FinSeance::toucheP);
        journal.Fermer();
        EXPECT_EQ(LireOctets(d.chemin), octets);
        EXPECT_EQ(Mode(d.chemin), 0644);
        EXPECT_EQ(ListerDossier(d.dossier.path()), fichiers);
        EXPECT_EQ(Lignes(d.chemin, QStringLiteral("PRAGMA journal_mode")), QStringList{"delete"});
    }
}

// Renaming moves every session of the pupil to the new name, the open one included; removing
// takes only that pupil's sessions.
TEST(JournalSeances, RenommerEtRetirer) {
    Dossier d;
    HorlogeFactice horloge;
    JournalSeances journal(horloge);
    ASSERT_EQ(journal.Ouvrir(d.chemin), QString());
    for (const char* nom : {"Ana", "Bob", "Ana"}) {
        journal.CommencerSeance(QString::fromUtf8(nom), {}, images, 0);
        horloge.Avancer(1000);
        journal.TerminerSeance({}, 0, FinSeance::toucheP);
    }
    journal.CommencerSeance(QStringLiteral("Ana"), {}, images, 0);
    EXPECT_TRUE(journal.RenommerEleve(QStringLiteral("Ana"), QStringLiteral("Anaïs")));
    EXPECT_EQ(journal.eleveSeanceOuverte(), QStringLiteral("Anaïs"));
    EXPECT_EQ(journal.NombreSeances(QStringLiteral("Ana")), 0);
    EXPECT_EQ(journal.NombreSeances(QStringLiteral("Anaïs")), 3);
    EXPECT_TRUE(journal.RetirerSeances(QStringLiteral("Anaïs")));
    EXPECT_FALSE(journal.seanceOuverte());
    EXPECT_EQ(journal.NombreSeances(QStringLiteral("Anaïs")), 0);
    EXPECT_EQ(journal.NombreSeances(QStringLiteral("Bob")), 1);
}

// Sessions come back in date order, whatever order they were written in and whatever the
// offset of their time.
TEST(JournalSeances, OrdreDesDates) {
    Dossier d;
    JournalSeances journal;
    ASSERT_EQ(journal.Ouvrir(d.chemin), QString());
    journal.SurErreur([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
    const QDateTime base(QDate(2026, 10, 25), QTime(1, 30), Qt::UTC);
    const int decalages[] = {7200, 3600, 0};
    const int minutes[] = {40, 10, 20};
    for (int i = 0; i < 3; ++i) {
        Seance s;
        s.eleve = QStringLiteral("Ana");
        s.debut = base.addSecs(minutes[i] * 60).toOffsetFromUtc(decalages[i]);
        s.dureeMs = i;
        ASSERT_GT(journal.AjouterSeance(s), 0);
    }
    const std::vector<Seance> seances = journal.Seances(QStringLiteral("Ana"));
    ASSERT_EQ(seances.size(), 3u);
    EXPECT_EQ(seances[0].dureeMs, 1);
    EXPECT_EQ(seances[1].dureeMs, 2);
    EXPECT_EQ(seances[2].dureeMs, 0);
    EXPECT_EQ(seances[0].debut, base.addSecs(600));
}

// The progress table and its export show the moves of each input kind in a column of their
// own, under its header.
TEST(TableauSeances, ChaqueGenreDEntreeASaColonne) {
    Seance s;
    s.compteurs.deplacementsClavier = 1;
    s.compteurs.deplacementsSouris = 2;
    s.compteurs.deplacementsContacteur = 3;
    s.compteurs.deplacementsRegard = 4;
    const QStringList entetes = EnTetesSeances();
    ASSERT_EQ(entetes.size(), ColonneSeance::Nombre);
    const struct {
        int colonne;
        const char* entete;
        const char* valeur;
    } cas[] = {{ColonneSeance::Clavier, "Déplacements au clavier", "1"},
               {ColonneSeance::Souris, "Déplacements à la souris", "2"},
               {ColonneSeance::Contacteur, "Déplacements par contacteur", "3"},
               {ColonneSeance::Regard, "Déplacements par le regard", "4"}};
    for (const auto& c : cas) {
        EXPECT_EQ(entetes[c.colonne], QString::fromUtf8(c.entete));
        EXPECT_EQ(TexteCellule(s, c.colonne), QString::fromUtf8(c.valeur)) << c.entete;
    }
}
