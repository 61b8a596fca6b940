/*
 * Encodes small images in memory, moves bytes to and from files, and compares colours loosely. The
 * encoders return bytes that the file writer can store, so a test can build its pictures on disk
 * without shipped samples.
 */
#pragma once

// Picture fixtures made by the tests themselves: BMP through Qt, JPEG through libjpeg-turbo.
#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>

#include <cstdlib>
#include <gtest/gtest.h>
#include <jpeglib.h>

inline QByteArray enBmp(const QImage& image) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "BMP");
    return octets;
}

inline QByteArray enJpeg(const QImage& source) {
    // RGB888 gives the three packed bytes per pixel that input_components and JCS_RGB announce
    // below.
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    jpeg_compress_struct info;
    jpeg_error_mgr erreur;
    info.err = jpeg_std_error(&erreur);
    jpeg_create_compress(&info);
    unsigned char* tampon = nullptr;
    unsigned long taille = 0;
    // Starting from a null pointer, libjpeg allocates the buffer itself and may replace it as it
    // grows; pointer and size are final only after jpeg_finish_compress.
    jpeg_mem_dest(&info, &tampon, &taille);
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW ligne =
            const_cast<uchar*>(image.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &ligne, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray octets(reinterpret_cast<const char*>(tampon), static_cast<qsizetype>(taille));
    // The QByteArray holds its own copy, so the malloc'ed buffer can go.
    std::free(tampon);
    return octets;
}

inline QImage uni(int largeur, int hauteur, QRgb couleur) {
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    image.fill(couleur);
    return image;
}

inline void ecrireFichier(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    // A failed assertion leaves only this function; the calling test carries on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << chemin.toStdString();
    f.write(octets);
}

inline QByteArray lireFichier(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Colours close enough after JPEG compression.
inline bool proche(QRgb a, QRgb b) {
    // Each channel may differ by up to 11: 200 against 211 passes, 212 does not. Alpha is ignored.
    return std::abs(qRed(a) - qRed(b)) < 12 && std::abs(qGreen(a) - qGreen(b)) < 12 &&
           std::abs(qBlue(a) - qBlue(b)) < 12;
}
