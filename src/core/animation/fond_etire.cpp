#include "core/animation/fond_etire.h"

#include <QRgb>

#include <algorithm>

namespace {
// The source index of each of the `cible` positions along one side that Qt's nearest-neighbour
// scaling takes from `source` positions: read from Qt itself, on a picture one pixel thick
// whose pixels hold their own index, so that the stretch stays the one QImage::scaled makes.
std::vector<int> CalculerCorrespondance(int source, int cible, bool horizontale) {
    std::vector<int> indices(static_cast<size_t>(cible));
    if (source == cible) {
        for (int i = 0; i < cible; ++i)
            indices[static_cast<size_t>(i)] = i;
        return indices;
    }
    QImage numeros(horizontale ? QSize(source, 1) : QSize(1, source), QImage::Format_RGB32);
    for (int i = 0; i < source; ++i)
        numeros.setPixel(horizontale ? i : 0, horizontale ? 0 : i, 0xff000000u | quint32(i));
    const QImage etire = numeros.scaled(horizontale ? cible : 1, horizontale ? 1 : cible,
                                        Qt::IgnoreAspectRatio, Qt::FastTransformation);
    for (int i = 0; i < cible; ++i) {
        const QRgb p = etire.pixel(horizontale ? i : 0, horizontale ? 0 : i);
        indices[static_cast<size_t>(i)] = std::clamp(int(p & 0xffffffu), 0, source - 1);
    }
    return indices;
}
} // namespace

void FondEtire::Preparer(const QImage& source, int largeur, int hauteur) {
    source_ = source.isNull() ? QImage() : source.convertToFormat(QImage::Format_RGB32);
    largeur_ = 0;
    hauteur_ = 0;
    ChangerTaille(largeur, hauteur);
}

void FondEtire::ChangerTaille(int largeur, int hauteur) {
    largeur_ = std::max(largeur, 1);
    hauteur_ = std::max(hauteur, 1);
    if (source_.isNull()) {
        colonnes_.clear();
        lignes_.clear();
        return;
    }
    colonnes_ = CalculerCorrespondance(source_.width(), largeur_, true);
    lignes_ = CalculerCorrespondance(source_.height(), hauteur_, false);
}

void FondEtire::Copier(QImage& cible, const QRect& zone) const {
    const QRect r = zone.intersected(QRect(0, 0, largeur_, hauteur_)).intersected(cible.rect());
    if (r.isEmpty())
        return;
    const int x0 = r.left();
    const int x1 = r.right() + 1;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* ligne = reinterpret_cast<QRgb*>(cible.scanLine(y));
        if (source_.isNull()) {
            std::fill(ligne + x0, ligne + x1, qRgb(255, 255, 255));
            continue;
        }
        const auto* depart =
            reinterpret_cast<const QRgb*>(source_.constScanLine(lignes_[static_cast<size_t>(y)]));
        const int* colonne = colonnes_.data();
        for (int x = x0; x < x1; ++x)
            ligne[x] = depart[colonne[x]];
    }
}
