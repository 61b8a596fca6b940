// The drawing window's menu "Fichier": the panel's commands with their shortcuts, the pictures
// folder, the recent pattern-and-colour files, and the status line that says where things went.
#include "picture/fenetre_dessin.h"

#include "controls/controles_nommes.h"
#include "controls/etiquette_elidee.h"
#include "core/reglages/magasin_reglages.h"
#include "core/reglages/reglages.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QUrl>

void TForm2::CreerMenuFichier(QMenu* fichier) {
    // The desktop's file manager, unless a test puts an opener of its own.
    ouvreurDossier_ = [](const QString& dossier) {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(dossier));
    };
    // Each command runs the handler of the button that does the same, so the two never differ;
    // "Imprimer…" runs "Aperçu Impression" or, in print preview, "Imprimer".
    const struct {
        const char* texte;
        const char* nom;
        QKeySequence raccourci;
        void (TForm2::*commande)();
    } commandes[] = {
        {"&Ouvrir des motifs et couleurs…", "OuvrirMotifs1", QKeySequence(Qt::CTRL | Qt::Key_O),
         &TForm2::ChargerMotifsCouleurs},
        {"&Enregistrer l'image", "EnregistrerImage1", QKeySequence(Qt::CTRL | Qt::Key_S),
         &TForm2::EnregistrerImage},
        {"&Sauver motifs et couleurs…", "SauverMotifs1",
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &TForm2::SauverMotifsCouleurs},
        {"&Imprimer…", "Imprimer1", QKeySequence(Qt::CTRL | Qt::Key_P),
         &TForm2::ImprimerDepuisMenu},
        {"Ouvrir le &dossier des images", "DossierImages1",
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_O), &TForm2::OuvrirDossierImages},
    };
    for (const auto& c : commandes) {
        QAction* action = Nomme(fichier->addAction(QString::fromUtf8(c.texte)), c.nom);
        action->setShortcut(c.raccourci);
        addAction(action); // the shortcut works while the menu is closed
        connect(action, &QAction::triggered, this, c.commande);
        if (c.commande == &TForm2::EnregistrerImage)
            actionEnregistrerImage_ = action;
    }
    menuRecents_ = Nomme(fichier->addMenu(QStringLiteral("Fichiers &récents")), "Recents1");
    // Another window of the run may have changed the list since it was last filled.
    connect(menuRecents_, &QMenu::aboutToShow, this, &TForm2::RemplirMenuRecents);
    RemplirMenuRecents();
    fichier->addSeparator();
    QAction* fermer = Nomme(fichier->addAction(QStringLiteral("&Fermer")), "Fermer1");
    fermer->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    addAction(fermer);
    // As the close box: the fields are read first, and a field that does not read keeps the
    // window open.
    connect(fermer, &QAction::triggered, this, &QWidget::close);
}

void TForm2::RemplirMenuRecents() {
    menuRecents_->clear();
    const QStringList recents = FichiersRecents();
    if (recents.isEmpty()) {
        menuRecents_->addAction(QStringLiteral("Aucun fichier récent"))->setEnabled(false);
        return;
    }
    for (qsizetype i = 0; i < recents.size(); ++i) {
        const QString& chemin = recents.at(i);
        // A "&" of the name is shown, not taken as an accelerator.
        const QString nom =
            QFileInfo(chemin).fileName().replace(QLatin1Char('&'), QLatin1String("&&"));
        QAction* action = menuRecents_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(nom));
        action->setToolTip(QDir::toNativeSeparators(chemin));
        action->setStatusTip(QDir::toNativeSeparators(chemin));
        action->setData(chemin);
        connect(action, &QAction::triggered, this, [this, chemin] { OuvrirFichierRecent(chemin); });
    }
    menuRecents_->setToolTipsVisible(true);
}

QStringList TForm2::FichiersRecents() const {
    return LireFichiersRecents(magasin_);
}

void TForm2::RetenirFichierRecent(const QString& chemin) {
    EcrireFichiersRecents(magasin_, AjouterFichierRecent(LireFichiersRecents(magasin_), chemin));
    RemplirMenuRecents();
}

void TForm2::OublierFichierRecent(const QString& chemin) {
    EcrireFichiersRecents(magasin_, RetirerFichierRecent(LireFichiersRecents(magasin_), chemin));
    RemplirMenuRecents();
}

void TForm2::OuvrirDossierImages() {
    const QString dossier = reglages_.CheminDesFichiers;
    // The folder is made by the first save; opening it before should not fail for that.
    if (dossier.isEmpty() || !QDir().mkpath(dossier)) {
        EcrireLigneEtat(QStringLiteral("Impossible de créer le dossier des images : ") +
                        QDir::toNativeSeparators(dossier));
        return;
    }
    if (!ouvreurDossier_(dossier)) {
        EcrireLigneEtat(QStringLiteral("Impossible d'ouvrir le dossier des images : ") +
                        QDir::toNativeSeparators(dossier));
        return;
    }
    EcrireLigneEtat(QStringLiteral("Dossier des images : ") + QDir::toNativeSeparators(dossier));
}

void TForm2::EcrireLigneEtat(const QString& texte) {
    ligneEtat_->AfficherTexte(texte);
}
