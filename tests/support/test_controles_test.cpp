/*
 * Plants known faults in a dialog that is never shown, runs DefautsDesControles on it and compares
 * the whole sorted report with the expected lines. Apart from the two shared letters, each faulty
 * control breaks one rule and is otherwise complete, so each expected line has a single cause. A
 * second run passes the two shared letters as allowed and expects no accelerator line.
 */
#include "controles_test.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>

#include <gtest/gtest.h>

// The checker finds each kind of fault once, and nothing in a window where all is well.
TEST(DefautsDesControles, TrouveChaqueDefautEtRienDePlus) {
    QDialog fenetre;
    fenetre.setObjectName(QStringLiteral("Essai"));
    auto* barre = new QMenuBar(&fenetre);
    QMenu* fichier = barre->addMenu(QStringLiteral("&Fichier"));
    fichier->addAction(QStringLiteral("&Ouvrir"));
    // Shares the letter o with the entry above, a clash inside the menu itself, reported under the
    // menu's name rather than the window's.
    fichier->addAction(QStringLiteral("&Ouvrir le dossier"));
    auto* groupe = new QGroupBox(QStringLiteral("&Largeur"), &fenetre);
    auto* ligne = new QHBoxLayout(groupe);
    auto* largeur = new QSpinBox(groupe); // named after its group by Qt's label-less default
    largeur->setObjectName(QStringLiteral("Largeur"));
    largeur->setAccessibleName(QStringLiteral("Largeur"));
    largeur->setToolTip(QStringLiteral("Largeur en pixels"));
    ligne->addWidget(largeur);
    auto* sansBulle = new QPushButton(QStringLiteral("&Enregistrer"), &fenetre);
    sansBulle->setObjectName(QStringLiteral("Enregistrer"));
    // Has the same name as the button once its & is set aside. Without an & of its own it adds no
    // accelerator clash.
    auto* doublon = new QCheckBox(QStringLiteral("Enregistrer"), &fenetre);
    doublon->setObjectName(QStringLiteral("Doublon"));
    doublon->setToolTip(QStringLiteral("Deux fois le même nom"));
    auto* fonds = new QPushButton(QStringLiteral("&Fond"), &fenetre); // same letter as the menu
    fonds->setObjectName(QStringLiteral("Fond"));
    fonds->setToolTip(QStringLiteral("Choisir le fond"));
    // A control held by a scroll area is the window's own, and is checked like the others.
    auto* defilement = new QScrollArea(&fenetre);
    // A scroll area takes keyboard focus by default. This one only holds Defile; it has neither
    // name nor tooltip, and no expected line mentions it.
    defilement->setFocusPolicy(Qt::NoFocus);
    auto* contenu = new QWidget;
    auto* defile = new QLineEdit(contenu);
    defile->setObjectName(QStringLiteral("Defile"));
    defile->setAccessibleName(QStringLiteral("Champ défilé"));
    // setWidget makes the area the owner of `contenu`, created without a parent, and so brings
    // Defile under `fenetre`.
    defilement->setWidget(contenu);
    // The sound control: it has a name of its own and a tooltip, so any line about it would fail
    // the comparison.
    auto* nomme = new QLineEdit(&fenetre);
    nomme->setObjectName(QStringLiteral("Nom"));
    nomme->setAccessibleName(QStringLiteral("Nom de l'élève"));
    nomme->setToolTip(QStringLiteral("Le nom de l'élève"));

    QStringList defauts = DefautsDesControles(fenetre);
    // Sorting frees the test from the order in which faults are found. `attendus` must be kept in
    // the same order, where capitals come before small letters: "menu Fichier" is last.
    defauts.sort();
    const QStringList attendus = {
        QStringLiteral("Defile (QLineEdit) : pas d'infobulle"),
        QStringLiteral("Doublon (QCheckBox) : son nom accessible « Enregistrer » est aussi celui "
                       "de Enregistrer (QPushButton)"),
        QStringLiteral("Enregistrer (QPushButton) : pas d'infobulle"),
        QStringLiteral("Essai : l'accélérateur « f » sert à Fond (QPushButton) et à menu Fichier"),
        QStringLiteral("Largeur (QSpinBox) : son nom accessible « Largeur » est le titre de son "
                       "groupe"),
        QStringLiteral("menu Fichier : l'accélérateur « o » sert à Ouvrir et à Ouvrir le dossier"),
    };
    EXPECT_EQ(defauts.join(u'\n').toStdString(), attendus.join(u'\n').toStdString());
    // A letter the window's design fixes is allowed twice.
    EXPECT_FALSE(DefautsDesControles(fenetre, QStringLiteral("fo"))
                     .join(u'\n')
                     .contains(QStringLiteral("accélérateur")));
}
