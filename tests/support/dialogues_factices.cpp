#include "dialogues_factices.h"

namespace {
template <typename T> T prendre(std::deque<T>& file, T parDefaut) {
    if (file.empty())
        return parDefaut;
    T valeur = std::move(file.front());
    file.pop_front();
    return valeur;
}
} // namespace

QStringList DialoguesFactices::textes() const {
    QStringList liste;
    for (const auto& m : messages)
        liste << m.texte;
    return liste;
}

void DialoguesFactices::Information(QWidget*, const QString& t) {
    messages.push_back({QStringLiteral("information"), t});
}

void DialoguesFactices::Avertissement(QWidget*, const QString& t) {
    messages.push_back({QStringLiteral("avertissement"), t});
}

void DialoguesFactices::Erreur(QWidget*, const QString& t) {
    messages.push_back({QStringLiteral("erreur"), t});
}

bool DialoguesFactices::Question(QWidget*, const QString& t) {
    messages.push_back({QStringLiteral("question"), t});
    return prendre(reponsesQuestion, false);
}

QString DialoguesFactices::OuvrirFichier(QWidget*, const OptionsFichier& o) {
    fichiersDemandes.push_back(o);
    return prendre(reponsesFichier, QString());
}

QString DialoguesFactices::EnregistrerFichier(QWidget*, const OptionsFichier& o) {
    fichiersDemandes.push_back(o);
    return prendre(reponsesFichier, QString());
}

std::optional<QFont> DialoguesFactices::ChoisirFonte(QWidget*, const QFont&) {
    return prendre(reponsesFonte, std::optional<QFont>());
}

std::optional<QColor> DialoguesFactices::ChoisirCouleur(QWidget*, const QColor&) {
    return prendre(reponsesCouleur, std::optional<QColor>());
}
