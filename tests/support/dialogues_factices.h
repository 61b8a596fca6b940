#pragma once

#include "controls/dialogues.h"

#include <QStringList>

#include <cstddef>
#include <deque>
#include <vector>

// Dialogs answered by the test, which states every dialog it expects:
//
// - A question, file, folder, font, colour or print dialog takes the next answer of its queue. When
// its
//   queue is empty the dialog was not expected: the test fails, naming the dialog and its text or
//   title, and the dialog answers "cancel" (No, an empty path, no font, no colour) so the code
//   under test goes on. A test that means "cancel" queues it: false, QString(), std::nullopt.
// - Information, warning and error messages are recorded in `messages`. Reading that list in
//   any way (size, empty, an index, a loop, textes(), prendreMessages()) counts as the test
//   having looked at every message recorded so far.
// - When the fake is destroyed, a message the test never looked at, or an answer it queued and
//   no dialog used, fails the test. These checks are skipped after a fatal failure (an ASSERT
//   that stopped the test half-way), whose leftovers would only repeat it.
//
// Declare the fake before the windows that use it, so that it outlives them and sees the
// dialogs they show while closing.
class DialoguesFactices final : public Dialogues {
public:
    struct Message {
        QString genre; // "information", "avertissement", "erreur"
        QString texte;
    };

    // The messages recorded so far, oldest first; reading them marks them seen.
    class Messages {
    public:
        bool empty() const { return lire().empty(); }
        std::size_t size() const { return lire().size(); }
        const Message& operator[](std::size_t i) const { return lire().at(i); }
        std::vector<Message>::const_iterator begin() const { return lire().begin(); }
        std::vector<Message>::const_iterator end() const { return lire().end(); }

    private:
        friend class DialoguesFactices;
        const std::vector<Message>& lire() const {
            vus_ = liste_.size();
            return liste_;
        }
        std::vector<Message> liste_;
        mutable std::size_t vus_ = 0; // liste_[0, vus_) has been looked at
    };

    // Answers, first in first out. Open and save dialogs share the file queue.
    std::deque<bool> reponsesQuestion;
    std::deque<QString> reponsesFichier;
    std::deque<QString> reponsesDossier; // a folder, or QString() to cancel
    std::deque<std::optional<QFont>> reponsesFonte;
    std::deque<std::optional<QColor>> reponsesCouleur;
    std::deque<bool> reponsesImpression; // true prints, false cancels

    Messages messages;
    // Every question asked and file dialog opened, in order, expected or not; with each
    // question, the button Enter would press.
    QStringList questionsPosees;
    std::vector<ReponseParDefaut> defautsQuestions;
    std::vector<OptionsFichier> fichiersDemandes;
    // Every folder picker opened, in order, expected or not: its title and initial folder.
    struct DossierDemande {
        QString titre;
        QString dossierInitial;
    };
    std::vector<DossierDemande> dossiersDemandes;
    int impressionsDemandees = 0; // print dialogs opened, expected or not

    DialoguesFactices() = default;
    DialoguesFactices(const DialoguesFactices&) = delete;
    DialoguesFactices& operator=(const DialoguesFactices&) = delete;
    // Fails the test for every message not looked at and every answer not used.
    ~DialoguesFactices() override;

    // The texts of all messages recorded so far; marks them seen.
    QStringList textes() const;
    // The texts of the messages recorded so far, which are then forgotten, so that the next
    // look shows only what came after.
    QStringList prendreMessages();

    void Information(QWidget*, const QString& texte) override;
    void Avertissement(QWidget*, const QString& texte) override;
    void Erreur(QWidget*, const QString& texte) override;
    bool Question(QWidget*, const QString& texte,
                  ReponseParDefaut defaut = ReponseParDefaut::Oui) override;
    QString OuvrirFichier(QWidget*, const OptionsFichier& options) override;
    QString EnregistrerFichier(QWidget*, const OptionsFichier& options) override;
    QString ChoisirDossier(QWidget*, const QString& titre, const QString& dossierInitial) override;
    std::optional<QFont> ChoisirFonte(QWidget*, const QFont& initiale) override;
    std::optional<QColor> ChoisirCouleur(QWidget*, const QColor& initiale) override;
    bool ConfirmerImpression(QWidget*, QPrinter& imprimante) override;
};
