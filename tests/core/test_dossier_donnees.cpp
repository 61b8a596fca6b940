#include "core/commun/dossier_donnees.h"
#include "fichiers_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {
void Ecrire(const QString& chemin, const QByteArray& contenu) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(chemin).absolutePath()));
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenu);
}

QByteArray Lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// An installed copy in a temporary prefix: bin/vistrelle, and the shipped files under
// share/vistrelle; the user's data folder is home/Vistrelle (not created).
class DossierDonnees : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(racine_.isValid());
        Ecrire(Chemin("usr/bin/vistrelle"), "programme");
        Ecrire(Chemin("usr/share/vistrelle/Pictures/Fond2.jpg"), "fond");
        Ecrire(Chemin("usr/share/vistrelle/Pictures/spriteGris.bmp"), "gris");
        Ecrire(Chemin("usr/share/vistrelle/Parameters/motifs178919681917.jop"), "motifs");
        Ecrire(Chemin("usr/share/vistrelle/Parameters/exemple.jop"), "exemple");
    }
    QString Chemin(const char* relatif) const {
        return racine_.filePath(QString::fromUtf8(relatif));
    }
    ChoixDossierDonnees Choisir(const char* utilisateur = "home/Vistrelle") const {
        return ChoisirDossierDonnees(Chemin("usr/bin/vistrelle"), Chemin("usr/share/vistrelle"),
                                     Chemin(utilisateur));
    }
    QTemporaryDir racine_;
};
} // namespace

// The program's folder stays the base when it is writable and not an installed copy, and
// nothing is created or copied anywhere; an installed copy always uses the user's folder, even
// for an account that could write beside the program.
TEST_F(DossierDonnees, LeDossierDuProgrammeResteLaBaseSaufPourUneCopieInstallee) {
    struct Cas {
        const char* nom;
        const char* dossierACote; // created beside the program, or nullptr
        bool livre;               // the shipped folder exists
        bool utilisateurAttendu;
    };
    const Cas cas[] = {
        {"copie portable avec ses images", "Pictures", true, false},
        {"copie portable avec ses motifs", "Parameters", true, false},
        {"dossier nu sans fichiers livres", nullptr, false, false},
        {"copie installee", nullptr, true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir d;
        ASSERT_TRUE(d.isValid());
        const QString programme = d.filePath(QStringLiteral("bin/vistrelle"));
        Ecrire(programme, "programme");
        if (c.dossierACote) {
            ASSERT_TRUE(QDir(d.filePath(QStringLiteral("bin"))).mkdir(c.dossierACote));
        }
        if (c.livre)
            Ecrire(d.filePath(QStringLiteral("share/vistrelle/Pictures/Fond2.jpg")), "fond");
        const QString utilisateur = d.filePath(QStringLiteral("home/Vistrelle"));

        const ChoixDossierDonnees choix = ChoisirDossierDonnees(
            programme, d.filePath(QStringLiteral("share/vistrelle")), utilisateur);
        EXPECT_EQ(choix.dossierUtilisateur, c.utilisateurAttendu);
        EXPECT_TRUE(choix.message.isEmpty()) << choix.message.toStdString();
        const QString base = c.utilisateurAttendu ? utilisateur : d.filePath(QStringLiteral("bin"));
        EXPECT_EQ(choix.chemins.dossierProgramme, base + QLatin1Char('/'));
        EXPECT_EQ(choix.chemins.fichierEleves,
                  base + QStringLiteral("/Parameters/listeEleves.lel"));
        EXPECT_EQ(QFileInfo::exists(utilisateur), c.utilisateurAttendu);
        EXPECT_EQ(QDir(d.filePath(QStringLiteral("bin")))
                      .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
                      .size(),
                  c.dossierACote ? 2 : 1);
    }
}

TEST_F(DossierDonnees, PremierDemarrageCreeLesDossiersEtCopieLesFichiersLivres) {
    const ChoixDossierDonnees choix = Choisir();
    EXPECT_TRUE(choix.dossierUtilisateur);
    EXPECT_TRUE(choix.message.isEmpty()) << choix.message.toStdString();
    EXPECT_EQ(choix.chemins.dossierImages, Chemin("home/Vistrelle/Pictures"));
    EXPECT_EQ(choix.chemins.Resoudre(QStringLiteral("Pictures\\Fond2.jpg")),
              Chemin("home/Vistrelle/Pictures/Fond2.jpg"));
    for (const char* fichier : {"Pictures/Fond2.jpg", "Pictures/spriteGris.bmp",
                                "Parameters/motifs178919681917.jop", "Parameters/exemple.jop"}) {
        SCOPED_TRACE(fichier);
        EXPECT_EQ(Lire(Chemin("home/Vistrelle/") + QString::fromUtf8(fichier)),
                  Lire(Chemin("usr/share/vistrelle/") + QString::fromUtf8(fichier)));
    }
    EXPECT_FALSE(QFileInfo::exists(Chemin("usr/bin/Parameters")));
}

// The user's files are theirs: a changed shipped file and their own files stay as they are;
// only a shipped file they no longer have comes back.
TEST_F(DossierDonnees, UnFichierDeLUtilisateurNEstJamaisRemplace) {
    Ecrire(Chemin("home/Vistrelle/Parameters/exemple.jop"), "mes couleurs");
    Ecrire(Chemin("home/Vistrelle/Parameters/listeEleves.lel"), "Paul\r\n");
    Ecrire(Chemin("home/Vistrelle/Pictures/Fond2.jpg"), "mon fond");

    const ChoixDossierDonnees choix = Choisir();
    EXPECT_TRUE(choix.dossierUtilisateur);
    EXPECT_TRUE(choix.message.isEmpty()) << choix.message.toStdString();
    EXPECT_EQ(Lire(Chemin("home/Vistrelle/Parameters/exemple.jop")), "mes couleurs");
    EXPECT_EQ(Lire(Chemin("home/Vistrelle/Parameters/listeEleves.lel")), "Paul\r\n");
    EXPECT_EQ(Lire(Chemin("home/Vistrelle/Pictures/Fond2.jpg")), "mon fond");
    EXPECT_EQ(Lire(Chemin("home/Vistrelle/Parameters/motifs178919681917.jop")), "motifs");
    EXPECT_EQ(Lire(Chemin("home/Vistrelle/Pictures/spriteGris.bmp")), "gris");
}

// A user folder that cannot be created (here a file stands where a folder is needed, which
// stops even an administrator): the shipped folder is read in its place, and the message names
// the folder and says that the pupil list will not be saved.
TEST_F(DossierDonnees, SansDossierUtilisateurLesFichiersLivresSontLusEtLeMessageLeDit) {
    Ecrire(Chemin("home"), "un fichier, pas un dossier");
    struct Cas {
        const char* nom;
        QString utilisateur;
        QString nomme;
    };
    const Cas cas[] = {
        {"dossier impossible", Chemin("home/Vistrelle"), Chemin("home/Vistrelle/Pictures")},
        {"aucun dossier personnel", QString(), QStringLiteral("de l'utilisateur")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const ChoixDossierDonnees choix = ChoisirDossierDonnees(
            Chemin("usr/bin/vistrelle"), Chemin("usr/share/vistrelle"), c.utilisateur);
        EXPECT_FALSE(choix.dossierUtilisateur);
        EXPECT_EQ(choix.chemins.dossierProgramme, Chemin("usr/share/vistrelle/"));
        EXPECT_EQ(choix.chemins.fichierMotifsDefaut,
                  Chemin("usr/share/vistrelle/Parameters/motifs178919681917.jop"));
        EXPECT_TRUE(choix.message.startsWith(QStringLiteral("Impossible de créer le dossier ")))
            << choix.message.toStdString();
        EXPECT_TRUE(choix.message.contains(QDir::toNativeSeparators(c.nomme)))
            << choix.message.toStdString();
        EXPECT_TRUE(choix.message.contains(QStringLiteral("la liste des élèves")));
    }
}

#ifdef Q_OS_UNIX
namespace {
// While it lives, this process cannot write a file past `octets` bytes (as on a disk that
// fills up): such a write fails instead of stopping the process.
class LimiteTailleFichiers {
public:
    explicit LimiteTailleFichiers(rlim_t octets) {
        ::getrlimit(RLIMIT_FSIZE, &avant_);
        signalAvant_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = avant_;
        limite.rlim_cur = octets;
        ::setrlimit(RLIMIT_FSIZE, &limite);
    }
    ~LimiteTailleFichiers() {
        ::setrlimit(RLIMIT_FSIZE, &avant_);
        std::signal(SIGXFSZ, signalAvant_);
    }
    LimiteTailleFichiers(const LimiteTailleFichiers&) = delete;
    LimiteTailleFichiers& operator=(const LimiteTailleFichiers&) = delete;

private:
    rlimit avant_{};
    void (*signalAvant_)(int) = nullptr;
};
} // namespace

// A first start on a disk too full for the copies: the run reads the shipped files that could
// not be copied, the pupil list stays in the user's folder, and the message says it all.
TEST_F(DossierDonnees, CopieImpossibleLesFichiersLivresSontLusASaPlace) {
    struct Cas {
        const char* nom;
        QByteArray gris; // the shipped placeholder
        bool imagesLivrees;
    };
    const Cas cas[] = {
        {"une image et le fichier de motifs", "gris-gris-gris", true},
        {"le fichier de motifs seul", "gris", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir maison;
        const QString utilisateur = maison.filePath(QStringLiteral("Vistrelle"));
        Ecrire(Chemin("usr/share/vistrelle/Pictures/spriteGris.bmp"), c.gris);
        Ecrire(Chemin("usr/share/vistrelle/Parameters/motifs178919681917.jop"), "motifs-motifs");
        ChoixDossierDonnees choix;
        {
            // "fond" (4 bytes) and the short placeholder fit; the rest does not.
            const LimiteTailleFichiers limite(5);
            choix = ChoisirDossierDonnees(Chemin("usr/bin/vistrelle"),
                                          Chemin("usr/share/vistrelle"), utilisateur);
        }
        const QString livre = Chemin("usr/share/vistrelle");
        EXPECT_TRUE(choix.dossierUtilisateur);
        EXPECT_EQ(choix.chemins.fichierEleves,
                  utilisateur + QStringLiteral("/Parameters/listeEleves.lel"));
        EXPECT_EQ(choix.chemins.dossierParametres, utilisateur + QStringLiteral("/Parameters"));
        EXPECT_EQ(choix.chemins.fichierMotifsDefaut,
                  livre + QStringLiteral("/Parameters/motifs178919681917.jop"));
        const QString images = c.imagesLivrees ? livre : utilisateur;
        EXPECT_EQ(choix.chemins.dossierImages, images + QStringLiteral("/Pictures"));
        EXPECT_EQ(choix.chemins.fichierSpriteGris,
                  images + QStringLiteral("/Pictures/spriteGris.bmp"));
        EXPECT_EQ(choix.chemins.Resoudre(QStringLiteral("Pictures\\Fond2.jpg")),
                  images + QStringLiteral("/Pictures/Fond2.jpg"));

        EXPECT_TRUE(choix.message.contains(QDir::toNativeSeparators(utilisateur)));
        for (const char* nom : {"motifs178919681917.jop", "exemple.jop"})
            EXPECT_TRUE(choix.message.contains(QString::fromUtf8(nom))) << nom;
        EXPECT_EQ(choix.message.contains(QStringLiteral("spriteGris.bmp")), c.imagesLivrees);
        EXPECT_TRUE(choix.message.contains(QStringLiteral("dossier livré ") +
                                           QDir::toNativeSeparators(livre)))
            << choix.message.toStdString();
        // What could not be copied leaves nothing behind.
        EXPECT_EQ(ListerDossier(utilisateur + QStringLiteral("/Parameters")), QStringList());
        EXPECT_EQ(ListerDossier(utilisateur + QStringLiteral("/Pictures")),
                  c.imagesLivrees ? QStringList{QStringLiteral("Fond2.jpg")}
                                  : (QStringList{QStringLiteral("Fond2.jpg"),
                                                 QStringLiteral("spriteGris.bmp")}));
    }
}

// The user's data folder and its Parameters are their owner's only, whatever the umask: made
// 0700 at the first start, the copies into Parameters 0600, and another account, free to enter
// the folders above, reads nothing in them, not even a picture of the usual mode.
TEST_F(DossierDonnees, LeDossierDeDonneesEstReserveASonProprietaire) {
    for (const mode_t masque : {mode_t{022}, mode_t{0}}) {
        SCOPED_TRACE(masque);
        const UmaskTemporaire umask(masque);
        QTemporaryDir maison;
        const QString utilisateur = maison.filePath(QStringLiteral("share/Vistrelle"));
        const ChoixDossierDonnees choix = ChoisirDossierDonnees(
            Chemin("usr/bin/vistrelle"), Chemin("usr/share/vistrelle"), utilisateur);
        ASSERT_TRUE(choix.dossierUtilisateur);
        EXPECT_TRUE(choix.message.isEmpty()) << choix.message.toStdString();
        EXPECT_TRUE(choix.avisDroits.isEmpty()) << choix.avisDroits.toStdString();
        EXPECT_EQ(ModeDe(utilisateur), 0700);
        EXPECT_EQ(ModeDe(utilisateur + QStringLiteral("/Parameters")), 0700);
        EXPECT_EQ(ModeDe(utilisateur + QStringLiteral("/Parameters/exemple.jop")), 0600);
        if (PeutEssayerAutreCompte()) {
            ASSERT_TRUE(OuvrirDossiersAuxAutres(maison.filePath(QStringLiteral("share"))));
            const QString temoin = maison.filePath(QStringLiteral("share/temoin"));
            EcrireOctets(temoin, "x");
            ASSERT_EQ(::chmod(QFile::encodeName(temoin).constData(), 0644), 0);
            EXPECT_TRUE(LisibleParAutreCompte(temoin));
            EXPECT_FALSE(
                LisibleParAutreCompte(utilisateur + QStringLiteral("/Pictures/Fond2.jpg")));
        }
    }
}

// A data folder left open to others by an older version is brought to 0700 once, with a word
// naming it; its files stay as they are. A portable copy keeps its own folder's mode, and only
// its Parameters is made private.
TEST_F(DossierDonnees, UnDossierOuvertAuxAutresEstReserveUneFoisAvecUnMot) {
    Ecrire(Chemin("home/Vistrelle/Parameters/listeEleves.lel"), "Paul\r\n");
    const QString utilisateur = Chemin("home/Vistrelle");
    const QString parametres = utilisateur + QStringLiteral("/Parameters");
    for (const QString& dossier : {utilisateur, parametres})
        ASSERT_EQ(::chmod(QFile::encodeName(dossier).constData(), 0755), 0);

    const ChoixDossierDonnees choix = Choisir();
    EXPECT_TRUE(choix.message.isEmpty()) << choix.message.toStdString();
    EXPECT_TRUE(choix.avisDroits.startsWith(QStringLiteral("Les autres comptes de cet ordinateur "
                                                           "pouvaient lire le dossier de données")))
        << choix.avisDroits.toStdString();
    EXPECT_TRUE(choix.avisDroits.contains(QDir::toNativeSeparators(utilisateur)));
    EXPECT_TRUE(choix.avisDroits.contains(QDir::toNativeSeparators(parametres)));
    EXPECT_TRUE(choix.avisDroits.contains(QStringLiteral("0700")));
    EXPECT_EQ(ModeDe(utilisateur), 0700);
    EXPECT_EQ(ModeDe(parametres), 0700);
    EXPECT_EQ(Lire(parametres + QStringLiteral("/listeEleves.lel")), "Paul\r\n");
    EXPECT_TRUE(Choisir().avisDroits.isEmpty());

    // Only Parameters left open: the word names it alone.
    ASSERT_EQ(::chmod(QFile::encodeName(parametres).constData(), 0750), 0);
    const ChoixDossierDonnees parametresSeuls = Choisir();
    EXPECT_TRUE(parametresSeuls.avisDroits.contains(QDir::toNativeSeparators(parametres)));
    EXPECT_FALSE(parametresSeuls.avisDroits.contains(QDir::toNativeSeparators(utilisateur) +
                                                     QLatin1Char(',')));
    EXPECT_EQ(ModeDe(parametres), 0700);

    QTemporaryDir portable;
    const QString bin = portable.filePath(QStringLiteral("bin"));
    Ecrire(bin + QStringLiteral("/vistrelle"), "programme");
    Ecrire(bin + QStringLiteral("/Parameters/listeEleves.lel"), "Ana\r\n");
    for (const QString& dossier : {bin, bin + QStringLiteral("/Parameters")})
        ASSERT_EQ(::chmod(QFile::encodeName(dossier).constData(), 0755), 0);
    const ChoixDossierDonnees copie = ChoisirDossierDonnees(
        bin + QStringLiteral("/vistrelle"), Chemin("usr/share/vistrelle"), utilisateur);
    EXPECT_FALSE(copie.dossierUtilisateur);
    EXPECT_TRUE(copie.avisDroits.isEmpty());
    EXPECT_EQ(ModeDe(bin), 0755);
    EXPECT_EQ(ModeDe(bin + QStringLiteral("/Parameters")), 0700);
}
#endif
