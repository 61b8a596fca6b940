#pragma once

#include <QPoint>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

// How a pupil drives the moving pictures of the animation screen.
enum class ModeAcces : int {
    clavierSouris = 0,         // the keyboard and mouse modes C, B and S
    unContacteur = 1,          // one switch: a tap acts, a hold steps on
    deuxContacteurs = 2,       // Space steps on, Enter acts
    defilementAutomatique = 3, // the highlight steps on by itself; a press acts
    regard = 4,                // the pointer resting on a picture takes it
};

// The access mode as the main window's access box names it ("Un contacteur", "Regard
// (pointage maintenu)"), the words the progress table and the export show too; an empty text
// for a value out of the enum.
[[nodiscard]] QString NomModeAcces(ModeAcces mode);

// A pupil's access choices, each within its range (Bornees).
struct ReglagesAcces {
    static constexpr int pasPermis[3] = {5, 20, 50};
    static constexpr int intervalleMin = 500, intervalleMax = 5000;
    static constexpr int attenteMin = 0, attenteMax = 2000; // debounce and acceptance hold
    static constexpr int fixationMin = 500, fixationMax = 3000;
    static constexpr int rayonMin = 10, rayonMax = 80;

    ModeAcces mode = ModeAcces::clavierSouris;
    int pas = 20;            // pixels per switch move
    int intervalleMs = 1500; // scanning step
    int antirebondMs = 0;    // presses within this time of the last one count once
    int maintienMs = 0;      // a press shorter than this counts not at all
    int fixationMs = 1500;   // dwell time of the pointer
    int rayonPx = 20;        // the pointer rests while it stays within this many pixels
    bool ecranVerrouille = false;

    friend bool operator==(const ReglagesAcces&, const ReglagesAcces&) = default;

    // The same choices, each brought within its range (the step to the nearest allowed one).
    [[nodiscard]] ReglagesAcces Bornees() const;
};

// The switches: in "Deux contacteurs" Space steps on and Enter acts; in the one-switch modes
// both keys are the one switch.
enum class Contact { avancer, agir };

// One stop of the switch cycle. A pupil first chooses a picture (image1..image3), then moves
// it by steps in four directions, makes it larger or smaller, and goes on to the next picture:
// any picture can be brought anywhere, at any size.
enum class Etape {
    image1,
    image2,
    image3,
    droite,
    bas,
    gauche,
    haut,
    agrandir,
    reduire,
    imageSuivante,
};

// What the animation screen does for the pupil, through its usual moves.
struct ActionAcces {
    enum class Genre { selectionner, deplacer, agrandir, reduire, deposer };
    Genre genre = Genre::selectionner;
    int image = 0; // the slot 1..3 concerned
    QPoint delta;  // deplacer: the move in pixels

    friend bool operator==(const ActionAcces&, const ActionAcces&) = default;
};

// A short French text of an action ("déplacer 2 de (20, 0)"), for tests and traces.
[[nodiscard]] QString TexteAction(const ActionAcces& action);

// The switch modes as a state machine fed with presses, releases and ticks, each with the
// instant of a monotonic clock in milliseconds; it answers with the actions to carry out.
// It owns no timer: prochainTic() says when it wants the next Tic, none while it waits for the
// pupil, so an idle screen costs nothing.
class AccesContacteurs {
public:
    explicit AccesContacteurs(const ReglagesAcces& reglages = {});

    // Starts (again) at instant t: on the moves of `imageSelectionnee` (1..3) with "droite"
    // highlighted, or on the choice of picture 1 when none is selected (0).
    void Commencer(qint64 t, int imageSelectionnee);

    std::vector<ActionAcces> Appui(Contact contact, qint64 t);
    std::vector<ActionAcces> Relache(Contact contact, qint64 t);
    std::vector<ActionAcces> Tic(qint64 t);
    [[nodiscard]] std::optional<qint64> prochainTic() const;

    // The highlighted stop, and the picture it concerns (the one it chooses, or the one whose
    // moves are offered).
    [[nodiscard]] Etape etape() const { return etape_; }
    [[nodiscard]] int image() const { return image_; }
    [[nodiscard]] const ReglagesAcces& reglages() const { return reglages_; }

private:
    void Avancer();
    std::vector<ActionAcces> Agir(qint64 t);
    // The press down was held long enough to count: what it does now.
    std::vector<ActionAcces> Accepter(qint64 t);

    ReglagesAcces reglages_;
    Etape etape_ = Etape::image1;
    int image_ = 1;

    // The press down, if any.
    bool enfonce_ = false;
    Contact contact_ = Contact::agir;
    qint64 debutAppui_ = 0;
    bool accepte_ = false;                  // it has counted
    bool ignore_ = false;                   // a bounce: it counts not at all, nor its release
    qint64 prochainPasLong_ = 0;            // one switch: the next step of a hold
    std::optional<qint64> finDernierAppui_; // release of the last press that counted

    qint64 prochainPas_ = 0; // automatic scanning: the next step
};
