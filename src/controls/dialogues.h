#pragma once

#include <QColor>
#include <QFont>
#include <QMessageBox>
#include <QString>

#include <memory>
#include <optional>

class QPrinter;
class QWidget;

// What a file dialog is opened with.
struct OptionsFichier {
    QString titre;
    QString dossierInitial;
    QString nomFichier;
    QString filtre;          // Qt filter text, "Bitmap (*.bmp);;Tous (*)"
    bool doitExister = true; // open dialogs: the chosen file must exist
    // Save dialogs: the dialog asks before replacing an existing file. False when the caller
    // checks the chosen name first and asks itself.
    bool confirmerEcrasement = true;
    // Open dialogs: a preview of the picture under the cursor beside the list.
    bool apercuImage = false;
};

// Every dialog and message box of the program goes through this interface, so that tests can
// answer them without a blocking window. All texts are French, passed in by the caller.
class Dialogues {
public:
    virtual ~Dialogues() = default;

    virtual void Information(QWidget* parent, const QString& texte) = 0;
    virtual void Avertissement(QWidget* parent, const QString& texte) = 0;
    virtual void Erreur(QWidget* parent, const QString& texte) = 0;

    // The button that Enter presses in a question.
    enum class ReponseParDefaut { Oui, Non };
    // Yes/No confirmation; true for Yes. A question whose Yes destroys something (a removal)
    // makes No the default, so that Enter keeps what is there.
    virtual bool Question(QWidget* parent, const QString& texte,
                          ReponseParDefaut defaut = ReponseParDefaut::Oui) = 0;

    // Chosen file path, or an empty text when cancelled.
    virtual QString OuvrirFichier(QWidget* parent, const OptionsFichier& options) = 0;
    virtual QString EnregistrerFichier(QWidget* parent, const OptionsFichier& options) = 0;
    // A folder picker titled `titre`, opened on `dossierInitial`: the chosen folder, or an empty
    // text when cancelled.
    virtual QString ChoisirDossier(QWidget* parent, const QString& titre,
                                   const QString& dossierInitial) = 0;

    virtual std::optional<QFont> ChoisirFonte(QWidget* parent, const QFont& initiale) = 0;
    virtual std::optional<QColor> ChoisirCouleur(QWidget* parent, const QColor& initiale) = 0;

    // The print dialog on `imprimante`, whose printer and settings the user may change; true
    // when the user confirms the printing.
    virtual bool ConfirmerImpression(QWidget* parent, QPrinter& imprimante) = 0;
};

// The real dialogs: QMessageBox, QFileDialog, QFontDialog, QColorDialog, QPrintDialog. Their
// standard buttons are in French when Qt's French translations are installed (at start-up).
class DialoguesQt final : public Dialogues {
public:
    // titre: the application title, carried by every message box ("Vistrelle").
    explicit DialoguesQt(QString titre);

    // The message box that a message or question shows, built but not shown: the title, the
    // icon, the text and the buttons; Yes, when there, is the default unless `defaut` says No.
    [[nodiscard]] std::unique_ptr<QMessageBox>
    BoiteMessage(QWidget* parent, QMessageBox::Icon icone, const QString& texte,
                 QMessageBox::StandardButtons boutons,
                 ReponseParDefaut defaut = ReponseParDefaut::Oui) const;

    void Information(QWidget* parent, const QString& texte) override;
    void Avertissement(QWidget* parent, const QString& texte) override;
    void Erreur(QWidget* parent, const QString& texte) override;
    bool Question(QWidget* parent, const QString& texte,
                  ReponseParDefaut defaut = ReponseParDefaut::Oui) override;
    QString OuvrirFichier(QWidget* parent, const OptionsFichier& options) override;
    QString EnregistrerFichier(QWidget* parent, const OptionsFichier& options) override;
    QString ChoisirDossier(QWidget* parent, const QString& titre,
                           const QString& dossierInitial) override;
    std::optional<QFont> ChoisirFonte(QWidget* parent, const QFont& initiale) override;
    std::optional<QColor> ChoisirCouleur(QWidget* parent, const QColor& initiale) override;
    bool ConfirmerImpression(QWidget* parent, QPrinter& imprimante) override;

private:
    QString titre_;
};
