/*
 * Computes a ladder of contrast steps around a grey, shows it in a table, and lets the user apply
 * one step or save them all. Calculer() is the centre: it reads the four fields and refills
 * marches_ and the table together, so a row number is also an index into marches_. Applying passes
 * the selected step to the callback, and saving turns the same list into a pattern-and-colour
 * file. Both work from the last ladder computed, not from what the fields hold at that moment.
 */
#include "picture/dialogue_contraste.h"

#include "controls/controles_nommes.h"
#include "controls/dialogues.h"
#include "core/fichiers/fichier_motifs.h"
#include "core/memoire/memoire_motifs.h"
#include "core/mesures/mesures.h"
#include "picture/choix_fichier_motifs.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// The mask drops everything above the low 24 bits, and the padding keeps six digits: 0x80 reads
// "000080".
QString Code(Couleur c) {
    return QStringLiteral("%1").arg(uint(c & 0xFFFFFF), 6, 16, QLatin1Char('0')).toUpper();
}
} // namespace

// `motif` and `dialogues` are held by reference and must outlive the dialog, while the folder and
// the callback are its own. Calculer() has to come last because it reads the fields and fills the
// table; its result is dropped since it reports an error itself, and the dialog opens with the
// default ladder shown.
DialogueContraste::DialogueContraste(const DescriptionDessin& motif, const QString& dossier,
                                     Dialogues& dialogues,
                                     std::function<void(const MarcheContraste&)> appliquer,
                                     QWidget* parent)
    : QDialog(parent)
    , motif_(motif)
    , dossier_(dossier)
    , dialogues_(dialogues)
    , appliquer_(std::move(appliquer)) {
    setObjectName(QStringLiteral("DialogueContraste"));
    setWindowTitle(QStringLiteral("Échelle de contraste"));
    auto* disposition = new QVBoxLayout(this);
    disposition->addLayout(CreerChamps());
    CreerTable();
    disposition->addWidget(table_, 1);
    disposition->addLayout(CreerBoutons());
    (void)Calculer();
}

// The four fields of the ladder, each with its label, and "Calculer" under them.
QGridLayout* DialogueContraste::CreerChamps() {
    struct DefChamp {
        // A reference to the member pointer, so the loop below sets editGris_ and the others
        // directly while creating the fields.
        QLineEdit*& champ;
        const char* nom;
        const char* etiquette;
        const char* nomLabel;
        const char* texte;
        const char* lu; // accessible name
        const char* aide;
    };
    // The order here is the order of the rows and of the tab chain. The default step of 0,15
    // divides the contrast by 10 to the power 0.15, about 1.41.
    const DefChamp champs[] = {
        {editGris_, "EditGris", "&Gris (BBVVRR) :", "LabelGris", "808080", "Gris moyen",
         "La couleur moyenne de l'échelle, en hexadécimal BBVVRR ; sa luminance reste celle "
         "de chaque marche"},
        {editDepart_, "EditDepart", "&Départ en % :", "LabelDepart", "100",
         "Contraste de départ en pourcentage",
         "Contraste de Michelson de la première marche, de plus de 0 à 100 %"},
        {editPas_, "EditPas", "&Pas en unités log :", "LabelPas", "0,15", "Pas en unités log",
         "Ce que chaque marche descend, en unités log (0,15 : le contraste divisé par 1,41), "
         "de 0 à 10"},
        {editNombre_, "EditNombre", "&Nombre de marches :", "LabelNombre", "8", "Nombre de marches",
         "Nombre de marches de l'échelle, de 1 à 1000"},
    };
    auto* grille = new QGridLayout;
    int ligne = 0;
    for (const DefChamp& c : champs) {
        c.champ = Champ(QString::fromUtf8(c.texte), c.nom, this);
        auto* l = Etiquette(QString::fromUtf8(c.etiquette), c.nomLabel, this);
        l->setBuddy(c.champ);
        c.champ->setAccessibleName(QString::fromUtf8(c.lu));
        c.champ->setToolTip(QString::fromUtf8(c.aide));
        grille->addWidget(l, ligne, 0);
        grille->addWidget(c.champ, ligne, 1);
        ++ligne;
    }
    auto* calculer = Bouton(QStringLiteral("&Calculer"), "BoutonCalculer", this);
    calculer->setToolTip(QStringLiteral("Calculer les marches de l'échelle"));
    // After the loop `ligne` is the first free row, 4 with these four fields; the button spans
    // both columns.
    grille->addWidget(calculer, ligne, 0, 1, 2);
    connect(calculer, &QPushButton::clicked, this, [this] { (void)Calculer(); });
    return grille;
}

// The table of the steps, read-only, one row selected at a time.
void DialogueContraste::CreerTable() {
    // The five columns must match, in number and order, the cells Calculer() builds for each step.
    table_ = Nomme(new QTableWidget(0, 5, this), "TableMarches");
    table_->setHorizontalHeaderLabels({QStringLiteral("Marche"), QStringLiteral("Demandé %"),
                                       QStringLiteral("Obtenu %"), QStringLiteral("Sombre"),
                                       QStringLiteral("Clair")});
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setAccessibleName(QStringLiteral("Marches de l'échelle"));
    table_->setToolTip(QStringLiteral("Chaque marche : contraste demandé, contraste obtenu avec "
                                      "les codes sur 8 bits, et les deux couleurs ; une marche "
                                      "impossible dit pourquoi"));
    table_->setMinimumSize(460, 240);
    // The corner button (select all) is a button of its own for screen readers.
    table_->setCornerButtonEnabled(false);
    // QTableWidget gives no direct access to its corner button, so it is looked up among the child
    // buttons.
    for (QAbstractButton* coin : table_->findChildren<QAbstractButton*>()) {
        coin->setToolTip(QStringLiteral("Coin du tableau des marches"));
        coin->setAccessibleName(QStringLiteral("Coin du tableau des marches"));
    }
}

// "Appliquer la marche", "Enregistrer l'échelle…" and "Fermer", in a row.
QHBoxLayout* DialogueContraste::CreerBoutons() {
    auto* appliquerBouton =
        Bouton(QStringLiteral("&Appliquer la marche"), "BoutonAppliquerMarche", this);
    appliquerBouton->setToolTip(QStringLiteral("Prendre les couleurs de la marche choisie : "
                                               "couleur 1 la sombre, couleur 2 la claire, "
                                               "couleur 3 le gris (Ctrl+Z l'annule)"));
    auto* enregistrer =
        Bouton(QStringLiteral("&Enregistrer l'échelle…"), "BoutonEnregistrerEchelle", this);
    enregistrer->setToolTip(QStringLiteral("Écrire un fichier de motifs et couleurs : le motif "
                                           "actuel et un jeu de couleurs par marche"));
    auto* fermer = Bouton(QStringLiteral("&Fermer"), "BoutonFermer", this);
    fermer->setToolTip(QStringLiteral("Fermer l'échelle de contraste"));
    auto* boutons = new QHBoxLayout;
    boutons->addWidget(appliquerBouton);
    boutons->addWidget(enregistrer);
    boutons->addStretch(1);
    boutons->addWidget(fermer);
    connect(appliquerBouton, &QPushButton::clicked, this, &DialogueContraste::AppliquerMarche);
    connect(enregistrer, &QPushButton::clicked, this, &DialogueContraste::EnregistrerEchelle);
    // Closing has nothing left to confirm: steps are applied or saved when their buttons are
    // clicked.
    connect(fermer, &QPushButton::clicked, this, &QDialog::accept);
    return boutons;
}

// The fields are joined with colons in the order grey, start, step, count, so the defaults become
// "808080:100:0,15:8", and one parser checks them all and words the error.
bool DialogueContraste::Calculer() {
    const QString texte = QStringList{editGris_->text().trimmed(), editDepart_->text().trimmed(),
                                      editPas_->text().trimmed(), editNombre_->text().trimmed()}
                              .join(QLatin1Char(':'));
    QString erreur;
    const std::optional<EchelleContraste> e = LireEchelleContraste(texte, erreur);
    // Emptied before the result is tested, so a failed reading leaves no old steps to apply or
    // save. echelle_ is replaced only when the reading succeeds.
    marches_.clear();
    table_->setRowCount(0);
    if (!e) {
        dialogues_.Erreur(this, QStringLiteral("Échelle de contraste : %1").arg(erreur));
        return false;
    }
    echelle_ = *e;
    marches_ = MarchesDeLEchelle(echelle_);
    table_->setRowCount(int(marches_.size()));
    for (int i = 0; i < marches_.size(); ++i) {
        const MarcheContraste& m = marches_[i];
        // A refused step keeps its row, so the numbering has no gaps: the third cell says so, the
        // fourth gives the reason in place of the dark code, and the fifth stays empty.
        const QStringList cellules =
            m.refus.isEmpty() ? QStringList{QString::number(m.rang), TexteReel(m.demande, 1),
                                            TexteReel(m.obtenu, 1), Code(m.sombre), Code(m.claire)}
                              : QStringList{QString::number(m.rang), TexteReel(m.demande, 1),
                                            QStringLiteral("refusée"), m.refus, QString()};
        // The table takes ownership of each item; setRowCount(0) above deleted those of the
        // previous ladder.
        for (int c = 0; c < cellules.size(); ++c)
            table_->setItem(i, c, new QTableWidgetItem(cellules[c]));
    }
    table_->resizeColumnsToContents();
    // With a row already selected, "Appliquer la marche" works straight after a computation.
    if (!marches_.isEmpty())
        table_->selectRow(0);
    return true;
}

// The current row is -1 when nothing is selected, so the range is checked before indexing. The
// dialog stays open afterwards, and several steps can be tried in turn.
void DialogueContraste::AppliquerMarche() {
    const int i = table_->currentRow();
    if (i < 0 || i >= marches_.size()) {
        dialogues_.Information(this, QStringLiteral("Choisissez d'abord une marche."));
        return;
    }
    const MarcheContraste& m = marches_[i];
    if (!m.refus.isEmpty()) {
        dialogues_.Erreur(this, QStringLiteral("Marche %1 refusée : %2").arg(m.rang).arg(m.refus));
        return;
    }
    // Calling an empty std::function would throw, so a dialog made without a callback simply does
    // nothing here.
    if (appliquer_)
        appliquer_(m);
}

// An existing ladder is saved as it stands. Only an empty one is computed first, and if that fails
// the user has already been told, so the save stops without a second message.
void DialogueContraste::EnregistrerEchelle() {
    if (marches_.isEmpty() && !Calculer())
        return;
    OptionsFichier options;
    options.titre = QStringLiteral("Enregistrer l'échelle de contraste");
    options.dossierInitial = dossier_;
    options.nomFichier = QStringLiteral("contraste.jop");
    options.filtre = QStringLiteral("Motifs et couleurs (*.jop)");
    // The path comes back with its extension and with any overwriting agreed to. An empty result
    // needs no message: the user cancelled, or was told of the refusal there.
    const std::optional<QString> complet = DemanderFichierMotifsAEcrire(this, dialogues_, options);
    if (!complet)
        return;
    // Emitted before the write, so a listener learns the path while the file still has its old
    // content, and hears of it even if the write then fails.
    Q_EMIT ecritureCommencee(*complet);
    // The grey comes from echelle_ rather than from the field, so it belongs to the same
    // computation as the steps.
    const Resultat r =
        SauverMotifsCouleurs(MemoireDeLEchelle(motif_, echelle_.gris, marches_), *complet);
    if (!r.ok)
        dialogues_.Erreur(this, r.message);
    else
        dialogues_.Information(
            this,
            QStringLiteral("Échelle enregistrée : %1").arg(QDir::toNativeSeparators(*complet)));
}
