#pragma once

#include "core/acces/acces_contacteurs.h"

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
    // How the pupil worked: the access mode's key (CleModeAcces) and the access settings in
    // force (TexteReglagesAcces), fixed at the start; both empty for a row older than them.
    QString modeAcces;
    QString reglagesAcces;
};

// The input mode 0, 1, 2 as its key "C", "B", "S"; any other value gives an empty text.
[[nodiscard]] QString LettreMode(int mode);

// The access mode as the column mode_acces keeps it: "clavier-souris", "un-contacteur",
// "deux-contacteurs", "defilement" or "regard"; an empty text for a value out of the enum.
[[nodiscard]] QString CleModeAcces(ModeAcces mode);
// The access mode of a key of CleModeAcces in French words, as the access box names it
// (NomModeAcces); an empty text for an empty or unknown key (a row older than the column).
[[nodiscard]] QString ModeAccesEnMots(const QString& cle);
// The settings as the column reglages_acces keeps them, "cle=valeur" pairs joined by ";" in
// this order: "pas=20;intervalle_ms=1500;antirebond_ms=0;maintien_ms=0;fixation_ms=1500;
// rayon_px=20;verrouille=0". The values are written as given (the caller brings them in range).
[[nodiscard]] QString TexteReglagesAcces(const ReglagesAcces& reglages);

// How a session ended, as stored in the column fin.
namespace FinSeance {
inline const QString toucheP = QStringLiteral("P");               // left with the key P
inline const QString fermeture = QStringLiteral("fermeture");     // the program closed
inline const QString relance = QStringLiteral("relance");         // started again, same pupil
inline const QString autreEleve = QStringLiteral("autre élève");  // started again, other pupil
inline const QString ecranFerme = QStringLiteral("écran fermé");  // the screen's window closed
inline const QString interrompue = QStringLiteral("interrompue"); // found open at a later start
} // namespace FinSeance
