#pragma once

#include "core/acces/acces_contacteurs.h"
#include "core/animation/fond_etire.h"
#include "core/animation/sprite.h"
#include "core/journal/horloge.h"
#include "core/journal/seance.h"

#include <QImage>
#include <QPoint>
#include <QRegion>

#include <array>
#include <optional>

// The animation screen without its window: the background, the three moving pictures and the
// frame composed from them, every move of a picture (keyboard, mouse, switch, gaze) and the
// counts of the session; the window only feeds it the pupil's inputs and paints. All pictures
// exist from PreparerAnimation on; a move only writes the rectangles it touches into the frame
// (the background there stretched again, then the pictures), and says which they were through
// PrendreZoneModifiee. The switch and gaze moves are in animation_acces.cpp.
class Animation {
public:
    static constexpr int pasClavier = 5;
    static constexpr double facteurAgrandir = 1.25;
    static constexpr double facteurReduire = 0.8;
    static constexpr double echelleMax = 2.5;
    static constexpr double echelleMin = 1.0 / echelleMax;

    enum class Curseur { Inchange, Fleche, Invisible };
    // The input that asked for a move, for the counts of the session. A switch or gaze move
    // keeps the whole picture on the surface; keyboard and mouse moves are not held back.
    enum class Entree { Clavier, Souris, Contacteur, Regard };
    // A gaze move counts once the held picture has gone this many pixels from where it was last
    // counted (or taken), then rested within them for arretRegardMs.
    static constexpr int ecartRegard = 5;
    static constexpr int arretRegardMs = 200;

    // The surface starts at the design size of the screen's drawing area; the window gives
    // its real size through ChangerSurface. The sprite table is the program's.
    Animation(TableSprites& sprites, int largeurSurface = 330, int hauteurSurface = 212);

    // The drawing area now measures largeur x hauteur (each at least 1): the background is
    // stretched anew over it and the pictures are drawn again where they stand. Nothing
    // happens when the size is unchanged; otherwise it costs two pictures of the new size.
    void ChangerSurface(int largeur, int hauteur);

    // fond: the background (stretched over the surface); mobiles: the pictures of slots 1-3.
    // Each picture keeps its top-left corner from the previous showing and starts at its own
    // size, which is its scale 1: "+" and "-" step on from the size shown.
    void PreparerAnimation(const QImage& fond, const std::array<QImage, 3>& mobiles);

    // The first showing of a run: the three pictures side by side in the middle third of a
    // surface of largeur x hauteur (the screen's, which the surface takes once shown),
    // vertically centred, with equal gaps, so that they do not overlap while their widths fit
    // in the third. Wider ones stand side by side around the centre, or, wider than the whole
    // surface, centred on the three sixths of the middle third. Each is kept on the surface.
    // Then the frame is drawn again.
    void DisposerAuCentre(int largeur, int hauteur);

    // Slots 1-3: size of the picture at its current scale; 4-6: unscaled size of slot s - 3.
    // The origin becomes rectCible's top-left corner.
    void MesurerSprite(int s);

    // Erases the three pictures, moves slot s to its rectCible, draws 1, 2, 3 in this order
    // (3 in front) with their transparent colour. s = 0 does nothing.
    void Redessiner(int s);

    // Multiplies the scale of slot s by facteur (kept within 0.4..2.5), resamples the picture
    // from its own size, keeps its top-left corner, then redraws the selected slot.
    void Redimensionner(int s, double facteur);

    // A button pressed at (x, y), in mode 2 only: selects the front-most picture whose
    // rectangle holds the point, or deselects when it is the one already selected.
    Curseur AppuiSouris(int x, int y);

    // The mouse moved to (x, y), in modes 1 and 2: the held point of the selected picture
    // follows it.
    void DeplacementSouris(int x, int y);

    // The held point of the selected picture goes to (x, y), then the frame is redrawn (the
    // keyboard's mode 0, the mouse, the picture held by gaze). A switch or gaze placement keeps
    // the whole picture on the surface. When that changed where a selected picture is, it
    // counts as one move of `entree`, except by gaze (see EvaluerRegard).
    void PlacerPrise(int x, int y, Entree entree = Entree::Clavier);

    // Carries out one action of the switch or gaze machine for `entree` (Contacteur or Regard):
    // selectionner takes the picture by `prise` (surface coordinates; its top-left corner when
    // none) and counts one selection; deplacer moves it by the action's delta, kept wholly on
    // the surface, and counts a move when it moved; agrandir and reduire select it and scale
    // it; deposer lets it go. Slots outside 1..3 do nothing.
    void AppliquerAction(const ActionAcces& action, Entree entree,
                         std::optional<QPoint> prise = std::nullopt);

    // Mode C's Tab: the next picture (1, 2, 3, 1 ...) is selected where it stands, held by its
    // centre (kept on the surface), and counted as a selection. Returns the held point, where
    // the pointer goes.
    QPoint SelectionnerSuivante();

    // The gaze count at the clock's instant: the picture held by gaze that has gone at least
    // ecartRegard pixels from where it was last counted, and has since stayed within
    // ecartRegard pixels for arretRegardMs, counts one gaze move. Called on each pointer event
    // and tick; prochainComptageRegard says when it may count next (none while nothing waits).
    void EvaluerRegard();
    [[nodiscard]] std::optional<qint64> prochainComptageRegard() const;

    // The front-most moving picture whose rectangle holds p, or 0.
    [[nodiscard]] int ImageSous(QPoint p) const;

    // The pointer moved by (dx, dy) and kept within 0..largeur x 0..hauteur of the surface,
    // both ends included.
    [[nodiscard]] QPoint PointeurLimite(QPoint position, int dx, int dy) const;

    [[nodiscard]] const QImage& composition() const { return composition_; }
    // The pixels of the composition written since the last call (all of it after a change of
    // the surface or a new preparation), then forgotten: what the window must paint again.
    [[nodiscard]] QRegion PrendreZoneModifiee();
    [[nodiscard]] const QImage& sprite(int s) const { return sprites_[static_cast<size_t>(s - 1)]; }
    [[nodiscard]] QRgb couleurTransparente(int s) const {
        return transparente_[static_cast<size_t>(s - 1)];
    }
    [[nodiscard]] int largeurSurface() const { return largeurSurface_; }
    [[nodiscard]] int hauteurSurface() const { return hauteurSurface_; }

    int spriteSelectionne = 0;
    int modeDeplacement = 0; // 0 keyboard only, 1 mouse without buttons, 2 mouse with buttons

    // What the pupil did since the counts were last reset (by the screen at each start): moves
    // by input kind, selections, scalings that changed the scale. Counting is a few increments;
    // the clock is read at the first move and by the gaze count.
    [[nodiscard]] const CompteursSeance& compteurs() const { return compteurs_; }
    void RemettreCompteursAZero();

    // The clock of the counts (the system's by default); it must outlive the animation.
    void UtiliserHorloge(const Horloge& horloge) { horloge_ = &horloge; }
    [[nodiscard]] const Horloge& horloge() const { return *horloge_; }

private:
    TSprite& Slot(int s) { return table_[static_cast<size_t>(s)]; }
    void Effacer(const Rectangle32& r);
    void DessinerSprite(int s);
    void RendreTransparent(int s);
    void EtirerFond();
    void NoterDeplacement(Entree entree);
    void Selectionner(int s, QPoint prise, Entree entree);
    // The top-left corner (x, y) of slot s kept so that the whole picture is on the surface.
    [[nodiscard]] QPoint BornerCoin(int s, qint64 x, qint64 y) const;
    [[nodiscard]] QPoint LireCoin(int s) const {
        const TSprite& t = table_[static_cast<size_t>(s)];
        return {t.rectCible.left, t.rectCible.top};
    }
    void CommencerRegard(int s);

    CompteursSeance compteurs_;
    const Horloge* horloge_ = &HorlogeDuSysteme();
    // The gaze count: the held picture, its corner when last counted (or taken), and the place
    // and instant it has rested at since.
    struct SuiviRegard {
        int image = 0;
        QPoint compte;
        QPoint repos;
        qint64 depuis = 0;
    };
    SuiviRegard regard_;

    TableSprites& table_;
    int largeurSurface_;
    int hauteurSurface_;
    FondEtire fond_; // the background as loaded, stretched over the surface on demand
    QImage composition_;
    QRegion zoneModifiee_;
    std::array<QImage, 3> originaux_;
    std::array<QImage, 3> sprites_;
    std::array<bool, 3> unBit_{};
    std::array<QRgb, 3> transparente_{};
};
