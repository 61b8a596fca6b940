// The whole-file writer: a file is replaced whole, or left as it was with a message naming it.
#include "core/commun/fichier_atomique.h"
#include "fichiers_test.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

TEST(FichierAtomique, LeNouveauContenuRemplaceToutLAncien) {
    struct Cas {
        const char* nom;
        std::optional<QByteArray> ancien; // none: no file yet
        QByteArray nouveau;
    };
    const Cas cas[] = {
        {"nouveau fichier", std::nullopt, "Ana\t\t\t\t\t0\t0\t2\t0\t0\t0\r\n"},
        {"plus court que l'ancien", QByteArray(100'000, 'a'), "court\r\n"},
        {"plus long que l'ancien", QByteArray("x"), QByteArray(300'000, 'b')},
        {"vide", QByteArray("ancien"), QByteArray()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("listeEleves.lel"));
        // A second name of the old file, in another folder: the new file takes the name rather
        // than being written over the old one, so the old bytes stay whole under that name.
        const QString ailleurs = dossier.filePath(QStringLiteral("ailleurs"));
        ASSERT_TRUE(QDir().mkdir(ailleurs));
        const QString autreNom = ailleurs + QStringLiteral("/ancien.lel");
        if (c.ancien) {
            EcrireOctets(chemin, *c.ancien);
#ifdef Q_OS_UNIX
            ASSERT_EQ(::link(QFile::encodeName(chemin).constData(),
                             QFile::encodeName(autreNom).constData()),
                      0);
#endif
        }
        const Resultat r = EcrireFichierEntier(c.nouveau, chemin);
        ASSERT_TRUE(r) << r.message.toStdString();
        EXPECT_TRUE(r.message.isEmpty());
        EXPECT_EQ(LireOctets(chemin), c.nouveau);
        if (QFileInfo::exists(autreNom)) {
            EXPECT_EQ(LireOctets(autreNom), *c.ancien);
        }
        // No temporary file left beside it.
        EXPECT_EQ(ListerDossier(dossier.path()),
                  (QStringList{QStringLiteral("ailleurs"), QStringLiteral("listeEleves.lel")}));
    }
}

TEST(FichierAtomique, CheminImpossibleSignaleSansRienCreer) {
    QTemporaryDir dossier;
    // A file stands where a folder is expected; a folder stands under the file's name.
    const QString fichierBloquant = dossier.filePath(QStringLiteral("bloque"));
    EcrireOctets(fichierBloquant, "x");
    const QString dossierBloquant = dossier.filePath(QStringLiteral("pris.bmp"));
    ASSERT_TRUE(QDir().mkdir(dossierBloquant));
    const QStringList avant = ListerDossier(dossier.path());

    const QString chemins[] = {
        dossier.filePath(QStringLiteral("absent/image.bmp")), // missing folders are not created
        fichierBloquant + QStringLiteral("/image.bmp"),
        dossierBloquant,
    };
    for (const QString& chemin : chemins) {
        SCOPED_TRACE(chemin.toStdString());
        const Resultat r = EcrireFichierEntier("octets", chemin);
        EXPECT_FALSE(r);
        EXPECT_EQ(r.message, QStringLiteral("Impossible de créer le fichier %1").arg(chemin));
        EXPECT_EQ(ListerDossier(dossier.path()), avant);
        EXPECT_EQ(LireOctets(fichierBloquant), QByteArray("x"));
        EXPECT_TRUE(QFileInfo(dossierBloquant).isDir());
        EXPECT_TRUE(ListerDossier(dossierBloquant).isEmpty());
    }
}

TEST(FichierAtomique, DossierOuFichierEnLectureSeuleLaisseLAncienFichier) {
    const QFileDevice::Permissions lectureSeule = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                  QFileDevice::ReadUser | QFileDevice::ExeUser;
    const QFileDevice::Permissions ouvert =
        lectureSeule | QFileDevice::WriteOwner | QFileDevice::WriteUser;
    struct Cas {
        const char* nom;
        bool dossierProtege; // else the file itself is read-only
    };
    const Cas cas[] = {{"dossier en lecture seule", true}, {"fichier en lecture seule", false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir racine;
        const QString dossier = racine.filePath(QStringLiteral("Parameters"));
        ASSERT_TRUE(QDir().mkdir(dossier));
        const QString chemin = dossier + QStringLiteral("/listeEleves.lel");
        EcrireOctets(chemin, "ancien");
        const QString protege = c.dossierProtege ? dossier : chemin;
        ASSERT_TRUE(QFile::setPermissions(protege, lectureSeule));
        if (QFileInfo(protege).isWritable()) {
            // An administrator's account writes whatever the permissions say.
            QFile::setPermissions(protege, ouvert);
            GTEST_SKIP() << "les droits d'accès ne s'appliquent pas à ce compte";
        }

        const Resultat r = EcrireFichierEntier("nouveau", chemin);
        EXPECT_FALSE(r);
        EXPECT_TRUE(r.message.contains(chemin)) << r.message.toStdString();
        EXPECT_EQ(LireOctets(chemin), QByteArray("ancien"));
        EXPECT_EQ(ListerDossier(dossier), QStringList{QStringLiteral("listeEleves.lel")});
        QFile::setPermissions(protege, ouvert);
    }
}

// The streaming form: the pieces make the file; a failure of the writer leaves the old file,
// with the writer's own message when it has one.
TEST(FichierAtomique, EcritureEnFluxEntiereOuRien) {
    struct Cas {
        const char* nom;
        bool reussit;
        QString message; // of the piece writer
        QString attendu; // %1: the path
    };
    const Cas cas[] = {
        {"trois morceaux", true, {}, {}},
        {"échec avec message", false, QStringLiteral("Impossible d'encoder"),
         QStringLiteral("Impossible d'encoder")},
        {"échec sans message", false, {}, QStringLiteral("Impossible d'écrire le fichier %1")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("image.bmp"));
        EcrireOctets(chemin, "ancien");
        const Resultat r = EcrireFichierEnFlux(chemin, [&](QIODevice& fichier) {
            for (const QByteArray& morceau :
                 {QByteArray("BM"), QByteArray(70'000, 'x'), QByteArray("fin")})
                EXPECT_EQ(fichier.write(morceau), morceau.size());
            return Resultat{.ok = c.reussit, .message = c.message};
        });
        EXPECT_EQ(r.ok, c.reussit);
        EXPECT_EQ(r.message,
                  c.attendu.contains(QLatin1String("%1")) ? c.attendu.arg(chemin) : c.attendu);
        EXPECT_EQ(LireOctets(chemin),
                  c.reussit ? QByteArray("BM") + QByteArray(70'000, 'x') + "fin" : "ancien");
        EXPECT_EQ(ListerDossier(dossier.path()), QStringList{QStringLiteral("image.bmp")});
    }

    QTemporaryDir dossier;
    const QString absent = dossier.filePath(QStringLiteral("absent/image.bmp"));
    bool appele = false;
    const Resultat r = EcrireFichierEnFlux(absent, [&](QIODevice&) {
        appele = true;
        return Resultat{};
    });
    EXPECT_FALSE(r);
    EXPECT_EQ(r.message, QStringLiteral("Impossible de créer le fichier %1").arg(absent));
    EXPECT_FALSE(appele);
}

#ifdef Q_OS_UNIX
namespace {
// The id of a process that has ended: no process runs under it (until the system reuses it).
qint64 ProcessusTermine() {
    const pid_t enfant = ::fork();
    if (enfant == 0)
        ::_exit(0);
    int etat = 0;
    ::waitpid(enfant, &etat, 0);
    return enfant;
}
} // namespace

// A write killed half-way leaves the old file whole and a temporary file that the next start
// recognises by its name and removes; nothing else in the folder is taken for one.
TEST(FichierAtomique, LeTemporaireDUneEcritureTueeEstRetireEnsuite) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("listeEleves.lel"));
    EcrireOctets(chemin, "ancien");
    EXPECT_EXIT(
        {
            (void)EcrireFichierEnFlux(chemin, [](QIODevice& fichier) {
                fichier.write(QByteArray(70'000, 'n'));
                static_cast<QFile&>(fichier).flush();
                ::raise(SIGKILL);
                return Resultat{};
            });
        },
        ::testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(LireOctets(chemin), QByteArray("ancien"));
    const QStringList apres = ListerDossier(dossier.path());
    ASSERT_EQ(apres.size(), 2) << apres.join(QLatin1Char(' ')).toStdString();
    const QString reste = apres.at(1);
    EXPECT_TRUE(reste.startsWith(QStringLiteral("listeEleves.lel.vistrelle-")))
        << reste.toStdString();

    // Beside it, files that are not provably such leftovers.
    const QString vivant = QStringLiteral("a.jop.vistrelle-%1-Ab12Cd.tmp").arg(::getpid());
    const QString mort = QStringLiteral("b.jop.vistrelle-%1-Ab12Cd.tmp").arg(ProcessusTermine());
    const QString gardes[] = {
        vivant,                                       // a write still going on
        QStringLiteral("listeEleves.lel.Ab12Cd"),     // a name other programs make too
        QStringLiteral("c.jop.vistrelle-12-abc.tmp"), // not the full form
        QStringLiteral("d.jop.vistrelle-0-Ab12Cd.tmp"),
        QStringLiteral("notes.tmp"),
    };
    for (const QString& nom : gardes)
        EcrireOctets(dossier.filePath(nom), "x");
    EcrireOctets(dossier.filePath(mort), "x");
    // A folder and a link in the same form are not files this program writes.
    const QString dossierMort =
        QStringLiteral("e.jop.vistrelle-%1-Ab12Cd.tmp").arg(ProcessusTermine());
    ASSERT_TRUE(QDir(dossier.path()).mkdir(dossierMort));
    const QString lienMort =
        QStringLiteral("f.jop.vistrelle-%1-Ab12Cd.tmp").arg(ProcessusTermine());
    ASSERT_TRUE(QFile::link(chemin, dossier.filePath(lienMort)));

    EXPECT_EQ(RetirerTemporairesAbandonnes(dossier.path()), (QStringList{mort, reste}));
    QStringList attendu{QStringLiteral("listeEleves.lel"), dossierMort, lienMort};
    for (const QString& nom : gardes)
        attendu << nom;
    attendu.sort();
    EXPECT_EQ(ListerDossier(dossier.path()), attendu);
    EXPECT_EQ(LireOctets(chemin), QByteArray("ancien"));
    EXPECT_TRUE(RetirerTemporairesAbandonnes(dossier.filePath(QStringLiteral("absent"))).isEmpty());
}

// A link is written through: the file it points to gets the new bytes and keeps its
// permissions, and the link stays a link.
TEST(FichierAtomique, UnLienEstSuiviEtLesDroitsGardes) {
    QTemporaryDir dossier;
    const QString vrai = dossier.filePath(QStringLiteral("vrai.jop"));
    const QString lien = dossier.filePath(QStringLiteral("lien.jop"));
    EcrireOctets(vrai, "ancien");
    ASSERT_EQ(::chmod(QFile::encodeName(vrai).constData(), 0640), 0);
    ASSERT_TRUE(QFile::link(vrai, lien));
    ASSERT_TRUE(EcrireFichierEntier("nouveau", lien));
    EXPECT_TRUE(QFileInfo(lien).isSymLink());
    EXPECT_EQ(LireOctets(vrai), QByteArray("nouveau"));
    struct stat etat {};
    ASSERT_EQ(::stat(QFile::encodeName(vrai).constData(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 07777, 0640u);
    EXPECT_EQ(ListerDossier(dossier.path()),
              (QStringList{QStringLiteral("lien.jop"), QStringLiteral("vrai.jop")}));
}

// The private form: the file is 0600 whatever the umask and whatever the mode of the file it
// replaces, and another account cannot read it.
TEST(FichierAtomique, UnFichierPriveNEstLisibleQueParSonProprietaire) {
    struct Cas {
        const char* nom;
        mode_t masque;
        int ancienMode; // -1: no file yet
        bool enFlux;
    };
    const Cas cas[] = {
        {"nouveau, umask 022", 022, -1, false},
        {"nouveau, umask 000", 0, -1, true},
        {"remplace un fichier 0644, umask 022", 022, 0644, true},
        {"remplace un fichier 0666, umask 000", 0, 0666, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const UmaskTemporaire umask(c.masque);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("listeEleves.acces"));
        if (c.ancienMode >= 0) {
            EcrireOctets(chemin, "ancien");
            ASSERT_EQ(::chmod(QFile::encodeName(chemin).constData(), c.ancienMode), 0);
        }
        const Resultat r = c.enFlux ? EcrireFichierPriveEnFlux(chemin,
                                                               [](QIODevice& fichier) {
                                                                   fichier.write("[Ana]\r\n");
                                                                   return Resultat{};
                                                               })
                                    : EcrireFichierPrive("[Ana]\r\n", chemin);
        ASSERT_TRUE(r) << r.message.toStdString();
        EXPECT_EQ(LireOctets(chemin), QByteArray("[Ana]\r\n"));
        EXPECT_EQ(ModeDe(chemin), 0600);
        EXPECT_EQ(ListerDossier(dossier.path()), QStringList{QStringLiteral("listeEleves.acces")});
        if (PeutEssayerAutreCompte()) {
            // The folders are open to all, and a file of the public form beside it is read:
            // only the file's own mode keeps the other account out.
            ASSERT_TRUE(OuvrirDossiersAuxAutres(dossier.path()));
            const QString temoin = dossier.filePath(QStringLiteral("image.bmp"));
            ASSERT_TRUE(EcrireFichierEntier("BM", temoin));
            EXPECT_TRUE(LisibleParAutreCompte(temoin));
            EXPECT_FALSE(LisibleParAutreCompte(chemin));
        }
    }
}

// A link at the path of a private file is refused, whatever it leads to: nothing is written,
// created or chmodded there nor beside it, and the link stays.
TEST(FichierAtomique, UnFichierPriveNEstJamaisEcritATraversUnLien) {
    struct Cas {
        const char* nom;
        bool cibleExiste;
        bool cibleDossier;
    };
    const Cas cas[] = {
        {"lien vers le fichier d'un autre", true, false},
        {"lien qui ne mène nulle part", false, false},
        {"lien vers un dossier", true, true},
    };
    for (const Cas& c : cas) {
        for (const bool enFlux : {false, true}) {
            SCOPED_TRACE(std::string(c.nom) + (enFlux ? ", en flux" : ""));
            QTemporaryDir dossier;
            QTemporaryDir autre; // another account's folder, or a folder open to all
            const QString cible = autre.filePath(c.cibleDossier ? QStringLiteral("dossier")
                                                                : QStringLiteral("notes.txt"));
            if (c.cibleExiste && c.cibleDossier)
                ASSERT_TRUE(QDir().mkdir(cible));
            else if (c.cibleExiste) {
                EcrireOctets(cible, "");
                ASSERT_EQ(::chmod(QFile::encodeName(cible).constData(), 0644), 0);
            }
            const QString chemin = dossier.filePath(QStringLiteral("listeEleves.lel"));
            ASSERT_TRUE(QFile::link(cible, chemin));
            const QStringList autreAvant = ListerDossier(autre.path());
            const int modeAvant = ModeDe(cible);

            bool appele = false;
            const Resultat r = enFlux ? EcrireFichierPriveEnFlux(chemin,
                                                                 [&](QIODevice& fichier) {
                                                                     appele = true;
                                                                     fichier.write("Ana\r\n");
                                                                     return Resultat{};
                                                                 })
                                      : EcrireFichierPrive("Ana\r\n", chemin);
            EXPECT_FALSE(r);
            EXPECT_FALSE(appele);
            EXPECT_EQ(r.message, MessageLienRefuse(chemin));
            EXPECT_TRUE(r.message.contains(QStringLiteral("est un lien symbolique")));
            EXPECT_TRUE(r.message.contains(chemin));
            EXPECT_TRUE(QFileInfo(chemin).isSymLink());
            EXPECT_EQ(ListerDossier(dossier.path()),
                      QStringList{QStringLiteral("listeEleves.lel")});
            EXPECT_EQ(ListerDossier(autre.path()), autreAvant);
            EXPECT_EQ(ModeDe(cible), modeAvant);
            if (c.cibleExiste && !c.cibleDossier) {
                EXPECT_TRUE(LireOctets(cible).isEmpty());
            }
            if (c.cibleDossier) {
                EXPECT_TRUE(ListerDossier(cible).isEmpty());
            }
        }
    }
}

// Reading without following a link: a link at the path is not opened, a file is.
TEST(FichierAtomique, LectureSansSuivreUnLien) {
    QTemporaryDir dossier;
    const QString vrai = dossier.filePath(QStringLiteral("vrai.lel"));
    const QString lien = dossier.filePath(QStringLiteral("lien.lel"));
    EcrireOctets(vrai, "Ana\r\n");
    ASSERT_TRUE(QFile::link(vrai, lien));
    QFile lu;
    ASSERT_TRUE(OuvrirSansSuivreLien(lu, vrai));
    EXPECT_EQ(lu.readAll(), QByteArray("Ana\r\n"));
    QFile parLien;
    EXPECT_FALSE(OuvrirSansSuivreLien(parLien, lien));
    EXPECT_FALSE(parLien.isOpen());
    QFile unDossier;
    EXPECT_FALSE(OuvrirSansSuivreLien(unDossier, dossier.path()));
    EXPECT_TRUE(EstLienSymbolique(lien));
    EXPECT_FALSE(EstLienSymbolique(vrai));
    EXPECT_FALSE(EstLienSymbolique(dossier.filePath(QStringLiteral("absent"))));
}

// A new private folder is 0700 whatever the umask, its parents keep the usual mode, and a
// folder already there is restricted only when asked, once, never through a link.
TEST(FichierAtomique, DossierPriveCreeEnModeProprietaire) {
    const UmaskTemporaire umask(022);
    QTemporaryDir racine;
    const QString dossier = racine.filePath(QStringLiteral("Vistrelle/Parameters"));
    ASSERT_TRUE(CreerDossierPrive(dossier));
    EXPECT_EQ(ModeDe(dossier), 0700);
    EXPECT_EQ(ModeDe(racine.filePath(QStringLiteral("Vistrelle"))), 0755);
    // A folder already there keeps its mode until it is restricted, once.
    const QString ouvert = racine.filePath(QStringLiteral("Pictures"));
    ASSERT_TRUE(QDir().mkdir(ouvert));
    ASSERT_TRUE(CreerDossierPrive(ouvert));
    EXPECT_EQ(ModeDe(ouvert), 0755);
    EXPECT_TRUE(RestreindreDossier(ouvert));
    EXPECT_EQ(ModeDe(ouvert), 0700);
    EXPECT_FALSE(RestreindreDossier(ouvert));
    // A link to a folder is not followed.
    const QString lien = racine.filePath(QStringLiteral("lien"));
    const QString cible = racine.filePath(QStringLiteral("cible"));
    ASSERT_TRUE(QDir().mkdir(cible));
    ASSERT_TRUE(QFile::link(cible, lien));
    EXPECT_FALSE(RestreindreDossier(lien));
    EXPECT_EQ(ModeDe(cible), 0755);
    // A file where the folder should be.
    EcrireOctets(racine.filePath(QStringLiteral("fichier")), "x");
    EXPECT_FALSE(CreerDossierPrive(racine.filePath(QStringLiteral("fichier"))));
}

// A process ending on a signal removes its own temporary files, whole or not, and nothing of
// another process's nor anything else in their form.
TEST(FichierAtomique, LesTemporairesDuProcessusRetiresASaFin) {
    QTemporaryDir dossier;
    const QString propre = QStringLiteral(".vistrelle-%1-").arg(::getpid());
    const QString retires[] = {QStringLiteral("serie.pdf") + propre + QStringLiteral("Ab12Cd.tmp"),
                               QStringLiteral("Vif7.jpg") + propre + QStringLiteral("z9Z9z9.tmp")};
    const QString gardes[] = {
        QStringLiteral("serie.pdf.vistrelle-1-Ab12Cd.tmp"), // another process
        QStringLiteral("serie.pdf.vistrelle-%1-Ab12Cd.tmp").arg(qint64(::getpid()) * 10 + 1),
        QStringLiteral("a") + propre + QStringLiteral("Ab12C.tmp"), // not the full form
        QStringLiteral("b") + propre + QStringLiteral("Ab1_Cd.tmp"),
        QStringLiteral("c") + propre + QStringLiteral("Ab12Cd.tmp.garde"),
        propre + QStringLiteral("Ab12Cd.tmp"), // no name before the mark
    };
    for (const QString& nom : retires)
        EcrireOctets(dossier.filePath(nom), "x");
    for (const QString& nom : gardes)
        EcrireOctets(dossier.filePath(nom), "x");
    const QString repertoire = QStringLiteral("d") + propre + QStringLiteral("Ab12Cd.tmp");
    ASSERT_TRUE(QDir(dossier.path()).mkdir(repertoire));
    const QString lien = QStringLiteral("e") + propre + QStringLiteral("Ab12Cd.tmp");
    ASSERT_TRUE(QFile::link(dossier.filePath(gardes[0]), dossier.filePath(lien)));

    EXPECT_EQ(RetirerTemporairesDuProcessus(QFile::encodeName(dossier.path())), 2);
    QStringList attendu{repertoire, lien};
    for (const QString& nom : gardes)
        attendu << nom;
    attendu.sort();
    EXPECT_EQ(ListerDossier(dossier.path()), attendu);
    EXPECT_EQ(RetirerTemporairesDuProcessus(QFile::encodeName(dossier.filePath("absent"))), 0);
}
#endif
