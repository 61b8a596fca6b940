// A photo far larger than the screen as the background of the animation. This program holds this
// one test so that it runs in a process of its own: the peak memory it reads is this test's.
// CTest gives it a 1920 x 1080 offscreen screen (ecran_1920x1080.json).
#include "animation/ecran_animation.h"
#include "core/fichiers/lecture_image.h"
#include "pointeur_factice.h"
#include "programme_test.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace {
// Writes a largeur x hauteur JPEG file one row at a time, so the whole picture is never in
// memory: the top half in `haut`, the bottom half in `bas`, each channel within 8 of it (the
// colours must stay 8 or more from 0 and 255). False when the file cannot be made.
bool EcrireJpegParLignes(const QString& chemin, int largeur, int hauteur, QRgb haut, QRgb bas) {
    FILE* fichier = std::fopen(QFile::encodeName(chemin).constData(), "wb");
    if (fichier == nullptr)
        return false;
    jpeg_compress_struct info;
    jpeg_error_mgr erreur;
    info.err = jpeg_std_error(&erreur);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, fichier);
    info.image_width = JDIMENSION(largeur);
    info.image_height = JDIMENSION(hauteur);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> ligne(static_cast<size_t>(largeur) * 3);
    quint32 grain = 1;
    for (int y = 0; y < hauteur; ++y) {
        const QRgb c = y < hauteur / 2 ? haut : bas;
        for (size_t x = 0; x < ligne.size(); x += 3) {
            // A fine grain, as in a photo, so that the file has a photo's size too.
            grain = grain * 1103515245u + 12345u;
            const int g = static_cast<int>(grain >> 28) - 8;
            ligne[x] = JSAMPLE(qRed(c) + g);
            ligne[x + 1] = JSAMPLE(qGreen(c) + g);
            ligne[x + 2] = JSAMPLE(qBlue(c) + g);
        }
        JSAMPROW rangee = ligne.data();
        jpeg_write_scanlines(&info, &rangee, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(fichier) == 0;
}

// The peak resident memory of this process so far (VmHWM), in kB; -1 when it cannot be read.
qint64 PicMemoireKo() {
    QFile statut(QStringLiteral("/proc/self/status"));
    if (!statut.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QList<QByteArray> lignes = statut.readAll().split('\n');
    for (const QByteArray& ligne : lignes)
        if (ligne.startsWith("VmHWM:"))
            return ligne.mid(6).trimmed().split(' ').value(0).toLongLong();
    return -1;
}
} // namespace

// 8000 x 6000 (48 megapixels) takes 192 MB in 32-bit pixels; decoded at 1/4, the largest
// reduction that still covers 1920 x 1080, it takes 2000 x 1500 (12 MB). Decoded at full size,
// the peak of this test was 268 MB.
TEST(EcranPhoto, UnePhotoDe48MegapixelsCouvreLEcranSansEtreDecodeeEnEntier) {
    const QScreen* ecranQt = QGuiApplication::primaryScreen();
    ASSERT_NE(ecranQt, nullptr);
    ASSERT_EQ(ecranQt->geometry().size(), QSize(1920, 1080))
        << "the test runs on a 1920 x 1080 offscreen screen";

    DossierProgramme programme;
    const QRgb haut = qRgb(200, 60, 30);
    const QRgb bas = qRgb(30, 60, 200);
    ASSERT_TRUE(
        EcrireJpegParLignes(programme.image(QStringLiteral("photo.jpg")), 8000, 6000, haut, bas));
    TableSprites sprites;
    ChargeurImages chargeur{programme.chemins.fichierSpriteGris};
    PointeurFactice pointeur;
    TFEcran ecran{sprites, programme.chemins, chargeur, &pointeur};
    sprites[0].fichier = QStringLiteral("Pictures/photo.jpg");
    for (int s = 1; s <= 3; ++s)
        sprites[static_cast<size_t>(s)].fichier = QStringLiteral("Pictures/Sprite%1.bmp").arg(s);

    ecran.Demarrer(2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ecran.size() == QSize(1920, 1080); }))
        << ecran.width() << " x " << ecran.height();
    QCoreApplication::processEvents();

    // The photo itself makes the background (not the placeholder), stretched over the screen.
    const QImage& frame = ecran.animation().composition();
    ASSERT_EQ(frame.size(), QSize(1920, 1080));
    EXPECT_TRUE(proche(frame.pixel(1900, 100), haut));
    EXPECT_TRUE(proche(frame.pixel(1900, 1000), bas));
    EXPECT_EQ(frame.pixel(20, 15), couleursSprites[2]);

    const qint64 pic = PicMemoireKo();
    ASSERT_GT(pic, 0);
    std::printf("Peak memory with a 8000 x 6000 background on a 1920 x 1080 screen: %lld MB\n",
                static_cast<long long>(pic * 1024 / 1000000));
    std::printf("Photo file: %lld MB\n",
                static_cast<long long>(
                    QFileInfo(programme.image(QStringLiteral("photo.jpg"))).size() / 1000000));
    EXPECT_LT(pic * 1024, 150LL * 1000 * 1000);
}
