#include "core/journal/journal_seances.h"
#include "core/journal/tableau_seances.h"
#include "fichiers_test.h"
#include "horloge_factice.h"
#include "journal_test.h"

#include <QFileInfo>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {
// The offset of a local time as ISO 8601 writes it: 3600 gives "+01:00", -18000 "-05:00".
QString Decalage(int secondes) {
    const int minutes = std::abs(secondes) / 60;
    return QString::asprintf("%c%02d:%02d", secondes < 0 ? '-' : '+', minutes / 60, minutes % 60);
}
} // namespace

// A new log: readable by its owner only, WAL files included; the schema version written; the
// columns kept for switch and gaze access present and at 0.
TEST(JournalSeances, NouveauFichierPriveEtVersionne) {
    Dossier d;
    HorlogeFactice horloge;
    JournalSeances journal(horloge);
    ASSERT_EQ(journal.Ouvrir(d.chemin), QString());
    ASSERT_TRUE(journal.enService());
    journal.CommencerSeance(QStringLiteral("Zoé"), QStringLiteral("Pictures/Fond2.jpg"), images, 1,
                            {});
    ASSERT_TRUE(journal.AttendreEcritures());
    EXPECT_EQ(Mode(d.chemin), 0600);
    ASSERT_TRUE(QFileInfo::exists(d.chemin + QStringLiteral("-wal")));
    EXPECT_EQ(Mode(d.chemin + QStringLiteral("-wal")), 0600);
    EXPECT_EQ(Mode(d.chemin + QStringLiteral("-shm")), 0600);
    EXPECT_EQ(Lignes(d.chemin, QStringLiteral("PRAGMA user_version")), QStringList{"2"});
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
    journal.CommencerSeance(QStringLiteral("Ana"), {}, images, 2, {});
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
    journal.CommencerSeance(QStringLiteral("Ana"), {}, images, 0, {});
    horloge.Avancer(250);
    journal.CommencerSeance(QStringLiteral("Bob"), {}, images, 0, {});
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
        journal.CommencerSeance(QStringLiteral("Ana"), {}, images, 0, {});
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
        journal.CommencerSeance(QStringLiteral("Ana"), {}, images, 0, {});
        EXPECT_EQ(journal.NombreSeances(QStringLiteral("Ana")), 1);
        EXPECT_EQ(Mode(d.chemin), 0600);
    }
}

// A corrupt log is set aside under a name no link takes, even a link leading nowhere: the link
// stays as it was and nothing is written where it leads.
TEST(JournalSeances, MisDeCoteSansPrendreLeNomDUnLien) {
    Dossier d;
    QTemporaryDir autre;
    const QString ailleurs = autre.filePath(QStringLiteral("notes.txt"));
    EcrireOctets(d.chemin, QByteArray("pas une base\n").repeated(300));
    ASSERT_TRUE(QFile::link(ailleurs, d.chemin + QStringLiteral(".bak")));
    JournalSeances journal;
    const QString message = journal.Ouvrir(d.chemin);
    EXPECT_TRUE(message.contains(d.chemin + QStringLiteral(".2.bak"))) << message.toStdString();
    EXPECT_TRUE(QFileInfo(d.chemin + QStringLiteral(".bak")).isSymLink());
    EXPECT_TRUE(ListerDossier(autre.path()).isEmpty());
    EXPECT_EQ(Mode(d.chemin + QStringLiteral(".2.bak")), 0600);
}

// A link at the log's name, or at a file SQLite keeps beside it, is refused with a French
// reason naming it: whatever it leads to is neither created, filled nor chmodded.
TEST(JournalSeances, UnLienALaPlaceDuJournalEstRefuse) {
    const struct {
        const char* cas;
        const char* nomLien;
        bool cibleExiste;
        bool cibleBase = false; // the target is another program's SQLite database
    } cas[] = {
        {"lien vers le fichier d'un autre", "journal.sqlite", true},
        {"lien qui mène dans un autre dossier, vers rien", "journal.sqlite", false},
        {"lien à la place du fichier -wal", "journal.sqlite-wal", true},
        {"lien vers la base d'un autre programme", "journal.sqlite", true, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        Dossier d;
        QTemporaryDir autre; // a folder open to all, as /tmp
        const QString cible = autre.filePath(QStringLiteral("notes.txt"));
        if (c.cibleBase)
            Lignes(cible, QStringLiteral("CREATE TABLE clients (nom TEXT)"));
        else if (c.cibleExiste)
            EcrireOctets(cible, "");
        if (c.cibleExiste) {
            ASSERT_EQ(::chmod(QFile::encodeName(cible).constData(), 0644), 0);
        }
        const QByteArray octetsCible = c.cibleExiste ? LireOctets(cible) : QByteArray();
        const QString lien = d.dossier.filePath(QString::fromUtf8(c.nomLien));
        ASSERT_TRUE(QFile::link(cible, lien));
        const QStringList avant = ListerDossier(d.dossier.path());
        JournalSeances journal;
        const QString message = journal.Ouvrir(d.chemin);
        EXPECT_TRUE(message.startsWith(QStringLiteral("Le journal des séances ") + d.chemin +
                                       QStringLiteral(" ne peut pas être ouvert")))
            << message.toStdString();
        EXPECT_TRUE(message.contains(lien + QStringLiteral(" est un lien symbolique")))
            << message.toStdString();
        EXPECT_FALSE(journal.enService());
        journal.CommencerSeance(QStringLiteral("Ana"), {}, images, 0, {});
        EXPECT_EQ(ListerDossier(d.dossier.path()), avant);
        EXPECT_TRUE(QFileInfo(lien).isSymLink());
        EXPECT_EQ(ListerDossier(autre.path()),
                  c.cibleExiste ? QStringList{QStringLiteral("notes.txt")} : QStringList{});
        if (c.cibleExiste) {
            EXPECT_EQ(LireOctets(cible), octetsCible);
            EXPECT_EQ(Mode(cible), 0644);
        }
    }
}

// Another account cannot read the log nor its write-ahead file, though it can enter the folder.
TEST(JournalSeances, IllisibleParUnAutreCompte) {
    if (!PeutEssayerAutreCompte())
        GTEST_SKIP() << "seul un administrateur peut lire sous le compte nobody";
    const UmaskTemporaire umask(022);
    Dossier d;
    ASSERT_TRUE(OuvrirDossiersAuxAutres(d.dossier.path()));
    JournalSeances journal;
    ASSERT_EQ(journal.Ouvrir(d.chemin), QString());
    journal.CommencerSeance(QStringLiteral("Ana"), {}, images, 0, {});
    const QString temoin = d.dossier.filePath(QStringLiteral("temoin"));
    EcrireOctets(temoin, "x");
    EXPECT_TRUE(LisibleParAutreCompte(temoin));
    EXPECT_FALSE(LisibleParAutreCompte(d.chemin));
    EXPECT_FALSE(LisibleParAutreCompte(d.chemin + QStringLiteral("-wal")));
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
        journal.CommencerSeance(QStringLiteral("Ana"), {}, images, 0, {});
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

// Renaming moves every session of the pupil to the new name, the open one included; removing
// takes only that pupil's sessions.
TEST(JournalSeances, RenommerEtRetirer) {
    Dossier d;
    HorlogeFactice horloge;
    JournalSeances journal(horloge);
    ASSERT_EQ(journal.Ouvrir(d.chemin), QString());
    for (const char* nom : {"Ana", "Bob", "Ana"}) {
        journal.CommencerSeance(QString::fromUtf8(nom), {}, images, 0, {});
        horloge.Avancer(1000);
        journal.TerminerSeance({}, 0, FinSeance::toucheP);
    }
    journal.CommencerSeance(QStringLiteral("Ana"), {}, images, 0, {});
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

namespace {
// A log as the program of schema version 1 left it: its statements, one ended session of Ana,
// then the statements of `retouches`.
void EcrireJournalVersion1(const QString& chemin, const QStringList& retouches = {}) {
    const QStringList instructions = {
        QStringLiteral("CREATE TABLE seances (id INTEGER PRIMARY KEY, eleve TEXT NOT NULL, "
                       "debut TEXT NOT NULL, debut_epoch_ms INTEGER NOT NULL, "
                       "duree_ms INTEGER NOT NULL DEFAULT 0, fond TEXT NOT NULL DEFAULT '', "
                       "image1 TEXT NOT NULL DEFAULT '', image2 TEXT NOT NULL DEFAULT '', "
                       "image3 TEXT NOT NULL DEFAULT '', mode TEXT NOT NULL DEFAULT '', "
                       "deplacements_clavier INTEGER NOT NULL DEFAULT 0, "
                       "deplacements_souris INTEGER NOT NULL DEFAULT 0, "
                       "deplacements_contacteur INTEGER NOT NULL DEFAULT 0, "
                       "deplacements_regard INTEGER NOT NULL DEFAULT 0, "
                       "selections INTEGER NOT NULL DEFAULT 0, "
                       "agrandissements INTEGER NOT NULL DEFAULT 0, "
                       "reductions INTEGER NOT NULL DEFAULT 0, "
                       "delai_premier_deplacement_ms INTEGER, fin TEXT)"),
        QStringLiteral("CREATE INDEX seances_eleve_debut ON seances (eleve, debut_epoch_ms)"),
        QStringLiteral("PRAGMA user_version = 1"),
        QStringLiteral("INSERT INTO seances (eleve, debut, debut_epoch_ms, duree_ms, mode, "
                       "deplacements_souris, fin) VALUES ('Ana', '2026-01-05T10:00:00.000+01:00', "
                       "1767603600000, 61234, 'S', 7, 'P')"),
    };
    for (const QString& sql : instructions + retouches)
        Lignes(chemin, sql);
}

// The columns of the access, with their constraint and default, as the file holds them.
QStringList ColonnesAcces(const QString& chemin) {
    return Lignes(chemin, QStringLiteral("SELECT name, \"notnull\", dflt_value FROM "
                                         "pragma_table_info('seances') WHERE name LIKE '%acces'"));
}
} // namespace

// A log of version 1 gains the two columns of the access once: its rows read back with empty
// texts, a new session carries its mode and settings (brought in range), so does a row put back
// by an undo, and the next opening finds the file at version 2 and changes nothing.
TEST(JournalSeances, MigrationDeLaVersion1) {
    Dossier d;
    EcrireJournalVersion1(d.chemin);
    const QStringList colonnes = {"mode_acces|1|''", "reglages_acces|1|''"};
    ReglagesAcces acces;
    acces.mode = ModeAcces::deuxContacteurs;
    acces.pas = 50;
    acces.intervalleMs = 2000;
    acces.antirebondMs = 300;
    acces.maintienMs = 100;
    acces.fixationMs = 2500;
    acces.rayonPx = 95; // out of range: 80 is in force
    acces.ecranVerrouille = true;
    const QString reglages = QStringLiteral("pas=50;intervalle_ms=2000;antirebond_ms=300;"
                                            "maintien_ms=100;fixation_ms=2500;rayon_px=80;"
                                            "verrouille=1");
    const auto verifier = [&](const std::vector<Seance>& seances) {
        ASSERT_EQ(seances.size(), 2u);
        EXPECT_EQ(seances[0].dureeMs, 61234);
        EXPECT_EQ(seances[0].compteurs.deplacementsSouris, 7);
        EXPECT_EQ(seances[0].modeAcces, QString());
        EXPECT_EQ(seances[0].reglagesAcces, QString());
        EXPECT_EQ(seances[1].modeAcces, QStringLiteral("deux-contacteurs"));
        EXPECT_EQ(seances[1].reglagesAcces, reglages);
    };
    HorlogeFactice horloge;
    {
        JournalSeances journal(horloge);
        ASSERT_EQ(journal.Ouvrir(d.chemin), QString());
        EXPECT_EQ(Lignes(d.chemin, QStringLiteral("PRAGMA user_version")), QStringList{"2"});
        EXPECT_EQ(ColonnesAcces(d.chemin), colonnes);
        journal.CommencerSeance(QStringLiteral("Ana"), {}, images, 0, acces);
        horloge.Avancer(1000);
        journal.TerminerSeance({}, 0, FinSeance::toucheP);
        const std::vector<Seance> seances = journal.Seances(QStringLiteral("Ana"));
        verifier(seances);
        EXPECT_EQ(Lignes(d.chemin, QStringLiteral("SELECT mode_acces, reglages_acces FROM "
                                                  "seances ORDER BY id")),
                  (QStringList{"|", QStringLiteral("deux-contacteurs|") + reglages}));
        // Removed and put back, as the main window's undo does.
        ASSERT_TRUE(journal.RetirerSeances(QStringLiteral("Ana")));
        for (Seance s : seances) {
            s.id = 0;
            ASSERT_GT(journal.AjouterSeance(s), 0);
        }
        verifier(journal.Seances(QStringLiteral("Ana")));
    }
    JournalSeances journal(horloge);
    ASSERT_EQ(journal.Ouvrir(d.chemin), QString());
    EXPECT_EQ(Lignes(d.chemin, QStringLiteral("PRAGMA user_version")), QStringList{"2"});
    EXPECT_EQ(ColonnesAcces(d.chemin), colonnes);
    verifier(journal.Seances(QStringLiteral("Ana")));
}

// A migration that cannot be completed (here a column of that name already there, added by
// hand) is undone whole: the file stays at version 1 with its rows and without the other
// column, and the log says why it cannot be used.
TEST(JournalSeances, MigrationInacheveeLaisseLeJournalCommeIlEtait) {
    Dossier d;
    EcrireJournalVersion1(d.chemin, {QStringLiteral("ALTER TABLE seances ADD COLUMN "
                                                    "reglages_acces TEXT")});
    JournalSeances journal;
    const QString message = journal.Ouvrir(d.chemin);
    EXPECT_TRUE(message.contains(QStringLiteral("ne peut pas être ouvert")))
        << message.toStdString();
    EXPECT_FALSE(journal.enService());
    journal.Fermer();
    EXPECT_EQ(Lignes(d.chemin, QStringLiteral("PRAGMA user_version")), QStringList{"1"});
    EXPECT_EQ(ColonnesAcces(d.chemin), QStringList{"reglages_acces|0|∅"});
    EXPECT_EQ(Lignes(d.chemin, QStringLiteral("SELECT eleve, duree_ms, fin FROM seances")),
              QStringList{"Ana|61234|P"});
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
