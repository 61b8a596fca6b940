#pragma once

#include "animation/pointeur_systeme.h"
#include "core/animation/animation.h"

#include <QCursor>
#include <QWidget>

#include <memory>

struct Chemins;
class ChargeurImages;

// The animation screen: the background and the three moving pictures, moved with the mouse
// or the arrow keys and scaled with + and - (keypad or main row). The surface is the window's
// drawing area as shown, measured again at each change of size. The frame is composed
// off-screen by Animation and copied to the window in one operation.
class TFEcran : public QWidget {
    Q_OBJECT
public:
    // chargeur: the picture loading of the settings window; pointeur: the system pointer
    // (the real one when null).
    TFEcran(TableSprites& sprites, const Chemins& chemins, ChargeurImages& chargeur,
            PointeurSysteme* pointeur = nullptr, QWidget* parent = nullptr);
    ~TFEcran() override;

    // Loads the background and the moving pictures of slots 0-3 and composes the first frame.
    void PreparerAnimation();

    // PreparerAnimation with the given input mode, then shows the screen maximised in front.
    void Demarrer(int modeDeplacement);

    [[nodiscard]] Animation& animation() { return animation_; }
    [[nodiscard]] bool curseurInvisible() const { return curseurInvisibleActif_; }

Q_SIGNALS:
    // Key P: the settings window comes to the front.
    void parametresDemandes();
    // After every key: the input mode now in force (0, 1 or 2).
    void modeDeplacementAffiche(int mode);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AppliquerCurseur(Animation::Curseur curseur);
    void AfficherFrame();

    TableSprites& sprites_;
    const Chemins& chemins_;
    ChargeurImages& chargeur_;
    std::unique_ptr<PointeurQt> pointeurQt_;
    PointeurSysteme& pointeur_;
    Animation animation_;
    QCursor curseurInvisible_;
    bool curseurInvisibleActif_ = false;
};
