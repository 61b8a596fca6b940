/*
 * Computes where the picture sits in the drawing area and the texts that go with it.
 * CalculerCadrage first rejects an empty area, then either centres the print-preview page at its
 * given size or reduces the screen picture by a whole factor. The two text functions supply the
 * notice and the stripe advice.
 */
#include "core/dessin/cadrage_apercu.h"

#include <algorithm>
#include <cstdint>

namespace {
// Quotient rounded up, for a positive divisor.
std::int64_t AuPlafond(std::int64_t a, std::int64_t b) {
    // For zero or a negative value, truncation already rounds up. For example, 1920 over 800 gives
    // 3.
    return a > 0 ? (a + b - 1) / b : a / b;
}

// A rectangle of w x h centred in the area; C++ division cuts toward zero, as the placement
// expects when the rectangle is larger than the area.
QRect Centre(int largeurZone, int hauteurZone, int w, int h) {
    const int gauche = (largeurZone - w) / 2;
    const int haut = (hauteurZone - h) / 2;
    return QRect(gauche, haut, w, h);
}
} // namespace

std::optional<CadrageApercu> CalculerCadrage(const DescriptionDessin& d, int largeurZone,
                                             int hauteurZone) {
    // Also guarantees the positive divisors that AuPlafond requires.
    if (largeurZone <= 0 || hauteurZone <= 0)
        return std::nullopt;

    CadrageApercu c;
    if (d.apercuImpression) {
        // The page is not reduced to fit: one larger than the area gets a negative left or top.
        c.rectApercu = Centre(largeurZone, hauteurZone, d.largeurPageApercu, d.hauteurPageApercu);
        c.texteInfo = NoticeApercuImpression();
        return c;
    }

    const int W = d.LargeurEcran;
    const int H = d.HauteurEcran;
    // The larger ceiling wins so that both sides fit: 1920 x 1080 in 800 x 500 gives 3, hence 640
    // x 360. The 1 keeps the factor from reaching zero.
    c.reduction = static_cast<int>(
        std::max<std::int64_t>({1, AuPlafond(W, largeurZone), AuPlafond(H, hauteurZone)}));
    c.largeurInfo = largeurZone - 15;
    c.rectApercu = Centre(largeurZone, hauteurZone, W / c.reduction, H / c.reduction);
    c.texteInfo = QStringLiteral("Aperçu de l'image pour DVD ou diaporama de %1 x %2 pixels, "
                                 "à l'échelle 1 / %3")
                      .arg(W)
                      .arg(H)
                      .arg(c.reduction);
    c.texteRayure = TexteRayureConseillee(W, d.nombreDeTraces);
    return c;
}

QString TexteRayureConseillee(int largeurEcran, int nombreDeTraces) {
    QString texte = QStringLiteral("Taille rayure conseillée : ");
    // Stripes and gaps make twice nombreDeTraces bands: 1920 pixels with 12 stripes gives 80. The
    // 64-bit product cannot overflow.
    if (nombreDeTraces != 0)
        texte += QString::number(std::int64_t{largeurEcran} / (2 * std::int64_t{nombreDeTraces}));
    return texte;
}

QString NoticeApercuImpression() {
    return QStringLiteral(
        "Aperçu impression ; une mire permet le centrage approximatif. Elle ne sera pas "
        "imprimée.\n"
        "Les bordures des dessins seront 3 fois plus fines qu'à l'écran.\n"
        "L'imprimante sera automatiquement paramétrée en mode paysage (Landscape). Après "
        "impression, elle sera replacée dans sa configuration d'origine.");
}
