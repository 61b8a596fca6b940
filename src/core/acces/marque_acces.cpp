#include "core/acces/marque_acces.h"

#include "core/mesures/contraste.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QTransform>

#include <algorithm>
#include <optional>
#include <vector>

double RapportContraste(QRgb a, QRgb b) {
    // Colours of the program have red in the low byte.
    const auto luminance = [](QRgb c) {
        return Luminance(Couleur(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16)));
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

namespace {

constexpr int w = largeurBandeCadre;

OrdreBandes Inverse(OrdreBandes o) {
    return {o.interieure, o.exterieure};
}

bool Tranche(QRgb bande, std::optional<QRgb> voisin) {
    return voisin && RapportContraste(bande, *voisin) >= rapportContrasteMin;
}

// The rectangle whose opposite corner pixels are a and b, in any order.
QRect Entre(QPoint a, QPoint b) {
    return {QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
            QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y()))};
}

std::optional<QRgb> Pixel(const QImage& image, QPoint p) {
    if (!image.valid(p))
        return std::nullopt;
    return image.pixel(p);
}

// One side of the frame: position i of `longueur` is the picture's pixel depart + leLong * i,
// the bands' pixels are at distances 1 to 2w from it along `dehors` (inner band first), and
// the background's pixel at 2w + 1.
struct Cote {
    QPoint depart;
    QPoint leLong;
    QPoint dehors;
    int longueur = 0;

    [[nodiscard]] QPoint Point(int i, int distance) const {
        return depart + leLong * i + dehors * distance;
    }
};

// The picture's rectangle brought within a few frame widths of the composition: the parts
// further away are off the composition anyway, and the arithmetic stays within int.
QRect Borner(const Rectangle32& r, QSize taille) {
    const auto borne = [](qint32 v, int max) {
        return int(std::clamp<qint64>(v, -3 * w, max + 3 * w));
    };
    return QRect(QPoint(borne(r.left, taille.width()), borne(r.top, taille.height())),
                 QPoint(borne(r.right, taille.width()) - 1, borne(r.bottom, taille.height()) - 1));
}

std::vector<Cote> Cotes(const QRect& r) {
    return {
        {r.topLeft(), {1, 0}, {0, -1}, r.width()},
        {r.bottomLeft(), {1, 0}, {0, 1}, r.width()},
        {r.topLeft(), {0, 1}, {-1, 0}, r.height()},
        {r.topRight(), {0, 1}, {1, 0}, r.height()},
    };
}

// Whether the order leaves a band at 3:1 from its neighbour at place i of the side.
bool Tient(OrdreBandes o, const QImage& composition, const Cote& c, int i) {
    return Tranche(o.exterieure, Pixel(composition, c.Point(i, 2 * w + 1))) ||
           Tranche(o.interieure, Pixel(composition, c.Point(i, 0)));
}

// Yellow outside unless black outside stands out from more of the background just outside.
OrdreBandes OrdrePrefere(const QImage& composition, const std::vector<Cote>& cotes) {
    int jaune = 0, noir = 0;
    for (const Cote& c : cotes)
        for (int i = 0; i < c.longueur; ++i) {
            const std::optional<QRgb> fond = Pixel(composition, c.Point(i, 2 * w + 1));
            jaune += Tranche(jauneAcces, fond);
            noir += Tranche(noirAcces, fond);
        }
    return noir > jaune ? OrdreBandes{noirAcces, jauneAcces} : OrdreBandes{};
}

void PeindreBandes(QPainter& peintre, const Cote& c, int debut, int fin, OrdreBandes o) {
    const auto bande = [&](int d0, int d1, QRgb couleur) {
        peintre.fillRect(Entre(c.Point(debut, d0), c.Point(fin - 1, d1)), QColor(couleur));
    };
    bande(1, w, o.interieure);
    bande(w + 1, 2 * w, o.exterieure);
}

// A side in runs of one order: the preferred one wherever it holds, the other elsewhere.
void DessinerCote(QPainter& peintre, const QImage& composition, const Cote& c,
                  OrdreBandes prefere) {
    int debut = 0;
    OrdreBandes courant = prefere;
    for (int i = 0; i < c.longueur; ++i) {
        const OrdreBandes o = Tient(prefere, composition, c, i) ? prefere : Inverse(prefere);
        if (o != courant) {
            if (i > debut)
                PeindreBandes(peintre, c, debut, i, courant);
            debut = i;
            courant = o;
        }
    }
    if (c.longueur > debut)
        PeindreBandes(peintre, c, debut, c.longueur, courant);
}

// A corner: the 2w square beyond the picture's corner pixel `coin`, towards `vers` (each
// coordinate -1 or 1), its inner w square in the inner band's colour. The order holds when the
// inner band stands out from the corner pixel or the outer one from every background pixel
// around the square.
void DessinerCoin(QPainter& peintre, const QImage& composition, QPoint coin, QPoint vers,
                  OrdreBandes prefere) {
    const auto point = [&](int i, int j) {
        return coin + QPoint(vers.x() * i, vers.y() * j);
    };
    const auto tient = [&](OrdreBandes o) {
        if (Tranche(o.interieure, Pixel(composition, coin)))
            return true;
        bool vu = false;
        for (int k = 1; k <= 2 * w + 1; ++k)
            for (const QPoint p : {point(2 * w + 1, k), point(k, 2 * w + 1)}) {
                const std::optional<QRgb> fond = Pixel(composition, p);
                if (fond && !Tranche(o.exterieure, fond))
                    return false;
                vu = vu || fond.has_value();
            }
        return vu;
    };
    const OrdreBandes o = tient(prefere) ? prefere : Inverse(prefere);
    peintre.fillRect(Entre(point(1, 1), point(2 * w, 2 * w)), QColor(o.exterieure));
    peintre.fillRect(Entre(point(1, 1), point(w, w)), QColor(o.interieure));
}

QPainterPath Fleche(double d, double degres) {
    QPainterPath fleche;
    fleche.moveTo(-d, 0);
    fleche.lineTo(d, 0);
    fleche.moveTo(d / 3, -d / 1.5);
    fleche.lineTo(d, 0);
    fleche.lineTo(d / 3, d / 1.5);
    return QTransform().rotate(degres).map(fleche);
}

// The mark of a stop about the origin, d its half size.
QPainterPath MarqueAuCentre(Etape etape, double d) {
    QPainterPath marque;
    switch (etape) {
    case Etape::droite:
        return Fleche(d, 0);
    case Etape::bas:
        return Fleche(d, 90);
    case Etape::gauche:
        return Fleche(d, 180);
    case Etape::haut:
        return Fleche(d, 270);
    case Etape::agrandir:
        marque.moveTo(0, -d);
        marque.lineTo(0, d);
        [[fallthrough]];
    case Etape::reduire:
        marque.moveTo(-d, 0);
        marque.lineTo(d, 0);
        break;
    case Etape::imageSuivante:
        for (const double x : {-d, 0.0}) {
            marque.moveTo(x, -d / 1.5);
            marque.lineTo(x + d, 0);
            marque.lineTo(x, d / 1.5);
        }
        break;
    default:
        break;
    }
    return marque;
}

QPen Stylo(QRgb couleur, double largeur) {
    return QPen(QColor(couleur), largeur, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The shift along one axis that brings [debut, fin] within [min, max], or centres it there when
// it is longer.
double Decalage(double debut, double fin, double min, double max) {
    if (fin - debut > max - min)
        return (min + max) / 2 - (debut + fin) / 2;
    return std::max(0.0, min - debut) + std::min(0.0, max - fin);
}

} // namespace

void DessinerCadreAcces(QPainter& peintre, const QImage& composition, const Rectangle32& image) {
    if (image.right <= image.left || image.bottom <= image.top)
        return;
    const QRect r = Borner(image, composition.size());
    const std::vector<Cote> cotes = Cotes(r);
    const OrdreBandes prefere = OrdrePrefere(composition, cotes);
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing, false);
    for (const Cote& c : cotes)
        DessinerCote(peintre, composition, c, prefere);
    DessinerCoin(peintre, composition, r.topLeft(), {-1, -1}, prefere);
    DessinerCoin(peintre, composition, r.topRight(), {1, -1}, prefere);
    DessinerCoin(peintre, composition, r.bottomLeft(), {-1, 1}, prefere);
    DessinerCoin(peintre, composition, r.bottomRight(), {1, 1}, prefere);
    peintre.restore();
}

QPainterPath MarqueEtape(Etape etape, const Rectangle32& image, QSize surface) {
    const QPainterPath marque = MarqueAuCentre(etape, demiTailleMarque);
    if (marque.isEmpty())
        return marque;
    const QRectF zone = QRectF(QPointF(0, 0), QSizeF(surface))
                            .adjusted(margeMarque, margeMarque, -margeMarque, -margeMarque);
    const QRectF cadre(QPointF(image.left, image.top), QPointF(image.right, image.bottom));
    const QRectF visible = cadre.intersected(QRectF(QPointF(0, 0), QSizeF(surface)));
    const QPointF centre = visible.isEmpty() ? cadre.center() : visible.center();
    QPainterPathStroker bord;
    bord.setWidth(largeurBordMarque);
    bord.setCapStyle(Qt::RoundCap);
    bord.setJoinStyle(Qt::RoundJoin);
    const QRectF etendue = bord.createStroke(marque).boundingRect().translated(centre);
    const QPointF decalage(Decalage(etendue.left(), etendue.right(), zone.left(), zone.right()),
                           Decalage(etendue.top(), etendue.bottom(), zone.top(), zone.bottom()));
    return marque.translated(centre + decalage);
}

void DessinerMarqueAcces(QPainter& peintre, const QImage& composition, const QPainterPath& marque) {
    if (marque.isEmpty())
        return;
    // The rim's colour: the one that stands out from more of the pixels under the mark.
    const QRect sous = marque.boundingRect().toAlignedRect().intersected(composition.rect());
    int jaune = 0, noir = 0;
    for (int y = sous.top(); y <= sous.bottom(); y += 2)
        for (int x = sous.left(); x <= sous.right(); x += 2) {
            const QRgb p = composition.pixel(x, y);
            jaune += RapportContraste(jauneAcces, p) >= rapportContrasteMin;
            noir += RapportContraste(noirAcces, p) >= rapportContrasteMin;
        }
    const QRgb bord = noir > jaune ? noirAcces : jauneAcces;
    const QRgb coeur = bord == noirAcces ? jauneAcces : noirAcces;
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing, true);
    peintre.strokePath(marque, Stylo(bord, largeurBordMarque));
    peintre.strokePath(marque, Stylo(coeur, largeurCoeurMarque));
    peintre.restore();
}
