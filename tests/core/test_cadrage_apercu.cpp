/*
 * Checks how a drawing is fitted into the preview area and how its picture is then reduced.
 * CalculerCadrage takes a description and an area and gives an optional frame: reduction, centred
 * rectangle and texts. ReduireSansLissage fills an image of a requested size from a larger source.
 * The two are tested apart but share sizes: 1280 x 720 must be framed as 426 x 240, and that same
 * pair is then given to the reduction.
 */
#include "core/dessin/cadrage_apercu.h"
#include "core/dessin/reduction_apercu.h"

#include <QImage>

#include <gtest/gtest.h>

#include <climits>
#include <ostream>

// googletest finds PrintTo by argument-dependent lookup, so it must stay in the global namespace
// with QRect; in the unnamed namespace below it would not be found.
void PrintTo(const QRect& r, std::ostream* os) {
    *os << "(" << r.x() << ", " << r.y() << ", " << r.width() << " x " << r.height() << ")";
}

namespace {
DescriptionDessin taille(int largeur, int hauteur, int traces = 9) {
    DescriptionDessin d;
    d.LargeurEcran = largeur;
    d.HauteurEcran = hauteur;
    d.nombreDeTraces = traces;
    return d;
}
} // namespace

// The picture area of the window at its design size is 534 x 623 pixels.
TEST(CadrageApercu, ReductionEntiereCentree) {
    struct Cas {
        int largeur, hauteur;
        int reduction;
        QRect rect;
    };
    // The reduction is the smallest whole divisor that fits both ways, and divisions round down.
    // For 1280 x 720, 1280 / 2 = 640 is wider than 534, so 3 gives 426 x 240, at x = (534 - 426) /
    // 2 = 54 and y = (623 - 240) / 2 = 191. One column more than 534 is enough to go from 1 to 2.
    const Cas cas[] = {
        {720, 576, 2, QRect(87, 167, 360, 288)},   {1280, 720, 3, QRect(54, 191, 426, 240)},
        {1920, 1080, 4, QRect(27, 176, 480, 270)}, {400, 300, 1, QRect(67, 161, 400, 300)},
        {534, 623, 1, QRect(0, 0, 534, 623)},      {535, 623, 2, QRect(133, 156, 267, 311)},
        {8000, 6000, 15, QRect(0, 111, 533, 400)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.largeur << " x " << c.hauteur);
        const auto cadrage = CalculerCadrage(taille(c.largeur, c.hauteur), 534, 623);
        ASSERT_TRUE(cadrage.has_value());
        EXPECT_EQ(cadrage->reduction, c.reduction);
        EXPECT_EQ(cadrage->rectApercu, c.rect);
        EXPECT_EQ(cadrage->largeurInfo, 519);
    }
}

TEST(CadrageApercu, Textes) {
    const auto cadrage = CalculerCadrage(taille(720, 576), 534, 623);
    ASSERT_TRUE(cadrage.has_value());
    EXPECT_EQ(
        cadrage->texteInfo,
        QStringLiteral(
            "Aperçu de l'image pour DVD ou diaporama de 720 x 576 pixels, à l'échelle 1 / 2"));
    EXPECT_EQ(cadrage->texteRayure, QStringLiteral("Taille rayure conseillée : 40"));

    struct Cas {
        int largeur, traces;
        const char* texte;
    };
    // The number is largeur / (2 x traces), rounded down: 1920 / 14 gives 137. With INT_MAX the
    // doubled count no longer fits an int, yet the result must be 0.
    const Cas cas[] = {
        {720, 9, "Taille rayure conseillée : 40"},
        {720, 1, "Taille rayure conseillée : 360"},
        {1920, 7, "Taille rayure conseillée : 137"},
        {720, 0, "Taille rayure conseillée : "}, // no stripe: no number
        {720, INT_MAX, "Taille rayure conseillée : 0"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TexteRayureConseillee(c.largeur, c.traces), QString::fromUtf8(c.texte))
            << c.largeur << " / " << c.traces;
}

TEST(CadrageApercu, ZoneSansTailleNeCadreRien) {
    EXPECT_FALSE(CalculerCadrage(taille(720, 576), 0, 623).has_value());
    EXPECT_FALSE(CalculerCadrage(taille(720, 576), 534, 0).has_value());
    EXPECT_FALSE(CalculerCadrage(taille(720, 576), -3, 10).has_value());
}

// In print preview the reduced page is centred at its own size, with the notice and no
// stripe text; the info label keeps its width.
TEST(CadrageApercu, ApercuImpression) {
    DescriptionDessin d = taille(1920, 1080);
    d.apercuImpression = true;
    d.largeurPageApercu = 500;
    d.hauteurPageApercu = 353;
    const auto cadrage = CalculerCadrage(d, 534, 623);
    ASSERT_TRUE(cadrage.has_value());
    // The page size counts here, not 1920 x 1080: (534 - 500) / 2 = 17 and (623 - 353) / 2 = 135.
    EXPECT_EQ(cadrage->rectApercu, QRect(17, 135, 500, 353));
    EXPECT_EQ(cadrage->reduction, 1);
    EXPECT_EQ(cadrage->largeurInfo, -1);
    EXPECT_TRUE(cadrage->texteRayure.isEmpty());
    EXPECT_TRUE(cadrage->texteInfo.startsWith(QStringLiteral("Aperçu impression ; une mire")));
    EXPECT_EQ(cadrage->texteInfo.count(QLatin1Char('\n')), 2);
}

// Every pixel of the reduced picture is a pixel of the block of the source it stands for:
// nothing is blended, nothing is taken from outside the block.
TEST(ReductionApercu, ChaquePixelVientDeSonBloc) {
    struct Cas {
        QSize source, reduite;
    };
    // No side may exceed 4096, or a position would not fit its 12 bits.
    const Cas cas[] = {
        {{1280, 720}, {426, 240}},
        {{720, 576}, {360, 288}},
        {{4000, 3000}, {266, 200}},
        {{400, 300}, {400, 300}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.source.width() << " -> " << c.reduite.width());
        // Each source pixel holds its own position: the column in the high 12 bits, the row in
        // the low 12 bits.
        QImage source(c.source, QImage::Format_RGB32);
        for (int y = 0; y < source.height(); ++y) {
            auto* ligne = reinterpret_cast<quint32*>(source.scanLine(y));
            for (int x = 0; x < source.width(); ++x)
                ligne[x] = 0xFF000000u | quint32(x) << 12 | quint32(y);
        }
        QImage reduite;
        ReduireSansLissage(source, c.reduite, reduite);
        ASSERT_EQ(reduite.size(), c.reduite);

        // Source pixel [s, s + 1) meets block [i W / w, (i + 1) W / w).
        const auto dansLeBloc = [](qint64 s, qint64 i, qint64 W, qint64 w) {
            // Multiplied out to stay in whole numbers. With W = 1280, w = 426 and i = 1 the block
            // runs from about 3.005 to 6.009, so columns 3 to 6 pass; column 2 fails because 3 x
            // 426 = 1278 is not above 1280.
            return (s + 1) * w > i * W && s * w < (i + 1) * W;
        };
        int fautes = 0;
        for (int y = 0; y < reduite.height(); ++y) {
            for (int x = 0; x < reduite.width(); ++x) {
                const quint32 v = reduite.pixel(x, y) & 0xFFFFFFu;
                const bool bon = dansLeBloc(v >> 12, x, c.source.width(), c.reduite.width()) &&
                                 dansLeBloc(v & 0xFFF, y, c.source.height(), c.reduite.height());
                // Five messages are enough to fail the test; a wrong reduction could otherwise
                // print one for each pixel.
                if (!bon && ++fautes <= 5)
                    ADD_FAILURE() << "(" << x << ", " << y << ") takes (" << (v >> 12) << ", "
                                  << (v & 0xFFF) << ")";
            }
        }
    }
}

TEST(ReductionApercu, GardeSaMemoire) {
    QImage source(1920, 1080, QImage::Format_RGB32);
    source.fill(Qt::red);
    QImage reduite;
    ReduireSansLissage(source, {480, 270}, reduite);
    // constBits does not detach, so this is the address of the buffer in use; a second reduction
    // to the same size must write into it again.
    const uchar* memoire = reduite.constBits();
    source.fill(Qt::blue);
    ReduireSansLissage(source, {480, 270}, reduite);
    EXPECT_EQ(reduite.constBits(), memoire);
    EXPECT_EQ(reduite.pixel(479, 269), QColor(Qt::blue).rgb());

    // A null source or a zero side must leave a null image, not the previous picture.
    ReduireSansLissage(QImage(), {480, 270}, reduite);
    EXPECT_TRUE(reduite.isNull());
    ReduireSansLissage(source, {0, 270}, reduite);
    EXPECT_TRUE(reduite.isNull());
}
