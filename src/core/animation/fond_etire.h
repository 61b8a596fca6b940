#pragma once

#include <QImage>
#include <QRect>

#include <vector>

// The animation's background stretched over the surface, without a stretched copy in memory:
// any rectangle of it is written on demand from the loaded picture, pixel for pixel as
// QImage::scaled with Qt::FastTransformation and a conversion to Format_RGB32 give it. At
// 3840 x 2160 that spares a full frame (33 MB) beside the composition.
class FondEtire {
public:
    // source: the loaded background, kept (a null picture makes a white background); the
    // surface measures largeur x hauteur (each at least 1). Costs one conversion of the source
    // to Format_RGB32 when it is in another format, and a few microseconds.
    void Preparer(const QImage& source, int largeur, int hauteur);

    // The same source over a surface of largeur x hauteur.
    void ChangerTaille(int largeur, int hauteur);

    // Writes the stretched background's pixels of `zone`, clipped to the surface, into cible,
    // a Format_RGB32 picture of the surface's size. One table look-up per pixel, or a copy of
    // the row above for a row taken from the same source row; a zone of more than
    // 2 x pixelsParBande pixels is shared among up to bandesMax threads.
    void Copier(QImage& cible, const QRect& zone) const;

    static constexpr qint64 pixelsParBande = 1 << 20;
    static constexpr int bandesMax = 4;

private:
    // Copier's work on the rows of r, within the surface, of the picture whose rows start at
    // `lignes`, `pas` bytes apart.
    void CopierLignes(uchar* lignes, qsizetype pas, const QRect& r) const;

    QImage source_;             // Format_RGB32, or null for white
    std::vector<int> colonnes_; // the source column of each column of the surface
    std::vector<int> lignes_;   // the source row of each row of the surface
    int largeur_ = 0;
    int hauteur_ = 0;
};
