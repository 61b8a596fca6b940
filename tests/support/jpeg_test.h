#pragma once

// JPEG fixtures written with libjpeg-turbo itself, for the tests, the fuzz seeds and the
// benchmarks: the program's encoder cannot make the files a reader must refuse or bound.
#include <QByteArray>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include <jpeglib.h>

// Encodes `source` into memory: Format_Grayscale8 as one component, any other format as 32-bit
// RGB. libjpeg's defaults first, then `regler` may change the settings (quality, progression,
// scan script, sampling ...); everything it points to must live until this returns. The rows
// are handed over all at once.
inline QByteArray EncoderJpegAvec(const QImage& source,
                                  const std::function<void(jpeg_compress_struct&)>& regler = {}) {
    const bool gris = source.format() == QImage::Format_Grayscale8;
    const QImage image = gris || source.format() == QImage::Format_ARGB32
                             ? source
                             : source.convertToFormat(QImage::Format_RGB32);
    jpeg_compress_struct info;
    jpeg_error_mgr erreur;
    info.err = jpeg_std_error(&erreur);
    jpeg_create_compress(&info);
    unsigned char* sortie = nullptr;
    unsigned long taille = 0;
    jpeg_mem_dest(&info, &sortie, &taille);
    info.image_width = JDIMENSION(image.width());
    info.image_height = JDIMENSION(image.height());
    info.input_components = gris ? 1 : 4;
    info.in_color_space =
        gris ? JCS_GRAYSCALE : (Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB);
    jpeg_set_defaults(&info);
    if (regler)
        regler(info);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPROW> lignes;
    for (int y = 0; y < image.height(); ++y)
        lignes.push_back(const_cast<JSAMPROW>(image.constScanLine(y)));
    jpeg_write_scanlines(&info, lignes.data(), JDIMENSION(lignes.size()));
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray octets(reinterpret_cast<const char*>(sortie), qsizetype(taille));
    std::free(sortie);
    return octets;
}

// A scan script for one grey component: the DC scan, then each AC coefficient in turn sent one
// bit at a time (a first scan of its top bits and up to 10 refinements), cut to `nombre` scans
// (at most 694). Scans past the first few hundred add nothing a decoder needs, but it must
// read them all.
inline std::vector<jpeg_scan_info> ScansBitParBit(int nombre) {
    std::vector<jpeg_scan_info> scans;
    scans.push_back({1, {0}, 0, 0, 0, 0});
    for (int k = 1; k <= 63; ++k) {
        scans.push_back({1, {0}, k, k, 0, 10});
        for (int bit = 10; bit >= 1; --bit)
            scans.push_back({1, {0}, k, k, bit, bit - 1});
    }
    if (nombre >= 0 && nombre < int(scans.size()))
        scans.resize(std::size_t(nombre));
    return scans;
}
