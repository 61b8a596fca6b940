#pragma once

#include "animation/pointeur_systeme.h"
#include "core/animation/animation.h"

#include <QCursor>
#include <QWidget>

#include <memory>

struct Chemins;
class ChargeurImages;
class JournalSeances;
class QTimer;

// The animation screen: the background and the three moving pictures, moved with the mouse
// or the arrow keys and scaled with + and - (keypad or main row); Escape leaves it. The surface is
// the window's drawing area as shown, measured again at each change of size. The frame is composed
// off-screen by Animation and copied to the window in one operation.
class TFEcran : public QWidget {
    Q_OBJECT
public:
    // chargeur: the picture loading of the settings window; pointeur: the system pointer
    // (the real one when null); journal: the session log (none when null), whose clock the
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
    // same pupil, "autre élève" otherwise).
    void Demarrer(int modeDeplacement, const QString& eleve = QString());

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
    void parametresDemandes();
    // After every key: the input mode now in force (0, 1 or 2).
    void modeDeplacementAffiche(int mode);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The geometry of the screen the window is on (the primary screen before it is shown).
    [[nodiscard]] QRect GeometrieEcran() const;
    void AppliquerCurseur(Animation::Curseur curseur);
    void AfficherFrame();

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
};
