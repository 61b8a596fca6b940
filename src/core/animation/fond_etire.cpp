#include "core/animation/fond_etire.h"

#include <QRgb>

#include <algorithm>
#include <cstring>
#include <system_error>
#include <thread>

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

void FondEtire::CopierLignes(uchar* lignes, qsizetype pas, const QRect& r) const {
    const int x0 = r.left();
    const int largeur = r.width();
    const auto octets = static_cast<size_t>(largeur) * sizeof(QRgb);
    const auto ligneCible = [&](int y) {
        return reinterpret_cast<QRgb*>(lignes + y * pas) + x0;
    };
    for (int y = r.top(); y <= r.bottom(); ++y) {
        QRgb* ligne = ligneCible(y);
        if (source_.isNull()) {
            std::fill(ligne, ligne + largeur, qRgb(255, 255, 255));
            continue;
        }
        const int ligneSource = lignes_[static_cast<size_t>(y)];
        // A row stretched from the same source row as the one above is that row again.
        if (y > r.top() && ligneSource == lignes_[static_cast<size_t>(y - 1)]) {
            std::memcpy(ligne, ligneCible(y - 1), octets);
            continue;
        }
        const auto* depart = reinterpret_cast<const QRgb*>(source_.constScanLine(ligneSource));
        const int* colonne = colonnes_.data() + x0;
        for (int x = 0; x < largeur; ++x)
            ligne[x] = depart[colonne[x]];
    }
}

void FondEtire::Copier(QImage& cible, const QRect& zone) const {
    const QRect r = zone.intersected(QRect(0, 0, largeur_, hauteur_)).intersected(cible.rect());
    if (r.isEmpty())
        return;
    uchar* lignes = cible.bits(); // one detach, before any thread
    const qsizetype pas = cible.bytesPerLine();
    // A whole large frame is written in bands of rows on a few threads: the first showing
    // waits for it, and its memory is written (and its pages given) in parallel.
    const qint64 pixels = qint64{r.width()} * r.height();
    const int bandes = static_cast<int>(std::clamp<qint64>(
        std::min<qint64>(pixels / pixelsParBande, std::thread::hardware_concurrency()), 1,
        bandesMax));
    const int hauteurBande = (r.height() + bandes - 1) / bandes;
    const auto bande = [&](int b) {
        return QRect(r.left(), r.top() + b * hauteurBande, r.width(), hauteurBande).intersected(r);
    };
    std::vector<std::thread> fils;
    for (int b = 1; b < bandes; ++b) {
        try {
            fils.emplace_back([this, lignes, pas, zoneBande = bande(b)] {
                CopierLignes(lignes, pas, zoneBande);
            });
        } catch (const std::system_error&) {
            CopierLignes(lignes, pas, bande(b)); // no thread to be had: written here
        }
    }
    CopierLignes(lignes, pas, bande(0));
    for (std::thread& f : fils)
        f.join();
}
