#pragma once

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>

// What the pupil did during one showing of the animation screen, counted as it happens. Each
// count is a plain increment: no allocation, no disk write.
struct CompteursSeance {
    int deplacementsClavier = 0; // redraws after a key that changed where the selected picture is
    int deplacementsSouris = 0;  // the same after a mouse move
    int deplacementsContacteur = 0; // switch moves that changed where a picture is
    int deplacementsRegard = 0;     // moves of a picture held by gaze
    int selections = 0;      // presses, switch actions, dwells and Tab that selected a picture
    int agrandissements = 0; // scalings up that changed the scale
    int reductions = 0;      // scalings down that changed the scale
    // The monotonic instant (Horloge::Millisecondes) of the first move; -1 before it.
    qint64 instantPremierDeplacement = -1;

    [[nodiscard]] int Deplacements() const {
        return deplacementsClavier + deplacementsSouris + deplacementsContacteur +
               deplacementsRegard;
    }
};

// One row of the log as it is read back (instantPremierDeplacement of `compteurs` unused).
struct Seance {
    qint64 id = 0;
    QString eleve;
    QDateTime debut; // the start; read back in UTC, shown with toLocalTime()
    qint64 dureeMs = 0;
    QString fond;
    std::array<QString, 3> images;
    QString mode; // "C", "B" or "S" (the keys of the input modes), empty for none
    CompteursSeance compteurs;
    std::optional<qint64> delaiPremierDeplacementMs; // empty when the pupil never moved
    QString fin; // how it ended (FinSeance); empty while it is open
};

// The input mode 0, 1, 2 as its key "C", "B", "S"; any other value gives an empty text.
[[nodiscard]] QString LettreMode(int mode);

// How a session ended, as stored in the column fin.
namespace FinSeance {
inline const QString toucheP = QStringLiteral("P");               // left with the key P
inline const QString fermeture = QStringLiteral("fermeture");     // the program closed
inline const QString relance = QStringLiteral("relance");         // started again, same pupil
inline const QString autreEleve = QStringLiteral("autre élève");  // started again, other pupil
inline const QString ecranFerme = QStringLiteral("écran fermé");  // the screen's window closed
inline const QString interrompue = QStringLiteral("interrompue"); // found open at a later start
} // namespace FinSeance
