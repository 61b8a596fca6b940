// The pupils' files and links and modes: a link is never read as the list nor written through,
// and every file of the list is readable by its owner only.
#include "core/commun/fichier_atomique.h"
#include "core/fichiers/acces_eleves.h"
#include "core/fichiers/liste_eleves.h"
#include "fichiers_test.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
namespace {
// A line that does not convert: the list as read is kept as ".bak" at the next write.
const QByteArray listeAvecLigneIncorrecte = "Ana\r\nBob\t\t\t\t\tx\t0\t2\r\n";

QStringList Noms(const ListeEleves& liste) {
    QStringList noms;
    for (size_t i = 1; i < liste.tableEleves.size(); ++i)
        noms << liste.tableEleves[i].nom;
    return noms;
}
} // namespace

// In a folder two teachers share, one of them put a link in place of a file of the list: the
// file it leads to (another's notes, or a name in a folder open to all) is never read as pupils,
// nor filled, replaced or chmodded, and both the load and the write say which link to remove.
TEST(ListeEleves, UnLienALaPlaceDUnFichierDesElevesNEstNiLuNiRemplace) {
    struct Cas {
        const char* nom;
        const char* nomLien; // in the Parameters folder
        bool cibleExiste;
    };
    const Cas cas[] = {
        {"liste : lien vers les notes d'un autre", "listeEleves.lel", true},
        {"liste : lien vers rien dans un autre dossier", "listeEleves.lel", false},
        {"fichier d'accès : lien vers les notes d'un autre", "listeEleves.acces", true},
        {"fichier d'accès : lien vers rien", "listeEleves.acces", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir dossier;
        QTemporaryDir autre;
        const QString fichier = dossier.filePath(QStringLiteral("listeEleves.lel"));
        const QString lien = dossier.filePath(QString::fromUtf8(c.nomLien));
        if (lien != fichier)
            EcrireOctets(fichier, "Ana\r\n");
        const QString cible = autre.filePath(QStringLiteral("notes.txt"));
        if (c.cibleExiste) {
            EcrireOctets(cible, "Rendez-vous\r\n");
            ASSERT_EQ(::chmod(QFile::encodeName(cible).constData(), 0644), 0);
        }
        ASSERT_TRUE(QFile::link(cible, lien));
        const QStringList avant = ListerDossier(dossier.path());

        ListeEleves liste;
        const Resultat lu = ChargerEleves(liste, fichier);
        EXPECT_FALSE(lu.ok);
        EXPECT_EQ(lu.message, MessageLienRefuse(lien));
        EXPECT_TRUE(liste.fichierIllisible);
        EXPECT_TRUE(Noms(liste).isEmpty());
        EXPECT_EQ(liste.tableEleves.size(), 1u); // the unnamed entry the main window uses

        ASSERT_TRUE(AjouterEleve(liste, QStringLiteral("Zoé")).ok);
        liste.tableEleves[1].acces.mode = ModeAcces::deuxContacteurs;
        const Resultat ecrit = EnregistrerEleves(liste, fichier);
        EXPECT_FALSE(ecrit.ok);
        EXPECT_EQ(ecrit.message, MessageLienRefuse(lien));
        EXPECT_EQ(ListerDossier(dossier.path()), avant);
        EXPECT_TRUE(QFileInfo(lien).isSymLink());
        if (lien != fichier) {
            EXPECT_EQ(LireOctets(fichier), QByteArray("Ana\r\n"));
        }
        EXPECT_EQ(ListerDossier(autre.path()),
                  c.cibleExiste ? QStringList{QStringLiteral("notes.txt")} : QStringList{});
        if (c.cibleExiste) {
            EXPECT_EQ(LireOctets(cible), QByteArray("Rendez-vous\r\n"));
            EXPECT_EQ(ModeDe(cible), 0644);
        }
    }
}

// The copy of a list with lines left out is not written through a link either; the list stays.
TEST(ListeEleves, LaCopieBakNEstPasEcriteATraversUnLien) {
    QTemporaryDir dossier;
    QTemporaryDir autre;
    const QString fichier = dossier.filePath(QStringLiteral("listeEleves.lel"));
    const QString copie = fichier + QStringLiteral(".bak");
    const QString cible = autre.filePath(QStringLiteral("notes.txt"));
    EcrireOctets(fichier, listeAvecLigneIncorrecte);
    ASSERT_TRUE(QFile::link(cible, copie));
    ListeEleves liste;
    EXPECT_FALSE(ChargerEleves(liste, fichier).ok);
    const Resultat ecrit = EnregistrerEleves(liste, fichier);
    EXPECT_FALSE(ecrit.ok);
    EXPECT_EQ(ecrit.message, MessageLienRefuse(copie));
    EXPECT_EQ(LireOctets(fichier), listeAvecLigneIncorrecte);
    EXPECT_TRUE(ListerDossier(autre.path()).isEmpty());
}

// The list, its access file and its ".bak" copy are 0600 and the folder made for them 0700,
// whatever the umask and the mode of the file replaced; another account, free to enter the
// folders, reads none of them.
TEST(ListeEleves, LesFichiersDesElevesSontPrivesQuelQueSoitLUmask) {
    for (const mode_t masque : {mode_t{022}, mode_t{0}}) {
        SCOPED_TRACE(masque);
        const UmaskTemporaire umask(masque);
        QTemporaryDir racine;
        const QString parametres = racine.filePath(QStringLiteral("Parameters"));
        const QString fichier = parametres + QStringLiteral("/listeEleves.lel");
        ListeEleves liste;
        ASSERT_TRUE(ChargerEleves(liste, fichier).ok);
        ASSERT_TRUE(AjouterEleve(liste, QStringLiteral("Ana")).ok);
        liste.tableEleves[1].acces.mode = ModeAcces::regard;
        ASSERT_TRUE(EnregistrerEleves(liste, fichier).ok);
        EXPECT_EQ(ModeDe(parametres), 0700);
        // A list left by an older version, open to all, with a line left out.
        EcrireOctets(fichier, listeAvecLigneIncorrecte);
        ASSERT_EQ(::chmod(QFile::encodeName(fichier).constData(), 0644), 0);
        EXPECT_FALSE(ChargerEleves(liste, fichier).ok);
        ASSERT_TRUE(EnregistrerEleves(liste, fichier).ok);

        const QString fichiers[] = {fichier, FichierAcces(fichier),
                                    fichier + QStringLiteral(".bak")};
        for (const QString& chemin : fichiers) {
            SCOPED_TRACE(chemin.toStdString());
            EXPECT_EQ(ModeDe(chemin), 0600);
        }
        if (PeutEssayerAutreCompte()) {
            ASSERT_TRUE(OuvrirDossiersAuxAutres(parametres));
            const QString temoin = parametres + QStringLiteral("/temoin");
            EcrireOctets(temoin, "x");
            ASSERT_EQ(::chmod(QFile::encodeName(temoin).constData(), 0644), 0);
            EXPECT_TRUE(LisibleParAutreCompte(temoin));
            for (const QString& chemin : fichiers) {
                SCOPED_TRACE(chemin.toStdString());
                EXPECT_FALSE(LisibleParAutreCompte(chemin));
            }
        }
    }
}
#endif
