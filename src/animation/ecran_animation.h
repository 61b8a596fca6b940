#pragma once

#include "animation/pointeur_systeme.h"
#include "core/acces/acces_contacteurs.h"
#include "core/acces/acces_regard.h"
#include "core/acces/sortie_adulte.h"
#include "core/animation/animation.h"

#include <QCursor>
#include <QRegion>
#include <QWidget>

#include <memory>

struct Chemins;
class ChargeurImages;
class JournalSeances;
class QPainter;
class QScreen;
class QTimer;

// The pupil's pictures are shown in device pixels whatever the desktop's scale: the surface
// measures the window's size times its device pixel ratio, one pixel of the frame is one pixel
// of the screen, and positions of the pointer are turned into device pixels on the way in.

// logique x ratio, rounded, each side at least 1: a window's size in device pixels.
[[nodiscard]] QSize ConvertirTailleEnPixelsAppareil(QSize logique, qreal ratio);
// The device pixel that holds the logical point (its coordinates times ratio, floored).
[[nodiscard]] QPoint ConvertirPointEnPixelsAppareil(QPointF logique, qreal ratio);
// The logical point of a device pixel's top-left corner (ConvertirPointEnPixelsAppareil's inverse).
[[nodiscard]] QPointF ConvertirPointEnLogique(QPoint appareil, qreal ratio);
// Draws `image` at the painter's origin, one image pixel on one device pixel, on a painter whose
// device has that ratio (a window's or an image's of that device pixel ratio). From then on the
// painter draws in device pixels.
void PeindreEnPixelsAppareil(QPainter& peintre, const QImage& image, qreal ratio);
// A region in device pixels as the logical region that covers it (each rectangle widened to
// whole logical pixels), for update().
[[nodiscard]] QRegion ConvertirZoneEnLogique(const QRegion& appareil, qreal ratio);
// PeindreEnPixelsAppareil for the part `logique` (a paint event's region) only: each of its
// rectangles, in device pixels, is copied from the image in one block; what the image does not
// cover is filled in white. Costs the rectangles' pixels, not the whole image's.
void PeindreZoneEnPixelsAppareil(QPainter& peintre, const QImage& image, qreal ratio,
                                 const QRegion& logique);

// The animation screen: the background and the three moving pictures, moved with the mouse
// or the arrow keys and scaled with + and - (keypad or main row); Escape leaves it. A pupil who
// cannot use a mouse moves them with one or two switches (Space, Enter) or by gaze (the pointer
// resting on a picture), and the screen may be locked so that only an adult leaves it
// (ecran_animation_acces.cpp). Each access mode owns its inputs: on a switch or gaze pupil's
// screen the other keys and the mouse move nothing (ecran_animation_entrees.cpp). The surface is
// the window's drawing area as shown, measured again at each change of size. The frame is composed
// off-screen by Animation; after a move only the rectangles it changed are copied to the window.
class TFEcran : public QWidget {
    Q_OBJECT
public:
    // chargeur: the program's picture loading, shared with the main window; pointeur: the system
    // pointer (the real one when null); journal: the session log (none when null), whose clock the
    // counts of the animation read.
    TFEcran(TableSprites& sprites, const Chemins& chemins, ChargeurImages& chargeur,
            PointeurSysteme* pointeur = nullptr, JournalSeances* journal = nullptr,
            QWidget* parent = nullptr);
    ~TFEcran() override;

    // Loads the background and the moving pictures of slots 0-3 and composes the first frame.
    // A background larger than the screen is decoded at the largest reduction that still covers
    // it (a 48-megapixel photo takes 2000 x 1500 pixels for a 1920 x 1080 screen).
    void PreparerAnimation();

    // PreparerAnimation with the given input mode, then shows the screen full screen in front,
    // over the whole screen's geometry (so also without a window manager).
    // A session of `eleve` starts in the log; one still open ends first ("relance" for the
    // same pupil, "autre élève" otherwise). `acces` says how the pupil drives the pictures and
    // whether the screen is locked: without a window frame, deaf to Escape, Alt+F4, P, the
    // mode keys and clicks outside the pictures, left only by Ctrl + Maj + Q held 2 s.
    void Demarrer(int modeDeplacement, const QString& eleve = QString(),
                  const ReglagesAcces& acces = {});

    // The next Demarrer lays the three pictures out side by side in the middle third of the
    // screen (Animation::DisposerAuCentre) rather than where the last showing left them: the
    // first showing of a run, which the program asks for at its start. Later showings keep
    // the places.
    void DisposerAuProchainDemarrage() { disposer_ = true; }

    // The screen Demarrer opens on from now on (the window's own when null): the animation
    // covers exactly that screen's geometry.
    void UtiliserEcran(QScreen* ecran);

    // The access machines' clock has moved on: what they do now is done, the screen shows
    // it, and the one timer is set for the next instant they wait for (none while idle).
    void TicAcces();

    [[nodiscard]] const ReglagesAcces& acces() const { return acces_; }
    [[nodiscard]] bool verrouille() const { return verrouille_; }
    [[nodiscard]] const AccesContacteurs& contacteurs() const { return contacteurs_; }
    [[nodiscard]] const AccesRegard& regard() const { return regard_; }

    // Ends the open session of the log with `fin` (FinSeance) and the counts so far; nothing
    // when none is open.
    void TerminerSeance(const QString& fin);

    // Writes the open session's duration and counts so far, without ending it. A timer does it
    // every intervalleEnregistrementMs during a session, so a killed program loses no more.
    void EnregistrerSeanceEnCours();
    static constexpr int intervalleEnregistrementMs = 5000;

    [[nodiscard]] Animation& animation() { return animation_; }
    [[nodiscard]] bool curseurInvisible() const { return curseurInvisibleActif_; }

Q_SIGNALS:
    // Key P (the screen stays open behind) or Escape (the screen closes): the settings window
    // comes to the front.
    void fenetrePrincipaleDemandee();
    // After every key: the input mode now in force (0, 1 or 2).
    void modeDeplacementAffiche(int mode);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Tab selects the next picture in mode C: it never moves the focus.
    bool focusNextPrevChild(bool suivant) override;

private:
    // The geometry of the screen the window is on (the primary screen before it is shown).
    [[nodiscard]] QRect GeometrieEcran() const;
    // The system pointer in device pixels of the surface, and placed at such a point.
    [[nodiscard]] QPoint LirePositionPointeur() const;
    void PlacerPointeur(QPoint appareil);
    void AppliquerCurseur(Animation::Curseur curseur);
    // Asks for the frame to be painted again where the composition changed since the last call
    // (and where the highlight was and is), or everywhere when gaze or lock marks are shown.
    void AfficherFrame();
    // The highlight of "Clavier et souris" (the frame of mode C's picture) with its bands, in
    // device pixels; empty when none is shown.
    [[nodiscard]] QRect LireZoneCadre() const;

    // Access (ecran_animation_acces.cpp and, for the keys and the pointer,
    // ecran_animation_entrees.cpp).
    [[nodiscard]] qint64 Maintenant() const;
    [[nodiscard]] bool ModeContacteur() const;
    void CommencerAcces(const ReglagesAcces& acces);
    // Frameless and on top when locked, the usual frame otherwise; before the showing.
    void AppliquerVerrouillage();
    // The key event as the access sees it: true when it is used up (a switch, the adult's
    // keys, a key the locked screen ignores, Tab in mode C).
    bool TraiterToucheAcces(QKeyEvent* event, bool appui);
    // A key whose presses and releases the access follows (a switch, the adult's keys).
    [[nodiscard]] bool ToucheSuivie(int touche) const;
    void AppliquerTouche(int touche, Qt::KeyboardModifiers modificateurs, bool appui);
    void AppliquerRelacheDifferee();
    void SuivreToucheSortie(int touche, Qt::KeyboardModifiers modificateurs, bool appui);
    void SelectionnerSuivante();
    // A mouse event in gaze mode; true when the gaze took it.
    bool TraiterRegard(QPoint p);
    // Whether a press at p is one the screen takes: only in "Clavier et souris", and the locked
    // screen ignores bare background.
    [[nodiscard]] bool AppuiPermis(QPoint p) const;
    // The keys of "Clavier et souris" (ecran_animation_entrees.cpp): the input modes, the
    // scaling, and in mode C the arrows.
    void AppliquerToucheClavier(int touche);
    // The machines' actions, carried out by the animation for `entree` (Contacteur or Regard).
    void AppliquerActions(const std::vector<ActionAcces>& actions, Animation::Entree entree);
    void ProgrammerTic();
    void QuitterVerrouillage();
    void DessinerAcces(QPainter& peintre);
    void DessinerSurlignage(QPainter& peintre);
    // Gaze (ecran_animation_regard.cpp): the held picture's place given to the gaze machine,
    // its targets "+" and "−", the dwell ring.
    void SuivreTenueRegard();
    void DessinerCiblesTaille(QPainter& peintre);
    void DessinerAnneau(QPainter& peintre);
    void DessinerCompteARebours(QPainter& peintre);
    TableSprites& sprites_;
    const Chemins& chemins_;
    ChargeurImages& chargeur_;
    std::unique_ptr<PointeurQt> pointeurQt_;
    PointeurSysteme& pointeur_;
    Animation animation_;
    JournalSeances* journal_;
    QTimer* enregistrement_;
    QCursor curseurInvisible_;
    bool curseurInvisibleActif_ = false;

    Qt::WindowFlags flagsCadre_; // the window's flags with its frame
    ReglagesAcces acces_;
    AccesContacteurs contacteurs_;
    AccesRegard regard_;
    SortieAdulte sortie_;
    QTimer* minuterieAcces_; // single shot, set to the next instant the machines wait for
    bool verrouille_ = false;
    // Left behind the main window by P: no pointer, key or tick does anything until Demarrer.
    bool enRetrait_ = false;
    bool disposer_ = false; // DisposerAuProchainDemarrage
    QRect cadrePeint_;      // LireZoneCadre at the last paint
    // A release of the window system held back a moment: a press of the same key at the same
    // instant makes both a repeat of a held key.
    struct RelacheDifferee {
        int touche = 0;
        Qt::KeyboardModifiers modificateurs;
        quint64 instant = 0;
    };
    std::optional<RelacheDifferee> relacheDifferee_;
    QTimer* attenteRelache_;
    // The adult's keys now down.
    bool ctrl_ = false;
    bool maj_ = false;
    bool q_ = false;
};
