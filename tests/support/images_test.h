#pragma once

// Picture fixtures made by the tests themselves: BMP through Qt, JPEG through libjpeg-turbo.
#include "core/fichiers/ecriture_image.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

// The picture's file as Qt writes it in `format` ("BMP", "PNG").
inline QByteArray enFormat(const QImage& image, const char* format) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, format);
    return octets;
}

inline QByteArray enBmp(const QImage& image) {
    return enFormat(image, "BMP");
}

inline QByteArray enPng(const QImage& image) {
    return enFormat(image, "PNG");
}

inline QByteArray enJpeg(const QImage& source) {
    return EncoderJpeg(source, 95).value();
}

inline QImage uni(int largeur, int hauteur, QRgb couleur) {
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(couleur);
    return image;
}

inline void ecrireFichier(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << chemin.toStdString();
    f.write(octets);
}

inline QByteArray lireFichier(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Colours close enough after JPEG compression.
inline bool proche(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) < 12 && std::abs(qGreen(a) - qGreen(b)) < 12 &&
           std::abs(qBlue(a) - qBlue(b)) < 12;
}
