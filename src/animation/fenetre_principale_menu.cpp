// The main window's menus, and the names, tooltips and tab order of its controls.
#include "animation/fenetre_principale.h"

#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

// Builds the three menus from left to right. The undo stack must already exist, since the Édition
// menu takes its two actions from it.
void TFParametres::CreerMenu() {
    // Adds one command and returns its action, so that the caller can connect it or keep it. An
    // empty key sequence leaves the action without a shortcut.
    const auto commande = [](QMenu* menu, const QString& texte, const QString& bulle,
                             const QKeySequence& raccourci) {
        QAction* action = menu->addAction(texte);
        // A QMenu shows tooltips only if told to, while the status tip goes to the window's status
        // bar as the pointer passes over the entry. Both therefore carry the same sentence.
        action->setToolTip(bulle);
        action->setStatusTip(bulle);
        if (!raccourci.isEmpty())
            action->setShortcut(raccourci);
        return action;
    };

    QMenu* fichier = menuBar()->addMenu(QStringLiteral("&Fichier"));
    fichier->setObjectName(QStringLiteral("MenuFichier"));
    // The signal is connected to another signal: the window only announces the request, and
    // whoever listens opens the other screen.
    connect(commande(fichier, QStringLiteral("&Réaliser des images"),
                     QStringLiteral("Ouvre la réalisation d'images (choix des couleurs)"),
                     QKeySequence(Qt::CTRL | Qt::Key_I)),
            &QAction::triggered, this, &TFParametres::realisationImagesDemandee);
    // Kept in a member, unlike the other commands of this menu, so the action can still be reached
    // once the menu is built.
    actionAnimer_ = commande(fichier, QStringLiteral("&Mettre en mouvement les images de l'élève"),
                             QStringLiteral("Montre l'écran d'animation avec les images de "
                                            "l'élève"),
                             QKeySequence(Qt::CTRL | Qt::Key_M));
    actionAnimer_->setObjectName(QStringLiteral("ActionAnimer"));
    connect(actionAnimer_, &QAction::triggered, this, &TFParametres::Animer);
    connect(commande(fichier, QStringLiteral("&Progrès de l'élève…"),
                     QStringLiteral("Les séances d'animation de l'élève choisi"),
                     QKeySequence(Qt::CTRL | Qt::Key_E)),
            &QAction::triggered, this, &TFParametres::MontrerProgres);
    fichier->addSeparator();
    // Goes through QWidget::close, so leaving by the menu raises the same close event as the
    // window's own close button.
    connect(commande(fichier, QStringLiteral("&Fermer la session"),
                     QStringLiteral("Enregistre la liste des élèves et quitte Vistrelle"),
                     QKeySequence(Qt::CTRL | Qt::Key_Q)),
            &QAction::triggered, this, &QWidget::close);

    QMenu* edition = menuBar()->addMenu(QStringLiteral("&Édition"));
    edition->setObjectName(QStringLiteral("MenuEdition"));
    // The stack keeps this action up to date: it is greyed when there is nothing to undo, and the
    // text of the next command follows the prefix, as in "Annuler l'échange de deux images".
    // Neither needs handling here.
    QAction* annuler = annulations_->createUndoAction(this, QStringLiteral("Annuler"));
    annuler->setObjectName(QStringLiteral("ActionAnnuler"));
    annuler->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* retablir = annulations_->createRedoAction(this, QStringLiteral("Rétablir"));
    retablir->setObjectName(QStringLiteral("ActionRetablir"));
    retablir->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    edition->addAction(annuler);
    edition->addAction(retablir);

    QMenu* aide = menuBar()->addMenu(QStringLiteral("&Aide"));
    aide->setObjectName(QStringLiteral("MenuAide"));
    connect(aide->addAction(QStringLiteral("A propos...")), &QAction::triggered, this,
            &TFParametres::aProposDemande);
    connect(aide->addAction(QStringLiteral("Liste des raccourcis clavier ...")),
            &QAction::triggered, this, &TFParametres::aideDemandee);
    // Opens the same help as the entry above; this one carries the F1 key.
    QAction* aideRapide = aide->addAction(QStringLiteral("Aide rapide ..."));
    aideRapide->setShortcut(QKeySequence(Qt::Key_F1));
    connect(aideRapide, &QAction::triggered, this, &TFParametres::aideDemandee);
}

// Call it once all the controls are made and both columns are inside the window: findChild
// searches only the window's descendants, and the pupil's column is first built without a parent.
// The previews must exist too, as they are used directly.
void TFParametres::DecrireControles() {
    // Each control's own name for a screen reader, and what it does.
    const struct {
        // The object name given when the control was created, which serves as the search key.
        // Renaming a control there means renaming it here.
        const char* controle;
        const char* nom;
        const char* bulle;
    } descriptions[] = {
        {"ComboBoxEleves", "Élève",
         "L'élève dont les images et le mode de déplacement sont montrés"},
        {"BoutonRetirer", "Retirer cet élève de la liste",
         "Retire l'élève choisi de la liste (Ctrl+Z le remet)"},
        {"EditNom", "Nom de l'élève", "Le nom à ajouter à la liste, ou le nouveau nom de l'élève"},
        {"BoutonAjouter", "Ajouter l'élève dont le nom suit",
         "Ajoute à la liste un élève portant le nom écrit dessous"},
        {"BoutonRemplacer", "Remplacer le nom de l'élève",
         "Donne à l'élève choisi le nom écrit dessous"},
        {"BoutonFond", "Image de fond", "Choisir l'image de fond (BMP, JPEG ou PNG)"},
        {"BoutonArrierePlan", "Image d'arrière-plan",
         "Choisir l'image mobile de l'arrière-plan (BMP, JPEG ou PNG)"},
        {"BoutonPlanMoyen", "Image du plan moyen",
         "Choisir l'image mobile du plan moyen (BMP, JPEG ou PNG)"},
        {"BoutonAvantPlan", "Image d'avant-plan",
         "Choisir l'image mobile de l'avant-plan (BMP, JPEG ou PNG)"},
        {"BoutonEchanger12", "Échanger l'arrière-plan et le plan moyen",
         "Échange les images de l'arrière-plan et du plan moyen"},
        {"BoutonEchanger13", "Échanger l'arrière-plan et l'avant-plan",
         "Échange les images de l'arrière-plan et de l'avant-plan"},
        {"BoutonEchanger23", "Échanger le plan moyen et l'avant-plan",
         "Échange les images du plan moyen et de l'avant-plan"},
        {"RadioDeplacement0", "C : Clavier uniquement",
         "Les images se déplacent avec les flèches du clavier ; la souris est sans effet"},
        {"RadioDeplacement1", "B : Clavier et Souris sans boutons",
         "L'image choisie suit la souris ; les boutons de la souris sont sans effet"},
        {"RadioDeplacement2", "S : Clavier et Souris avec boutons",
         "Un clic prend ou lâche une image, qui suit ensuite la souris"},
        {"BoutonRealiser", "Réaliser des images",
         "Ouvre la réalisation d'images : couleurs, motifs, enregistrement, impression"},
        {"BoutonAnimer", "Mettre en mouvement les images de l'élève",
         "Montre l'écran d'animation avec les images de l'élève choisi"},
        {"BoutonFermer", "Fermer la session", "Enregistre la liste des élèves et quitte Vistrelle"},
    };
    for (const auto& d : descriptions) {
        auto* controle = findChild<QWidget*>(QLatin1String(d.controle));
        // A name that matches no control is passed over without a message, so a mistyped key shows
        // only as a control lacking its tooltip and spoken name.
        if (controle == nullptr)
            continue;
        // The names and tooltips hold accented letters and are decoded as UTF-8; the object names
        // are plain ASCII, for which Latin-1 is enough.
        controle->setAccessibleName(QString::fromUtf8(d.nom));
        controle->setToolTip(QString::fromUtf8(d.bulle));
    }
    // In slot order, as apercus_ is: 0 background, 1 back plane, 2 middle plane, 3 front plane.
    // Changing the order of the slots means changing this array as well.
    static const char* const nomsApercus[4] = {
        "Aperçu de l'image de fond", "Aperçu de l'image d'arrière-plan",
        "Aperçu de l'image du plan moyen", "Aperçu de l'image d'avant-plan"};
    for (size_t s = 0; s < apercus_.size(); ++s)
        apercus_[s]->setAccessibleName(QString::fromUtf8(nomsApercus[s]));
    // Reading order: the name field comes before the buttons that use it.
    auto* ajouter = findChild<QWidget*>(QStringLiteral("BoutonAjouter"));
    auto* remplacer = findChild<QWidget*>(QStringLiteral("BoutonRemplacer"));
    auto* retirer = findChild<QWidget*>(QStringLiteral("BoutonRetirer"));
    // Each call places its second control just after its first, so the chain must be built from
    // front to back. The Tab key then goes from the list to Retirer, the name field, Ajouter and
    // Remplacer.
    setTabOrder(boiteEleves_, retirer);
    setTabOrder(retirer, nom_);
    setTabOrder(nom_, ajouter);
    setTabOrder(ajouter, remplacer);
}
