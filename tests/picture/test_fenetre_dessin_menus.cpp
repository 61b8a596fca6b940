// The drawing window's menu "Fichier" and its shortcuts, the recent pattern-and-colour files,
// the status line, and what keyboard and screen-reader users find on its controls.
#include "controles_test.h"
#include "controls/etiquette_elidee.h"
#include "controls/radio_group.h"
#include "core/atelier/atelier_images.h"
#include "core/commun/chemins.h"
#include "core/reglages/magasin_reglages.h"
#include "dialogues_factices.h"
#include "fenetres_test.h"
#include "fichiers_test.h"
#include "picture/aide_images.h"
#include "picture/fenetre_dessin.h"
#include "picture/imprimante.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The drawing window printing to PDF, with its recent files in a store held in memory, the
// folder opener counted, and the pictures folder in a temporary folder. Shown and active, so
// that its shortcuts work.
struct Banc {
    QTemporaryDir dossier;
    Chemins chemins = CalculerChemins(dossier.filePath(QStringLiteral("vistrelle")));
    MagasinReglagesMemoire& magasin;
    AtelierImages atelier{magasin};
    DialoguesFactices dialogues;
    Imprimante pdf{true};
    TForm2 fenetre{atelier, dialogues, chemins, pdf};
    QStringList dossiersOuverts;
    int aides = 0;

    explicit Banc(MagasinReglagesMemoire& magasinPartage)
        : magasin(magasinPartage) {
        QDir().mkpath(chemins.dossierParametres);
        atelier.reglages().CheminDesFichiers = dossier.filePath(QStringLiteral("images/"));
        fenetre.UtiliserOuvreurDossier([this](const QString& d) {
            dossiersOuverts << d;
            return true;
        });
        QObject::connect(&fenetre, &TForm2::aideDemandee, [this] { ++aides; });
        MontrerAvecZone(fenetre, *ChercherControle<QWidget>(fenetre, "Image1"), QSize(534, 600));
        fenetre.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    }

    QString images(const QString& nom) const { return atelier.reglages().CheminDesFichiers + nom; }
    QString parametres(const QString& nom) const {
        return QDir(chemins.dossierParametres).filePath(nom);
    }
    // The key pressed while a number field has the focus, as it usually has.
    void touche(const QKeySequence& raccourci) {
        QWidget* champ = ChercherControle<QWidget>(fenetre, "Edit5");
        champ->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), champ);
        const QKeyCombination c = raccourci[0];
        QTest::keyClick(champ, c.key(), c.keyboardModifiers());
    }
    QMenu* menuRecents() { return ChercherControle<QMenu>(fenetre, "Recents1"); }
    // The status line at the bottom of the window.
    QString LigneEtat() { return ChercherControle<QLabel>(fenetre, "LigneEtat")->text(); }
    QStringList entreesRecentes() {
        QStringList textes;
        for (QAction* a : menuRecents()->actions())
            textes << a->text();
        return textes;
    }
};

const QKeySequence ctrlO(Qt::CTRL | Qt::Key_O);
const QKeySequence ctrlS(Qt::CTRL | Qt::Key_S);
const QKeySequence ctrlMajS(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
const QKeySequence ctrlP(Qt::CTRL | Qt::Key_P);
const QKeySequence ctrlMajO(Qt::CTRL | Qt::SHIFT | Qt::Key_O);
const QKeySequence ctrlW(Qt::CTRL | Qt::Key_W);
const QKeySequence f1(Qt::Key_F1);

// The shipped pattern-and-colour file with over 100 colour sets.
const QString exemple =
    QDir::cleanPath(QStringLiteral(VISTRELLE_SOURCE_DIR "/data/Parameters/exemple.jop"));

} // namespace

// Every command of the menu, reached by its shortcut in a fresh window, does what its button
// does; the menu shows each command with that shortcut.
TEST(MenuFichier, ChaqueCommandeParSonRaccourci) {
    struct Cas {
        const char* commande; // the menu's text, accelerator left out
        QKeySequence raccourci;
        std::function<void(Banc&)> preparer;
        std::function<void(Banc&)> verifier;
    };
    const Cas cas[] = {
        {"Ouvrir des motifs et couleurs…", ctrlO,
         [](Banc& b) { b.dialogues.reponsesFichier.push_back(exemple); },
         [](Banc& b) {
             // The warning of "Charger motifs et couleurs", its open dialog, the file read.
             ASSERT_EQ(b.dialogues.messages.size(), 1u);
             EXPECT_EQ(b.dialogues.messages[0].genre, QStringLiteral("information"));
             ASSERT_EQ(b.dialogues.fichiersDemandes.size(), 1u);
             EXPECT_EQ(b.dialogues.fichiersDemandes[0].titre,
                       QStringLiteral("Lecture des motifs et des couleurs"));
             EXPECT_GT(b.atelier.memoire().nombreCouleursMemorisees(), 100);
             EXPECT_EQ(b.LigneEtat(), QStringLiteral("Motifs et couleurs chargés : ") +
                                          QDir::toNativeSeparators(exemple));
             EXPECT_EQ(b.fenetre.FichiersRecents(), QStringList{exemple});
         }},
        {"Enregistrer l'image", ctrlS, [](Banc&) {},
         [](Banc& b) {
             EXPECT_TRUE(QFileInfo(b.images(QStringLiteral("NetB1.jpg"))).isFile());
             EXPECT_EQ(b.LigneEtat(),
                       QStringLiteral("Image enregistrée : ") +
                           QDir::toNativeSeparators(b.images(QStringLiteral("NetB1.jpg"))));
         }},
        {"Sauver motifs et couleurs…", ctrlMajS,
         [](Banc& b) { b.dialogues.reponsesFichier.push_back(b.parametres("essai")); },
         [](Banc& b) {
             const QString ecrit = b.parametres(QStringLiteral("essai.jop"));
             EXPECT_TRUE(QFileInfo(ecrit).isFile());
             EXPECT_EQ(b.LigneEtat(), QStringLiteral("Motifs et couleurs enregistrés : ") +
                                          QDir::toNativeSeparators(ecrit));
             EXPECT_EQ(b.fenetre.FichiersRecents(), QStringList{ecrit});
         }},
        {"Imprimer…", ctrlP,
         [](Banc& b) {
             // The first press shows print preview, whose page sets the scale; the second
             // prints from it (here to a PDF file) and leaves it.
             b.touche(ctrlP);
             EXPECT_TRUE(b.atelier.description().apercuImpression);
             EXPECT_TRUE(ChercherControle<QWidget>(b.fenetre, "Button7")->isVisible());
             QDir().mkpath(b.images(QString()));
             b.dialogues.reponsesFichier.push_back(b.images("page"));
         },
         [](Banc& b) {
             EXPECT_FALSE(b.atelier.description().apercuImpression);
             const QString ecrit = b.images(QStringLiteral("page.pdf"));
             EXPECT_TRUE(LireOctets(ecrit).startsWith("%PDF"));
             EXPECT_EQ(b.LigneEtat(), QStringLiteral("Page enregistrée en PDF : ") +
                                          QDir::toNativeSeparators(ecrit));
         }},
        {"Ouvrir le dossier des images", ctrlMajO, [](Banc&) {},
         [](Banc& b) {
             // A folder that no save has made yet is made, then shown.
             EXPECT_EQ(b.dossiersOuverts, QStringList{b.images(QString())});
             EXPECT_TRUE(QFileInfo(b.images(QString())).isDir());
         }},
        {"Fermer", ctrlW, [](Banc&) {},
         [](Banc& b) {
             EXPECT_FALSE(b.fenetre.isVisible());
         }},
        {"Aide rapide", f1, [](Banc&) {},
         [](Banc& b) {
             EXPECT_EQ(b.aides, 1);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.commande);
        MagasinReglagesMemoire magasin;
        Banc banc(magasin);
        QAction* action = nullptr;
        for (QAction* a : banc.fenetre.findChildren<QAction*>())
            if (QString(a->text()).remove(QLatin1Char('&')) == QString::fromUtf8(c.commande))
                action = a;
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->shortcut(), c.raccourci);
        c.preparer(banc);
        banc.touche(c.raccourci);
        c.verifier(banc);
        EXPECT_TRUE(banc.dialogues.reponsesFichier.empty());
        // Nothing else happened: no other command ran by the same key.
        EXPECT_EQ(banc.dossiersOuverts.isEmpty(), c.raccourci != ctrlMajO);
        EXPECT_EQ(banc.aides, c.raccourci == f1 ? 1 : 0);
        EXPECT_EQ(banc.fenetre.isVisible(), c.raccourci != ctrlW);
    }
}

// In print preview the save button is hidden, and its shortcut saves nothing either.
TEST(MenuFichier, EnApercuImpressionCtrlSNEnregistrePas) {
    MagasinReglagesMemoire magasin;
    Banc banc(magasin);
    QTest::mouseClick(ChercherControle<QPushButton>(banc.fenetre, "Button4"), Qt::LeftButton);
    ASSERT_TRUE(banc.atelier.description().apercuImpression);
    banc.touche(ctrlS);
    EXPECT_FALSE(QFileInfo::exists(banc.images(QStringLiteral("NetB1.jpg"))));
    EXPECT_EQ(banc.atelier.reglages().numeroNetB, 0);
    // Out of the preview it saves again.
    QTest::mouseClick(ChercherControle<QPushButton>(banc.fenetre, "Button11"), Qt::LeftButton);
    banc.touche(ctrlS);
    EXPECT_TRUE(QFileInfo::exists(banc.images(QStringLiteral("NetB1.jpg"))));
}

// The menu titles carry their accelerators.
TEST(MenuFichier, TitresAvecAccelerateurs) {
    MagasinReglagesMemoire magasin;
    Banc banc(magasin);
    QStringList titres;
    for (QAction* a : banc.fenetre.findChild<QMenuBar*>()->actions())
        titres << a->text();
    EXPECT_EQ(titres, (QStringList{"&Fichier", "&Paramètres", "&Aide"}));
}

// Saved and opened files go first in the list, at most 8, each once; a file that has gone is
// taken out when chosen, with a word on the status line; the list outlives the window.
TEST(FichiersRecents, OrdreLimiteAbsentEtNouvelleFenetre) {
    MagasinReglagesMemoire magasin;
    QStringList ecrits;
    {
        Banc banc(magasin);
        EXPECT_EQ(banc.entreesRecentes(), QStringList{QStringLiteral("Aucun fichier récent")});
        banc.touche(ctrlS); // a pattern and a colour set in the memory, so the files hold them
        for (int i = 1; i <= 9; ++i) {
            const QString nom = banc.parametres(QStringLiteral("f%1").arg(i));
            banc.dialogues.reponsesFichier.push_back(nom);
            banc.touche(ctrlMajS);
            ecrits << nom + QStringLiteral(".jop");
        }
        EXPECT_EQ(banc.fenetre.FichiersRecents(),
                  (QStringList{ecrits[8], ecrits[7], ecrits[6], ecrits[5], ecrits[4], ecrits[3],
                               ecrits[2], ecrits[1]}));
        EXPECT_EQ(banc.entreesRecentes().first(), QStringLiteral("&1 f9.jop"));
        EXPECT_EQ(banc.entreesRecentes().last(), QStringLiteral("&8 f2.jop"));

        // Opening f4 from the list: the warning, no dialog, the file read, and f4 first.
        QAction* f4 = banc.menuRecents()->actions().at(5);
        ASSERT_EQ(f4->data().toString(), ecrits[3]);
        f4->trigger();
        ASSERT_EQ(banc.dialogues.messages.size(), 1u);
        EXPECT_EQ(banc.dialogues.messages[0].genre, QStringLiteral("information"));
        banc.dialogues.prendreMessages();
        EXPECT_EQ(banc.dialogues.fichiersDemandes.size(), 9u);
        EXPECT_EQ(banc.LigneEtat(), QStringLiteral("Motifs et couleurs chargés : ") +
                                        QDir::toNativeSeparators(ecrits[3]));
        EXPECT_EQ(banc.fenetre.FichiersRecents().first(), ecrits[3]);
        EXPECT_EQ(banc.fenetre.FichiersRecents().size(), 8);

        // f6 has gone: choosing it asks nothing, says so, and takes it out.
        ASSERT_TRUE(QFile::remove(ecrits[5]));
        QAction* f6 = nullptr;
        for (QAction* a : banc.menuRecents()->actions())
            if (a->data().toString() == ecrits[5])
                f6 = a;
        ASSERT_NE(f6, nullptr);
        f6->trigger();
        EXPECT_TRUE(banc.dialogues.messages.empty());
        EXPECT_EQ(banc.LigneEtat(),
                  QStringLiteral("Fichier introuvable, retiré des fichiers récents : ") +
                      QDir::toNativeSeparators(ecrits[5]));
        EXPECT_FALSE(banc.fenetre.FichiersRecents().contains(ecrits[5]));
        EXPECT_EQ(banc.entreesRecentes().size(), 7);
    }
    // A new window finds the same list in the store.
    Banc suivant(magasin);
    const QStringList attendus{ecrits[3], ecrits[8], ecrits[7], ecrits[6],
                               ecrits[4], ecrits[2], ecrits[1]};
    EXPECT_EQ(suivant.fenetre.FichiersRecents(), attendus);
    QStringList donnees;
    for (QAction* a : suivant.menuRecents()->actions())
        donnees << a->data().toString();
    EXPECT_EQ(donnees, attendus);
}

// A name holding "&" is shown as it is, not as an accelerator.
TEST(FichiersRecents, EsperluetteAffichee) {
    MagasinReglagesMemoire magasin;
    Banc banc(magasin);
    banc.dialogues.reponsesFichier.push_back(banc.parametres(QStringLiteral("a&b")));
    banc.touche(ctrlMajS);
    EXPECT_EQ(banc.entreesRecentes(), QStringList{QStringLiteral("&1 a&&b.jop")});
}

// A file that cannot be read is not added: its message says why.
TEST(FichiersRecents, UnFichierIllisibleNEstPasAjoute) {
    MagasinReglagesMemoire magasin;
    Banc banc(magasin);
    const QString vide = banc.parametres(QStringLiteral("vide.jop"));
    EcrireOctets(vide, QByteArray());
    banc.dialogues.reponsesFichier.push_back(vide);
    banc.touche(ctrlO);
    EXPECT_EQ(banc.dialogues.messages.size(), 2u); // the warning, then the file's own message
    EXPECT_TRUE(banc.fenetre.FichiersRecents().isEmpty());
    EXPECT_TRUE(banc.LigneEtat().isEmpty());
}

// A folder that cannot be shown is said on the status line.
TEST(MenuFichier, DossierQuiNeSOuvrePas) {
    MagasinReglagesMemoire magasin;
    Banc banc(magasin);
    banc.fenetre.UtiliserOuvreurDossier([](const QString&) { return false; });
    banc.touche(ctrlMajO);
    EXPECT_EQ(banc.LigneEtat(), QStringLiteral("Impossible d'ouvrir le dossier des images : ") +
                                    QDir::toNativeSeparators(banc.images(QString())));
}

// The status line is a line of the window, read as such by screen readers.
TEST(LigneEtat, EnBasDeLaFenetre) {
    MagasinReglagesMemoire magasin;
    Banc banc(magasin);
    auto* barre = ChercherControle<QStatusBar>(banc.fenetre, "StatusBar1");
    EXPECT_EQ(barre->accessibleName(), QStringLiteral("Ligne d'état"));
    EXPECT_TRUE(barre->isVisible());
    EXPECT_GE(barre->geometry().top(),
              ChercherControle<QWidget>(banc.fenetre, "Image1")->geometry().bottom());
}

// A long path is cut in its middle, in the status line and in "Chemin :", so the start and
// the file name stay in sight within the label's width, at any width of the window; the whole
// text is the tooltip and what a screen reader reads.
TEST(LigneEtat, UnLongCheminEstCoupeAuMilieu) {
    MagasinReglagesMemoire magasin;
    Banc banc(magasin);
    QString dossier = banc.dossier.path();
    for (int i = 0; i < 6; ++i)
        dossier += QStringLiteral("/les images de la classe de Madame Dupont");
    banc.atelier.reglages().CheminDesFichiers = dossier + QLatin1Char('/');
    banc.touche(ctrlS);
    const QString image = QDir::toNativeSeparators(banc.images(QStringLiteral("NetB1.jpg")));
    ASSERT_TRUE(QFileInfo(image).isFile());

    const auto verifier = [](EtiquetteElidee* etiquette, const QString& complet,
                             const QString& debut, const QString& fin) {
        const std::string nom = etiquette->objectName().toStdString();
        EXPECT_EQ(etiquette->text(), complet) << nom;
        const QString affiche = etiquette->TexteAffiche();
        EXPECT_NE(affiche, complet) << nom;
        EXPECT_TRUE(affiche.startsWith(debut)) << nom << ": " << affiche.toStdString();
        EXPECT_TRUE(affiche.endsWith(fin)) << nom << ": " << affiche.toStdString();
        EXPECT_TRUE(affiche.contains(QChar(0x2026))) << nom << ": " << affiche.toStdString();
        EXPECT_LE(etiquette->fontMetrics().horizontalAdvance(affiche),
                  etiquette->contentsRect().width())
            << nom;
        EXPECT_EQ(etiquette->toolTip(), complet) << nom;
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(etiquette);
        ASSERT_NE(accessible, nullptr) << nom;
        EXPECT_EQ(accessible->text(QAccessible::Description), complet) << nom;
    };
    auto* ligne = ChercherControle<EtiquetteElidee>(banc.fenetre, "LigneEtat");
    auto* chemin = ChercherControle<EtiquetteElidee>(banc.fenetre, "Label7");
    verifier(ligne, QStringLiteral("Image enregistrée : ") + image,
             QStringLiteral("Image enregistrée : "), QStringLiteral("NetB1.jpg"));
    verifier(chemin, QStringLiteral("Chemin : ") + dossier + QLatin1Char('/'),
             QStringLiteral("Chemin : "), QStringLiteral("Dupont/"));
    EXPECT_EQ(ligne->accessibleName(), QStringLiteral("Ligne d'état"));

    // Narrower, then wide enough for the whole line.
    const QString large = ligne->TexteAffiche();
    banc.fenetre.resize(banc.fenetre.width() - 200, banc.fenetre.height());
    QApplication::processEvents();
    EXPECT_LT(ligne->TexteAffiche().size(), large.size());
    EXPECT_TRUE(ligne->TexteAffiche().endsWith(QStringLiteral("NetB1.jpg")));
    EXPECT_LE(ligne->fontMetrics().horizontalAdvance(ligne->TexteAffiche()),
              ligne->contentsRect().width());
    banc.fenetre.resize(banc.fenetre.width() + 200 +
                            ligne->fontMetrics().horizontalAdvance(ligne->text()),
                        banc.fenetre.height());
    QApplication::processEvents();
    EXPECT_EQ(ligne->TexteAffiche(), ligne->text());
}

// Every control has a tooltip and a name of its own, and no accelerator is used twice.
TEST(Controles, RienNeManque) {
    MagasinReglagesMemoire magasin;
    Banc banc(magasin);
    const QStringList defauts = DefautsDesControles(banc.fenetre);
    EXPECT_TRUE(defauts.isEmpty()) << defauts.join(u'\n').toStdString();
    // After the prefixes are refilled from the settings too.
    banc.fenetre.AfficherPrefixes();
    const QStringList apres = DefautsDesControles(banc.fenetre);
    EXPECT_TRUE(apres.isEmpty()) << apres.join(u'\n').toStdString();

    TForm5 aide;
    aide.show();
    const QStringList defautsAide = DefautsDesControles(aide);
    EXPECT_TRUE(defautsAide.isEmpty()) << defautsAide.join(u'\n').toStdString();
}

// Tab goes through the controls in reading order: the letter before its font button, the
// prefix group before the save button, the quality field before the reset button.
TEST(Controles, OrdreDeTabulation) {
    MagasinReglagesMemoire magasin;
    Banc banc(magasin);
    banc.fenetre.AppliquerTypeDessin();
    QStringList ordre;
    QWidget* w = &banc.fenetre;
    for (int i = 0; i < 500; ++i) {
        w = w->nextInFocusChain();
        if (w == &banc.fenetre)
            break;
        if (!w->isVisibleTo(&banc.fenetre) || (w->focusPolicy() & Qt::TabFocus) == 0)
            continue;
        if (const auto* item = qobject_cast<QRadioButton*>(w))
            ordre << w->parentWidget()->objectName() + QLatin1Char('/') + item->text();
        else
            ordre << w->objectName();
    }
    const auto avant = [&ordre](const QString& a, const QString& b) {
        EXPECT_GE(ordre.indexOf(a), 0) << a.toStdString();
        EXPECT_LT(ordre.indexOf(a), ordre.indexOf(b))
            << a.toStdString() << " / " << b.toStdString() << "\n"
            << ordre.join(u' ').toStdString();
    };
    avant("Edit3", "Button3");
    avant("Button3", "Edit2");
    avant("Edit57", "Edit56");
    avant("Edit6", "Edit7");
    avant("RadioGroup3/NetB", "Button2");
    avant("Button2", "Edit1");
    avant("Edit1", "Button5");
    avant("Button9", "Button8");
}
