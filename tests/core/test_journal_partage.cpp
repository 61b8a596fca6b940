// The log and the other processes on its file: one that holds it past the busy timeout, one
// that breaks it, another program's database at its place.
#include "core/journal/journal_seances.h"
#include "fichiers_test.h"
#include "horloge_factice.h"
#include "journal_test.h"

#include <QCoreApplication>
#include <QThread>

#include <gtest/gtest.h>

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
    journal.CommencerSeance(QStringLiteral("Ana"), {}, images, 0, {});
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
        journal.CommencerSeance(QStringLiteral("Bob"), {}, images, 1, {});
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
        journal.CommencerSeance(QString::fromUtf8(nom), {}, images, 0, {});
        horloge.Avancer(1000);
        journal.TerminerSeance({}, 0, FinSeance::toucheP);
    }
    journal.CommencerSeance(QStringLiteral("Ana"), {}, images, 0, {});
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
    journal.CommencerSeance(QStringLiteral("Ana"), {}, images, 0, {});
    ASSERT_TRUE(journal.AttendreEcritures());
    Lignes(d.chemin, QStringLiteral("DROP TABLE seances"));
    journal.TerminerSeance({}, 0, FinSeance::toucheP);
    journal.CommencerSeance(QStringLiteral("Ana"), {}, images, 0, {});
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
        journal.CommencerSeance(QStringLiteral("Ana"), {}, images, 0, {});
        journal.TerminerSeance({}, 0, FinSeance::toucheP);
        journal.Fermer();
        EXPECT_EQ(LireOctets(d.chemin), octets);
        EXPECT_EQ(Mode(d.chemin), 0644);
        EXPECT_EQ(ListerDossier(d.dossier.path()), fichiers);
        EXPECT_EQ(Lignes(d.chemin, QStringLiteral("PRAGMA journal_mode")), QStringList{"delete"});
    }
}
