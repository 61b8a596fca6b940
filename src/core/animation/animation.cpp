/*
 * Keeps the composed frame of the animation current: a stretched background with three
 * colour-keyed pictures painted over it. Moves change a slot's rectCible, where the picture should
 * stand; Redessiner then restores the background under each rectAffiche, where the pictures were
 * last painted, takes over the new target and draws all three again. Slots 1 to 3 describe the
 * scaled pictures and 4 to 6 their unscaled sizes, while slot 0 absorbs the writes made when
 * nothing is selected. What is written to the frame is recorded in zoneModifiee_ until
 * PrendreZoneModifiee hands it over.
 */
#include "core/animation/animation.h"

#include "core/dessin/creation_raster.h"
#include "core/fichiers/lecture_image.h"

#include <algorithm>

Animation::Animation(TableSprites& sprites, int largeurSurface, int hauteurSurface)
    : table_(sprites)
    , largeurSurface_(largeurSurface)
    , hauteurSurface_(hauteurSurface) {
    fond_.Preparer(QImage(), largeurSurface_, hauteurSurface_);
    EtirerFond();
    for (TSprite& t : table_)
        t = TSprite{};
}

// Leaves the bare background in the frame, so a caller with pictures to show must draw them again
// afterwards.
void Animation::EtirerFond() {
    const QSize taille(largeurSurface_, hauteurSurface_);
    // The frame of the previous size is given back first: never two full frames at once.
    if (composition_.size() != taille) {
        composition_ = QImage();
        composition_ = CreerRaster(taille);
    }
    fond_.Copier(composition_, composition_.rect());
    // Assigned, not added: the whole frame is new, and areas noted for a previous size no longer
    // apply.
    zoneModifiee_ = QRegion(composition_.rect());
}

void Animation::ChangerSurface(int largeur, int hauteur) {
    largeur = std::max(largeur, 1);
    hauteur = std::max(hauteur, 1);
    if (largeur == largeurSurface_ && hauteur == hauteurSurface_)
        return;
    largeurSurface_ = largeur;
    hauteurSurface_ = hauteur;
    fond_.ChangerTaille(largeur, hauteur);
    EtirerFond();
    for (int s = 1; s <= 3; ++s)
        DessinerSprite(s);
}

void Animation::PreparerAnimation(const QImage& fond, const std::array<QImage, 3>& mobiles) {
    // Kept for later changes of the surface; a photo larger than any screen is kept reduced,
    // so the memory held for the whole session stays bounded (64 MB at most).
    constexpr int coteGarde = 4096;
    if (fond.width() > coteGarde || fond.height() > coteGarde)
        fond_.Preparer(
            fond.scaled(coteGarde, coteGarde, Qt::KeepAspectRatio, Qt::FastTransformation),
            largeurSurface_, hauteurSurface_);
    else
        fond_.Preparer(fond, largeurSurface_, hauteurSurface_);
    EtirerFond();
    for (size_t i = 0; i < 3; ++i) {
        originaux_[i] = mobiles[i];
        // Read from the picture as given, because the conversion to RGB32 below loses the one-bit
        // format that RendreTransparent depends on.
        unBit_[i] = mobiles[i].format() == QImage::Format_Mono ||
                    mobiles[i].format() == QImage::Format_MonoLSB;
        sprites_[i] = originaux_[i].convertToFormat(QImage::Format_RGB32);
    }
    // Shown at its own size, so its scale is 1 again: "+" steps on from what the pupil sees.
    for (int s = 1; s <= 3; ++s)
        Slot(s).echelle = 1.0;
    for (int s = 1; s <= 6; ++s) {
        // Takes the origin from the rectCible of the previous showing, so it must run before that
        // rectangle is rebuilt with the new size.
        MesurerSprite(s);
        TSprite& t = Slot(s);
        t.rectCible = RectangleEn(t.origineX, t.origineY, t.largeur, t.hauteur);
        t.rectAffiche = t.rectCible;
    }
    for (int s = 1; s <= 3; ++s)
        RendreTransparent(s);
    for (int s = 1; s <= 3; ++s)
        DessinerSprite(s);
}

void Animation::DisposerAuCentre(int largeur, int hauteur) {
    const qint64 tiers = largeur / 3;
    qint64 total = 0;
    for (int s = 1; s <= 3; ++s)
        total += Slot(s).largeur;
    // The band the pictures spread over: the middle third, or the whole width when they need it.
    const qint64 bande = total <= tiers ? tiers : largeur;
    const qint64 debut = (largeur - bande) / 2;
    // Four equal gaps, one at each end and one between neighbours. With largeur 1200 and three
    // pictures 100 wide, the band is 400 wide from x = 400, the gap is (400 - 300) / 4 = 25, and
    // the left edges fall at 425, 550 and 675.
    qint64 x = debut + std::max<qint64>(0, bande - total) / 4;
    for (int s = 1; s <= 3; ++s) {
        TSprite& t = Slot(s);
        qint64 gauche = x;
        if (total > largeur) // overlapping anyway: centred on its sixth of the middle third
            gauche = tiers + tiers * (2 * s - 1) / 6 - t.largeur / 2;
        gauche = std::clamp<qint64>(gauche, 0, std::max<qint64>(0, largeur - qint64{t.largeur}));
        const qint64 haut = std::max<qint64>(0, (qint64{hauteur} - t.hauteur) / 2);
        t.rectCible = RectangleEn(gauche, haut, t.largeur, t.hauteur);
        t.origineX = t.rectCible.left;
        t.origineY = t.rectCible.top;
        x += t.largeur + std::max<qint64>(0, bande - total) / 4;
    }
    // Every old place is erased before anything is drawn: in a single loop, erasing slot 2 could
    // wipe part of slot 1 just painted.
    for (int k = 1; k <= 3; ++k)
        Effacer(Slot(k).rectAffiche);
    for (int k = 1; k <= 3; ++k) {
        Slot(k).rectAffiche = Slot(k).rectCible;
        DessinerSprite(k);
    }
}

void Animation::MesurerSprite(int s) {
    if (s < 1 || s > 6)
        return;
    const QImage& image =
        s <= 3 ? sprites_[static_cast<size_t>(s - 1)] : originaux_[static_cast<size_t>(s - 4)];
    TSprite& t = Slot(s);
    t.largeur = image.width();
    t.hauteur = image.height();
    t.origineX = t.rectCible.left;
    t.origineY = t.rectCible.top;
}

// The key is white for a one-bit picture, otherwise the colour of the bottom-left pixel. It has to
// be computed again whenever sprites_ changes; the 0 given to a null picture is not used, since
// DessinerSprite returns before reading it.
void Animation::RendreTransparent(int s) {
    const auto i = static_cast<size_t>(s - 1);
    const QImage& image = sprites_[i];
    if (unBit_[i])
        transparente_[i] = qRgb(255, 255, 255);
    else if (!image.isNull())
        transparente_[i] = image.pixel(0, image.height() - 1);
    else
        transparente_[i] = 0;
}

// Restores background only, so it also wipes any other picture overlapping r; callers must redraw
// all three, not just the one that moved.
void Animation::Effacer(const Rectangle32& r) {
    const int x0 = std::max<qint32>(r.left, 0);
    const int x1 = std::min<qint32>(r.right, largeurSurface_);
    const int y0 = std::max<qint32>(r.top, 0);
    const int y1 = std::min<qint32>(r.bottom, hauteurSurface_);
    if (x0 >= x1 || y0 >= y1)
        return;
    const QRect zone(x0, y0, x1 - x0, y1 - y0);
    fond_.Copier(composition_, zone);
    zoneModifiee_ += zone;
}

void Animation::DessinerSprite(int s) {
    const auto i = static_cast<size_t>(s - 1);
    const QImage& image = sprites_[i];
    if (image.isNull())
        return;
    const Rectangle32& r = Slot(s).rectAffiche;
    // Widened to 64 bits so that adding the picture's size to a corner near the 32-bit limit
    // cannot overflow.
    const qint64 gauche = r.left;
    const qint64 haut = r.top;
    const int x0 = static_cast<int>(std::max<qint64>(gauche, 0));
    const int x1 = static_cast<int>(std::min<qint64>(gauche + image.width(), largeurSurface_));
    const int y0 = static_cast<int>(std::max<qint64>(haut, 0));
    const int y1 = static_cast<int>(std::min<qint64>(haut + image.height(), hauteurSurface_));
    if (x0 >= x1 || y0 >= y1)
        return;
    zoneModifiee_ += QRect(x0, y0, x1 - x0, y1 - y0);
    const QRgb cle = transparente_[i];
    for (int y = y0; y < y1; ++y) {
        // Clipping keeps both source indices inside the picture: with r.left = -30, x starts at 0
        // and reads source column 30.
        const auto* source = reinterpret_cast<const QRgb*>(image.constScanLine(y - r.top));
        auto* cible = reinterpret_cast<QRgb*>(composition_.scanLine(y));
        for (int x = x0; x < x1; ++x) {
            const QRgb p = source[x - r.left];
            // The match is exact and applies everywhere, so pixels of the key colour inside the
            // picture let the background through too.
            if (p != cle)
                cible[x] = p;
        }
    }
}

void Animation::Redessiner(int s) {
    if (s < 1 || s > 3)
        return;
    for (int k = 1; k <= 3; ++k)
        Effacer(Slot(k).rectAffiche);
    Slot(s).rectAffiche = Slot(s).rectCible;
    for (int k = 1; k <= 3; ++k)
        DessinerSprite(k);
}

void Animation::Redimensionner(int s, double facteur) {
    if (s < 1 || s > 3)
        return;
    TSprite& t = Slot(s);
    const double echelle = std::clamp(t.echelle * facteur, echelleMin, echelleMax);
    const double echelleAvant = t.echelle;
    const TSprite& propre = Slot(s + 3);
    // Computed from the unscaled size in slot s + 3, so rounding does not build up over successive
    // steps: a width of 101 at scale 1.25 gives 126.
    const auto w = static_cast<qint64>(propre.largeur * echelle);
    const auto h = static_cast<qint64>(propre.hauteur * echelle);
    if (w * h > pixelsMaxImage)
        return; // a picture this large is not resampled; nothing changes
    t.echelle = echelle;
    if (echelle > echelleAvant)
        ++compteurs_.agrandissements;
    else if (echelle < echelleAvant)
        ++compteurs_.reductions;
    // Must happen while rectAffiche still holds the old rectangle. It is overwritten below, and
    // after a reduction the old margin would otherwise stay on the frame.
    Effacer(t.rectAffiche);
    const auto i = static_cast<size_t>(s - 1);
    // A very thin picture can shrink to zero pixels and vanish; originaux_ is untouched, so a
    // later enlargement brings it back.
    if (w > 0 && h > 0 && !originaux_[i].isNull())
        sprites_[i] = originaux_[i]
                          .scaled(static_cast<int>(w), static_cast<int>(h), Qt::IgnoreAspectRatio,
                                  Qt::FastTransformation)
                          .convertToFormat(QImage::Format_RGB32);
    else
        sprites_[i] = QImage();
    MesurerSprite(s);
    t.rectCible = RectangleEn(t.origineX, t.origineY, w, h);
    t.rectAffiche = t.rectCible;
    RendreTransparent(s);
    Redessiner(spriteSelectionne);
}

Animation::Curseur Animation::AppuiSouris(int x, int y) {
    if (modeDeplacement != 2)
        return Curseur::Inchange;
    const int n = ImageSous(QPoint(x, y));
    Curseur curseur = Curseur::Invisible;
    if (n == spriteSelectionne) {
        spriteSelectionne = 0;
        curseur = Curseur::Fleche;
    } else {
        spriteSelectionne = n;
        if (n != 0)
            ++compteurs_.selections;
    }
    TSprite& t = Slot(spriteSelectionne);
    // The grip is the offset from the picture's corner: pressing at x = 130 on a picture whose
    // left is 100 stores 30, and moving to 150 then puts its left at 120.
    t.priseX = Borne32(qint64{x} - t.rectCible.left);
    t.priseY = Borne32(qint64{y} - t.rectCible.top);
    t.rectCible = RectangleEn(t.rectCible.left, t.rectCible.top, t.largeur, t.hauteur);
    Redessiner(spriteSelectionne);
    return curseur;
}

void Animation::DeplacementSouris(int x, int y) {
    if (modeDeplacement == 0)
        return;
    PlacerPrise(x, y, Entree::Souris);
}

void Animation::PlacerPrise(int x, int y, Entree entree) {
    const int s = spriteSelectionne;
    TSprite& t = Slot(s);
    const QPoint avant(t.rectCible.left, t.rectCible.top);
    QPoint coin(Borne32(qint64{x} - t.priseX), Borne32(qint64{y} - t.priseY));
    const bool image = s >= 1 && s <= 3;
    // The differences are passed in 64 bits, so the limit applies to the true position. Other
    // inputs may push the picture off the surface, where drawing clips it.
    if (image && (entree == Entree::Contacteur || entree == Entree::Regard))
        coin = BornerCoin(s, qint64{x} - t.priseX, qint64{y} - t.priseY);
    t.rectCible = RectangleEn(coin.x(), coin.y(), t.largeur, t.hauteur);
    // Evaluated even when the corner has not changed, since a rest may just have lasted long
    // enough to count. It reads rectCible, so it has to follow the assignment above.
    if (image && entree == Entree::Regard)
        EvaluerRegard();
    else if (image && coin != avant)
        NoterDeplacement(entree);
    Redessiner(s);
}

QPoint Animation::PointeurLimite(QPoint position, int dx, int dy) const {
    return {static_cast<int>(std::clamp<qint64>(qint64{position.x()} + dx, 0, largeurSurface_)),
            static_cast<int>(std::clamp<qint64>(qint64{position.y()} + dy, 0, hauteurSurface_))};
}

// The swap empties the stored region, so a caller that drops the result loses track of those
// pixels.
QRegion Animation::PrendreZoneModifiee() {
    QRegion zone;
    std::swap(zone, zoneModifiee_);
    return zone;
}
