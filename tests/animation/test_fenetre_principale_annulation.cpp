// Undo and redo in the main window: pupils added, renamed and removed (with their sessions),
// pictures chosen and swapped; and what a keyboard or screen-reader user finds on its controls.
#include "controles_test.h"
#include "core/journal/tableau_seances.h"
#include "principale_test.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {
// A list as the program writes it: sorted, eleven fields, CR LF.
const QByteArray listeEcrite = "Ana\ta1.bmp\ta2.bmp\ta3.bmp\tfond.jpg\t0\t1\t2\t0\t0\t0\r\n"
                               "Bob\tb1.bmp\t\t\t\t2\t0\t0\t0\t0\t0\r\n"
                               "Cleo\t\t\t\t\t0\t0\t1\t0.5\t0\t0\r\n";

// The main window with the log, active, its pupils' missing pictures already named.
struct Annulable : Principale {
    explicit Annulable(const QByteArray& liste = listeEcrite)
        : Principale(liste) {
        fenetre->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
        // The pictures of the list do not exist: each is named once as it is first shown.
        for (int i = 0; i < boite()->count(); ++i)
            Choisir(i);
        std::ignore = dialogues.prendreMessages();
    }
    template <class T> T* controle(const char* nom) {
        return Principale::controle<T>(*fenetre, nom);
    }
    QComboBox* boite() { return controle<QComboBox>("ComboBoxEleves"); }
    void Cliquer(const char* bouton) { Principale::Cliquer(*fenetre, bouton); }
    // The key pressed while the pupil box has the focus.
    void Touche(QKeyCombination c) {
        boite()->setFocus();
        QTest::keyClick(boite(), c.key(), c.keyboardModifiers());
    }
    void Annuler() { Touche(Qt::CTRL | Qt::Key_Z); }
    void Retablir() { Touche(Qt::CTRL | Qt::SHIFT | Qt::Key_Z); }
    QString texteAnnuler() { return controle<QAction>("ActionAnnuler")->text(); }
    QStringList noms() {
        QStringList n;
        for (int i = 0; i < boite()->count(); ++i)
            n << boite()->itemText(i);
        return n;
    }
};

// The log's rows of a pupil as the export writes them (ids left out).
QString Lignes(JournalSeances& journal, const QString& eleve) {
    return CsvSeances(journal.Seances(eleve));
}
} // namespace

// A removal undone and redone twice, then undone: the pupil comes back with every field and
// every session, and the list file written at the end is the one read, byte for byte.
TEST(Annulation, RetraitDefaitEtRefaitRendLeMemeFichier) {
    Annulable p;
    p.Ajouter(QStringLiteral("Bob"), 3);
    const QString seancesBob = Lignes(p.journal, QStringLiteral("Bob"));
    p.Choisir(1);
    p.dialogues.reponsesQuestion = {true, true}; // the pupil, then their sessions
    p.Cliquer("BoutonRetirer");
    ASSERT_EQ(p.noms(), (QStringList{QStringLiteral("Ana"), QStringLiteral("Cleo")}));
    EXPECT_EQ(p.journal.NombreSeances(QStringLiteral("Bob")), 0);
    EXPECT_EQ(p.texteAnnuler(), QStringLiteral("Annuler le retrait de « Bob »"));

    for (int tour = 0; tour < 2; ++tour) {
        SCOPED_TRACE(tour);
        p.Annuler();
        EXPECT_EQ(p.noms(), (QStringList{QStringLiteral("Ana"), QStringLiteral("Bob"),
                                         QStringLiteral("Cleo")}));
        EXPECT_EQ(p.boite()->currentText(), QStringLiteral("Bob"));
        EXPECT_EQ(p.sprites[1].fichier, QStringLiteral("b1.bmp"));
        EXPECT_EQ(Lignes(p.journal, QStringLiteral("Bob")), seancesBob);
        p.Retablir();
        EXPECT_EQ(p.noms(), (QStringList{QStringLiteral("Ana"), QStringLiteral("Cleo")}));
        EXPECT_EQ(p.journal.NombreSeances(QStringLiteral("Bob")), 0);
    }
    p.Annuler();
    EXPECT_EQ(p.texteAnnuler(), QStringLiteral("Annuler"));
    // Ana's unsaved choices are not part of this: the file is the one read.
    p.Choisir(2);
    p.Cliquer("BoutonFermer");
    EXPECT_EQ(lireFichier(p.programme.chemins.fichierEleves), listeEcrite);
}

// Each change of the list or of a pupil's pictures, undone in reverse order, gives back the
// list, the slots and the log as they were; redone, it gives the state after it.
TEST(Annulation, ChaqueChangementSeDefaitEtSeRefait) {
    struct Etat {
        QStringList noms;
        QString eleve; // shown
        std::array<QString, 4> fichiers;
        int seancesAna = 0;
        int seancesAnais = 0;
    };
    Annulable p;
    p.Ajouter(QStringLiteral("Ana"), 2);
    const auto etat = [&p] {
        Etat e{p.noms(),
               p.boite()->currentText(),
               {},
               p.journal.NombreSeances(QStringLiteral("Ana")),
               p.journal.NombreSeances(QStringLiteral("Anaïs"))};
        for (size_t s = 0; s < 4; ++s)
            e.fichiers[s] = p.sprites[s].fichier;
        return e;
    };
    const QString bleu = p.programme.image(QStringLiteral("bleu.png"));
    ecrireFichier(bleu, enPng(uni(8, 8, qRgb(0, 0, 255))));
    auto* nom = p.controle<QLineEdit>("EditNom");

    const auto rien = [] {
    };
    const struct {
        const char* annuler;            // the undo command's text once the change is made
        std::function<void()> preparer; // what leads to it (a pupil chosen), not undoable
        std::function<void()> faire;
    } changements[] = {
        {"Annuler l'ajout de « Zoé »", rien,
         [&] {
             nom->setText(QStringLiteral("Zoé"));
             p.Cliquer("BoutonAjouter");
         }},
        {"Annuler le choix de l'image de fond", rien,
         [&] {
             p.dialogues.reponsesFichier.push_back(bleu);
             p.Cliquer("BoutonFond");
         }},
        {"Annuler l'échange de deux images", rien,
         [&] {
             p.Cliquer("BoutonEchanger13");
         }},
        {"Annuler le changement de nom de « Ana »", [&] { p.Choisir(0); },
         [&] {
             nom->setText(QStringLiteral("Anaïs"));
             p.Cliquer("BoutonRemplacer");
         }},
        {"Annuler le choix de l'image d'avant-plan", [&] { p.Choisir(1); }, // Bob
         [&] {
             p.dialogues.reponsesFichier.push_back(bleu);
             p.Cliquer("BoutonAvantPlan");
         }},
    };
    std::vector<Etat> avant;
    std::vector<Etat> apres;
    for (const auto& c : changements) {
        c.preparer();
        avant.push_back(etat());
        c.faire();
        apres.push_back(etat());
        EXPECT_EQ(p.texteAnnuler(), QString::fromUtf8(c.annuler));
    }
    const auto verifier = [&etat](const Etat& attendu) {
        const Etat e = etat();
        EXPECT_EQ(e.noms, attendu.noms);
        EXPECT_EQ(e.fichiers, attendu.fichiers);
        EXPECT_EQ(e.seancesAna, attendu.seancesAna);
        EXPECT_EQ(e.seancesAnais, attendu.seancesAnais);
    };
    for (size_t i = std::size(changements); i-- > 0;) {
        SCOPED_TRACE(changements[i].annuler);
        p.Annuler();
        verifier(avant[i]);
    }
    for (size_t i = 0; i < std::size(changements); ++i) {
        SCOPED_TRACE(changements[i].annuler);
        p.Retablir();
        verifier(apres[i]);
    }
    // Zoé kept the background chosen for her while she was shown, and the installation's moving
    // pictures she was given, swapped.
    p.Cliquer("BoutonFermer");
    EXPECT_TRUE(lireFichier(p.programme.chemins.fichierEleves)
                    .contains("Zo\xe9\tPictures/Sprite3.bmp\tPictures/Sprite2.bmp\t"
                              "Pictures/Sprite1.bmp\t" +
                              bleu.toLatin1()));
}

// A change made after an undo drops what could have been redone; a refused change is not
// put on the stack.
TEST(Annulation, UnRefusNEstPasEmpileEtUnChangementEfface) {
    Annulable p;
    auto* nom = p.controle<QLineEdit>("EditNom");
    nom->setText(QStringLiteral("bob"));
    p.Cliquer("BoutonAjouter"); // refused: Bob exists
    ASSERT_EQ(p.dialogues.messages.size(), 1u);
    EXPECT_FALSE(p.controle<QAction>("ActionAnnuler")->isEnabled());

    nom->setText(QStringLiteral("Dan"));
    p.Cliquer("BoutonAjouter");
    p.Annuler();
    nom->setText(QStringLiteral("Eve"));
    p.Cliquer("BoutonAjouter");
    EXPECT_FALSE(p.controle<QAction>("ActionRetablir")->isEnabled());
    p.Annuler();
    EXPECT_EQ(p.noms(),
              (QStringList{QStringLiteral("Ana"), QStringLiteral("Bob"), QStringLiteral("Cleo")}));
}

// Every control has a tooltip and a name of its own; the menus have distinct accelerators;
// F1 asks for the help and the name field comes before the buttons that use it.
TEST(Annulation, ControlesNommesEtMenus) {
    Annulable p;
    const QStringList defauts = DefautsDesControles(*p.fenetre);
    EXPECT_TRUE(defauts.isEmpty()) << defauts.join(u'\n').toStdString();
    QStringList titres;
    for (const char* menu : {"MenuFichier", "MenuEdition", "MenuAide"})
        titres << p.controle<QMenu>(menu)->title();
    EXPECT_EQ(titres, (QStringList{QStringLiteral("&Fichier"), QStringLiteral("&Édition"),
                                   QStringLiteral("&Aide")}));
    QSignalSpy aide(p.fenetre.get(), &TFParametres::aideDemandee);
    p.Touche(QKeyCombination(Qt::Key_F1));
    EXPECT_EQ(aide.count(), 1);
    auto* nom = p.controle<QLineEdit>("EditNom");
    nom->setFocus();
    QTest::keyClick(nom, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), p.controle<QPushButton>("BoutonAjouter"));
}

// A pupil's access choices leave with the pupil, come back with the undo, and follow a rename
// into the access file.
TEST(Annulation, LAccesSuitLeRetraitSonAnnulationEtLeRenommage) {
    Annulable p;
    auto* acces = p.controle<QComboBox>("ComboBoxAcces");
    p.Choisir(1);
    acces->setCurrentIndex(static_cast<int>(ModeAcces::regard));
    p.Choisir(0); // Bob's choices are kept as the pupil changes
    p.Choisir(1);
    p.dialogues.reponsesQuestion = {true};
    p.Cliquer("BoutonRetirer");
    ASSERT_EQ(p.noms(), (QStringList{QStringLiteral("Ana"), QStringLiteral("Cleo")}));
    p.Annuler();
    ASSERT_EQ(p.boite()->currentText(), QStringLiteral("Bob"));
    EXPECT_EQ(acces->currentIndex(), static_cast<int>(ModeAcces::regard));

    p.controle<QLineEdit>("EditNom")->setText(QStringLiteral("Zed"));
    p.Cliquer("BoutonRemplacer");
    p.Cliquer("BoutonFermer");
    ListeEleves relue;
    ASSERT_TRUE(ChargerEleves(relue, p.programme.chemins.fichierEleves).ok);
    ASSERT_EQ(relue.nombre(), 3);
    EXPECT_EQ(relue.tableEleves[3].nom, QStringLiteral("Zed"));
    EXPECT_EQ(relue.tableEleves[3].acces.mode, ModeAcces::regard);
    EXPECT_EQ(relue.tableEleves[1].acces.mode, ModeAcces::clavierSouris);
}
