// Draws the program's own icon, the fully transparent cursor and the pictures shipped beside
// the program, and the shipped pattern-and-colour files. Pictures are drawn without antialiasing,
// so the key colour of the moving pictures (their bottom-left pixel) stays exact and their ground
// is transparent on screen.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

bool EcrireMotifsLivres(const QString& dossierParametres); // motifs_livres.cpp

namespace {
const QColor cle(255, 0, 255); // ground of the moving pictures

bool ecrireJpeg(const QImage& source, const QString& chemin, int qualite) {
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    std::FILE* f = std::fopen(QFile::encodeName(chemin).constData(), "wb");
    if (f == nullptr)
        return false;
    jpeg_compress_struct info;
    jpeg_error_mgr erreur;
    info.err = jpeg_std_error(&erreur);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, f);
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, qualite, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW ligne =
            const_cast<uchar*>(image.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &ligne, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(f) == 0;
}

void enregistrer(const QImage& image, const QString& chemin, const char* format) {
    if (!image.save(chemin, format)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(chemin));
        std::exit(1);
    }
    std::printf("%s\n", qPrintable(chemin));
}

// The icon: an eye with concentric rings on a deep blue rounded square, drawn on a 128-pixel
// grid and scaled to `taille` pixels (packaging/icones/vistrelle.svg draws the same shapes).
QImage icone(int taille = 128) {
    QImage image(taille, taille, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (taille != 128)
        p.scale(taille / 128.0, taille / 128.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(22, 58, 120));
    p.drawRoundedRect(QRectF(4, 4, 120, 120), 24, 24);
    QPainterPath oeil;
    oeil.moveTo(14, 64);
    oeil.quadTo(64, 8, 114, 64);
    oeil.quadTo(64, 120, 14, 64);
    p.setBrush(QColor(250, 246, 230));
    p.drawPath(oeil);
    p.setBrush(QColor(255, 176, 32));
    p.drawEllipse(QPointF(64, 64), 27, 27);
    p.setBrush(QColor(210, 40, 60));
    p.drawEllipse(QPointF(64, 64), 18, 18);
    p.setBrush(QColor(20, 20, 30));
    p.drawEllipse(QPointF(64, 64), 9, 9);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(57, 57), 4, 4);
    return image;
}

QImage curseurInvisible() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// A calm landscape: a pale sky, a low sun, two rolling green hills and a lake.
QImage fond() {
    const int l = 660;
    const int h = 424;
    QImage image(l, h, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ciel(0, 0, 0, h * 0.65);
    ciel.setColorAt(0, QColor(120, 176, 228));
    ciel.setColorAt(1, QColor(222, 236, 246));
    p.fillRect(image.rect(), ciel);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 236, 170));
    p.drawEllipse(QPointF(500, 110), 38, 38);
    auto colline = [&](double base, double amplitude, double phase, QColor couleur) {
        QPainterPath chemin;
        chemin.moveTo(0, h);
        for (int x = 0; x <= l; x += 4)
            chemin.lineTo(x, base - amplitude * std::sin(x / 110.0 + phase));
        chemin.lineTo(l, h);
        chemin.closeSubpath();
        p.setBrush(couleur);
        p.drawPath(chemin);
    };
    colline(270, 26, 0.4, QColor(126, 176, 110));
    colline(318, 18, 2.1, QColor(92, 150, 84));
    p.setBrush(QColor(150, 196, 222));
    p.drawEllipse(QRectF(120, 352, 300, 46));
    return image;
}

QImage sol(int l, int h) {
    QImage image(l, h, QImage::Format_RGB32);
    image.fill(cle);
    return image;
}

// Sprite1: a red ball with a white gleam.
QImage sprite1() {
    QImage image = sol(100, 100);
    QPainter p(&image);
    p.setPen(QPen(QColor(120, 0, 0), 3));
    p.setBrush(QColor(220, 30, 30));
    p.drawEllipse(QRect(10, 10, 80, 80));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRect(30, 26, 16, 12));
    return image;
}

// Sprite2: a yellow five-pointed star.
QImage sprite2() {
    QImage image = sol(100, 100);
    QPainter p(&image);
    QPolygonF etoile;
    for (int i = 0; i < 10; ++i) {
        const double rayon = i % 2 == 0 ? 46.0 : 19.0;
        const double angle = -M_PI / 2 + i * M_PI / 5;
        etoile << QPointF(50 + rayon * std::cos(angle), 52 + rayon * std::sin(angle));
    }
    p.setPen(QPen(QColor(150, 110, 0), 2));
    p.setBrush(QColor(255, 214, 0));
    p.drawPolygon(etoile);
    return image;
}

// Sprite3: a blue fish, wider than high.
QImage sprite3() {
    QImage image = sol(120, 70);
    QPainter p(&image);
    p.setPen(QPen(QColor(10, 40, 110), 2));
    p.setBrush(QColor(40, 110, 230));
    p.drawPolygon(QPolygon({QPoint(6, 12), QPoint(34, 35), QPoint(6, 58)}));
    p.drawEllipse(QRect(26, 12, 86, 46));
    p.setBrush(Qt::white);
    p.drawEllipse(QRect(90, 24, 10, 10));
    p.setBrush(Qt::black);
    p.drawEllipse(QRect(94, 27, 4, 4));
    return image;
}

// The placeholder: plain grey. Its top-left 5 x 5 pixels stand for a missing moving picture;
// their bottom-left pixel is a slightly different grey, so only that pixel is transparent
// and the small square shows.
QImage spriteGris() {
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(QColor(160, 160, 160));
    image.setPixel(0, 4, qRgb(159, 159, 159));
    return image;
}
} // namespace

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: generer_donnees <source folder>\n");
        return 2;
    }
    const QDir racine(QString::fromLocal8Bit(argv[1]));
    racine.mkpath(QStringLiteral("resources"));
    racine.mkpath(QStringLiteral("data/Pictures"));
    enregistrer(icone(), racine.filePath(QStringLiteral("resources/icone.png")), "PNG");
    // The sizes desktops ask for, installed under share/icons/hicolor.
    racine.mkpath(QStringLiteral("packaging/icones"));
    for (const int taille : {48, 128, 256})
        enregistrer(
            icone(taille),
            racine.filePath(QStringLiteral("packaging/icones/vistrelle-%1.png").arg(taille)),
            "PNG");
    enregistrer(curseurInvisible(), racine.filePath(QStringLiteral("resources/invisible.png")),
                "PNG");
    const QString images = racine.filePath(QStringLiteral("data/Pictures/"));
    enregistrer(sprite1(), images + QStringLiteral("Sprite1.bmp"), "BMP");
    enregistrer(sprite2(), images + QStringLiteral("Sprite2.bmp"), "BMP");
    enregistrer(sprite3(), images + QStringLiteral("Sprite3.bmp"), "BMP");
    enregistrer(spriteGris(), images + QStringLiteral("spriteGris.bmp"), "BMP");
    if (!ecrireJpeg(fond(), images + QStringLiteral("Fond2.jpg"), 90)) {
        std::fprintf(stderr, "cannot write Fond2.jpg\n");
        return 1;
    }
    std::printf("%sFond2.jpg\n", qPrintable(images));
    return EcrireMotifsLivres(racine.filePath(QStringLiteral("data/Parameters"))) ? 0 : 1;
}
