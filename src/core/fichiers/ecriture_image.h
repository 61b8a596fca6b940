#pragma once

#include "core/commun/resultat.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>

// Encodes a 32-bit raster as a 24-bit BMP file (Qt's writer). Null on failure.
[[nodiscard]] std::optional<QByteArray> EncoderBmp(const QImage& image);

// Encodes the raster as a baseline JPEG with libjpeg-turbo at `qualite` (brought into 1..100),
// the library's defaults otherwise. An empty result and `erreur` set on failure (for instance
// a side longer than 65 500 pixels).
[[nodiscard]] std::optional<QByteArray> EncoderJpeg(const QImage& image, int qualite,
                                                    QString* erreur = nullptr);

// Write the picture to `chemin` whole or not at all, as EcrireFichierEntier does (a file already
// there is replaced only once the new one is complete). On failure, a French message naming the
// file: the encoder's failure, or the writer's.
[[nodiscard]] Resultat EcrireBmp(const QImage& image, const QString& chemin);
[[nodiscard]] Resultat EcrireJpeg(const QImage& image, const QString& chemin, int qualite);
