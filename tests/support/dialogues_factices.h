#pragma once

#include "controls/dialogues.h"

#include <QStringList>

#include <deque>

// Dialogs answered by the test: messages are recorded, answers are taken from queues (an empty
// queue answers "cancel" / No).
class DialoguesFactices final : public Dialogues {
public:
    struct Message {
        QString genre; // "information", "avertissement", "erreur", "question"
        QString texte;
    };

    std::vector<Message> messages;
    std::vector<OptionsFichier> fichiersDemandes;
    std::deque<bool> reponsesQuestion;
    std::deque<QString> reponsesFichier;
    std::deque<std::optional<QFont>> reponsesFonte;
    std::deque<std::optional<QColor>> reponsesCouleur;

    QStringList textes() const;

    void Information(QWidget*, const QString& texte) override;
    void Avertissement(QWidget*, const QString& texte) override;
    void Erreur(QWidget*, const QString& texte) override;
    bool Question(QWidget*, const QString& texte) override;
    QString OuvrirFichier(QWidget*, const OptionsFichier& options) override;
    QString EnregistrerFichier(QWidget*, const OptionsFichier& options) override;
    std::optional<QFont> ChoisirFonte(QWidget*, const QFont& initiale) override;
    std::optional<QColor> ChoisirCouleur(QWidget*, const QColor& initiale) override;
};
