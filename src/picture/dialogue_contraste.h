#pragma once

#include "core/mesures/contraste.h"

#include <QDialog>

#include <functional>

class Dialogues;
class QGridLayout;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Échelle de contraste" ("DialogueContraste"): a ladder of Michelson contrasts around a grey,
// in log steps (the grey, the start in %, the step in log units and the number of steps, by
// default 808080, 100, 0,15 and 8), shown as a table: step, contrast asked, contrast drawn, the
// dark and light codes, or why the step is refused. "Appliquer la marche" hands the chosen step
// to `appliquer`; "Enregistrer l'échelle…" writes one colour set per step drawn, with the
// pattern of `motif`, as a pattern-and-colour file (never over the default file); the file
// dialog opens in `dossier`.
class DialogueContraste : public QDialog {
    Q_OBJECT
public:
    DialogueContraste(const DescriptionDessin& motif, const QString& dossier, Dialogues& dialogues,
                      std::function<void(const MarcheContraste&)> appliquer,
                      QWidget* parent = nullptr);

    // Reads the four fields and fills the table; a field that does not read is said in a French
    // message naming it, and false (the table is emptied).
    bool Calculer();
    // The grey of the ladder as last computed.
    Couleur Gris() const { return echelle_.gris; }
    // The ladder as last computed.
    const QList<MarcheContraste>& Marches() const { return marches_; }
    // The chosen step to `appliquer`; a refused step is said and not applied.
    void AppliquerMarche();
    // Asks for a file name and writes the ladder there (MemoireDeLEchelle).
    void EnregistrerEchelle();

Q_SIGNALS:
    // "Enregistrer l'échelle…" is about to write the file `chemin`.
    void ecritureCommencee(const QString& chemin);

private:
    // The builders, in the order of the dialog's tab chain.
    QGridLayout* CreerChamps();
    void CreerTable();
    QHBoxLayout* CreerBoutons();

    const DescriptionDessin& motif_;
    QString dossier_;
    Dialogues& dialogues_;
    std::function<void(const MarcheContraste&)> appliquer_;
    QLineEdit* editGris_;
    QLineEdit* editDepart_;
    QLineEdit* editPas_;
    QLineEdit* editNombre_;
    QTableWidget* table_;
    EchelleContraste echelle_;
    QList<MarcheContraste> marches_;
};
