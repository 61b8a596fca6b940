/*
 * Answers the program's dialogs from queues a test has filled. Each choice dialog passes through
 * PrendreReponse, which takes the front answer or, on an empty queue, fails the test and returns
 * the cancel value; questions, file, folder and print dialogs are noted first, so unexpected ones
 * are noted too. Information, warning and error texts share one list with a count of those already
 * seen. The destructor reads that count and the queues last, and reports what is left over.
 */
#include "dialogues_factices.h"

#include <gtest/gtest.h>

#include <string>

namespace {
std::string Citer(const QString& texte) {
    return '"' + texte.toStdString() + '"';
}

// The Decrire overloads must stay above SignalerNonUtilisees: a template's ordinary lookup finds
// only what is declared before it, and argument-dependent lookup does not reach into this unnamed
// namespace.
std::string Decrire(bool reponse) {
    return reponse ? "Yes" : "No";
}
std::string Decrire(const QString& chemin) {
    // A null and an empty QString both count as cancel.
    return chemin.isEmpty() ? "cancel" : Citer(chemin);
}
std::string Decrire(const std::optional<QFont>& fonte) {
    return fonte ? Citer(fonte->family()) : "cancel";
}
std::string Decrire(const std::optional<QColor>& couleur) {
    return couleur ? couleur->name().toStdString() : "cancel";
}

// The next answer of the queue; an empty queue is a dialog the test did not expect: a failure,
// answered by cancelling.
template <typename T>
T PrendreReponse(std::deque<T>& file, const T& annulation, const std::string& dialogue) {
    if (file.empty()) {
        // ADD_FAILURE is not fatal, so control goes on to the return and the caller still gets a
        // usable value.
        ADD_FAILURE() << "Unexpected " << dialogue
                      << ": queue its answer (a cancel too) before the action that opens it";
        return annulation;
    }
    // The answer is moved out before pop_front, which destroys the element that `file.front()`
    // refers to.
    T reponse = std::move(file.front());
    file.pop_front();
    return reponse;
}

template <typename T> void SignalerNonUtilisees(const std::deque<T>& file, const char* nom) {
    for (const T& reponse : file)
        ADD_FAILURE() << "Answer queued in " << nom
                      << " but no dialog took it: " << Decrire(reponse);
}
} // namespace

DialoguesFactices::~DialoguesFactices() {
    if (::testing::Test::HasFatalFailure())
        return;
    // Uses `liste_` and `vus_` directly: size() or a range loop would go through lire() and mark
    // everything seen. With two messages recorded and `vus_` at 1, only index 1 is reported.
    for (std::size_t i = messages.vus_; i < messages.liste_.size(); ++i)
        ADD_FAILURE() << "Message never looked at by the test: "
                      << messages.liste_[i].genre.toStdString() << ' '
                      << Citer(messages.liste_[i].texte);
    SignalerNonUtilisees(reponsesQuestion, "reponsesQuestion");
    SignalerNonUtilisees(reponsesFichier, "reponsesFichier");
    SignalerNonUtilisees(reponsesDossier, "reponsesDossier");
    SignalerNonUtilisees(reponsesFonte, "reponsesFonte");
    SignalerNonUtilisees(reponsesCouleur, "reponsesCouleur");
    SignalerNonUtilisees(reponsesImpression, "reponsesImpression");
}

QStringList DialoguesFactices::textes() const {
    QStringList liste;
    for (const Message& m : messages)
        liste << m.texte;
    return liste;
}

QStringList DialoguesFactices::prendreMessages() {
    const QStringList liste = textes();
    messages.liste_.clear();
    // Must go back to 0 with the clearing: were it left at 2, the next message would land at index
    // 0 and the destructor's loop, starting at 2, would miss it.
    messages.vus_ = 0;
    return liste;
}

void DialoguesFactices::Information(QWidget*, const QString& t) {
    // `vus_` is left alone, so the new entry stays unseen until the next reading.
    messages.liste_.push_back({QStringLiteral("information"), t});
}

void DialoguesFactices::Avertissement(QWidget*, const QString& t) {
    messages.liste_.push_back({QStringLiteral("avertissement"), t});
}

void DialoguesFactices::Erreur(QWidget*, const QString& t) {
    messages.liste_.push_back({QStringLiteral("erreur"), t});
}

bool DialoguesFactices::Question(QWidget*, const QString& t, ReponseParDefaut defaut) {
    // Both lists grow together, so index i is the same question in each.
    questionsPosees << t;
    defautsQuestions.push_back(defaut);
    return PrendreReponse(reponsesQuestion, false, "question " + Citer(t));
}

QString DialoguesFactices::OuvrirFichier(QWidget*, const OptionsFichier& o) {
    fichiersDemandes.push_back(o);
    return PrendreReponse(reponsesFichier, QString(), "open-file dialog " + Citer(o.titre));
}

QString DialoguesFactices::EnregistrerFichier(QWidget*, const OptionsFichier& o) {
    fichiersDemandes.push_back(o);
    return PrendreReponse(reponsesFichier, QString(), "save-file dialog " + Citer(o.titre));
}

QString DialoguesFactices::ChoisirDossier(QWidget*, const QString& titre,
                                          const QString& dossierInitial) {
    dossiersDemandes.push_back({titre, dossierInitial});
    return PrendreReponse(reponsesDossier, QString(), "folder picker " + Citer(titre));
}

std::optional<QFont> DialoguesFactices::ChoisirFonte(QWidget*, const QFont& initiale) {
    // The cancel value is spelled out as an optional because a bare std::nullopt would conflict
    // with the queue's type when T is deduced.
    return PrendreReponse(reponsesFonte, std::optional<QFont>(),
                          "font dialog (initial font " + Citer(initiale.family()) + ")");
}

std::optional<QColor> DialoguesFactices::ChoisirCouleur(QWidget*, const QColor& initiale) {
    return PrendreReponse(reponsesCouleur, std::optional<QColor>(),
                          "colour dialog (initial colour " + initiale.name().toStdString() + ")");
}

bool DialoguesFactices::ConfirmerImpression(QWidget*, QPrinter&) {
    ++impressionsDemandees;
    return PrendreReponse(reponsesImpression, false, std::string("print dialog"));
}
