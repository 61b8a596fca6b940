// Writes the small seed corpus of each fuzz target under the folder given (corpus/<target>/):
// pictures through the project's own writers and libjpeg, hand-built BMP variants (run-length,
// OS/2 header, top-down rows), pupil files, command lines and pattern-and-colour files. Run by
// scripts/graines_fuzz.sh.
#include "core/fichiers/ecriture_image.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QtEndian>

#include <cstdio>
#include <cstdlib>

#include "bmp_test.h"
#include "jpeg_test.h"

namespace {

// Set once by main before the first Ecrire; every seed path is built from it, so a call made
// earlier would write under the root of the file system.
QString racine;

// Creates the target's folder on demand and replaces a seed of the same name. Text seeds arrive as
// plain literals and convert up to their first NUL, so a seed holding NUL bytes must come as a
// QByteArray with its size.
void Ecrire(const char* cible, const char* nom, const QByteArray& octets) {
    const QString dossier = racine + QLatin1Char('/') + QLatin1String(cible);
    QDir().mkpath(dossier);
    QFile f(dossier + QLatin1Char('/') + QLatin1String(nom));
    if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size())
        std::abort();
}

// The colours depend on the coordinates alone, so each run gives the same pixels. Pixel (12, 6) is
// red 444 % 256 = 188, green 354 % 256 = 98, blue (12 ^ 6) * 11 = 110.
QImage Image(int largeur, int hauteur) {
    QImage image(largeur, hauteur, QImage::Format_RGB32);
    for (int y = 0; y < hauteur; ++y)
        for (int x = 0; x < largeur; ++x)
            image.setPixel(x, y, qRgb(x * 37 % 256, y * 59 % 256, (x ^ y) * 11 % 256));
    return image;
}

QByteArray BmpDeQt(const QImage& image) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "BMP");
    return octets;
}

// The same 24-bit picture with a 12-byte OS/2 header.
QByteArray BmpOs2(const QImage& image) {
    const QByteArray qt = BmpDeQt(image);
    // 14 bytes of file header and 12 of OS/2 header; the zero fill also covers the reserved bytes
    // 6 to 9, not set below.
    QByteArray octets(26, '\0');
    auto* o = reinterpret_cast<uchar*>(octets.data());
    o[0] = 'B';
    o[1] = 'M';
    // A 24-bit BMP has no palette here, so its pixels follow the 14 + 40 header bytes. Rows keep
    // their order and padding under either header: 13 pixels take 39 bytes, padded to 40, so 7
    // rows give 280 and the file 306.
    const QByteArray pixels = qt.mid(54);
    qToLittleEndian<quint32>(quint32(26 + pixels.size()), o + 2);
    qToLittleEndian<quint32>(26, o + 10);
    qToLittleEndian<quint32>(12, o + 14);
    // This header holds width and height in 16 bits, where the 40-byte one has 32: a side above
    // 65535 would be cut.
    qToLittleEndian<quint16>(quint16(image.width()), o + 18);
    qToLittleEndian<quint16>(quint16(image.height()), o + 20);
    qToLittleEndian<quint16>(1, o + 22);
    qToLittleEndian<quint16>(24, o + 24);
    return octets + pixels;
}

// The callback needs `info` with its components already set up, since it walks comp_info and the
// progressive script is built from the component count.
QByteArray Jpeg(const QImage& source, bool progressif, bool gris, bool sansSousEchantillon,
                int redemarrage) {
    const QImage image = gris ? source.convertToFormat(QImage::Format_Grayscale8) : source;
    return EncoderJpegAvec(image, [&](jpeg_compress_struct& info) {
        jpeg_set_quality(&info, 75, TRUE);
        // Equal factors of 1 keep the colour channels at full resolution, with 8x8 coded units
        // instead of larger ones.
        if (sansSousEchantillon)
            for (int i = 0; i < info.num_components; ++i)
                info.comp_info[i].h_samp_factor = info.comp_info[i].v_samp_factor = 1;
        // Counted in coded units; 0 means no restart markers.
        info.restart_interval = JDIMENSION(redemarrage);
        if (progressif)
            jpeg_simple_progression(&info);
    });
}

// `jpeg` with an Exif segment after its start marker: one directory holding the Orientation
// tag, little-endian, set to `orientation`.
QByteArray AvecOrientationExif(QByteArray jpeg, quint16 orientation) {
    // The literal macro keeps the embedded NULs: 32 bytes in all. The two question marks hold the
    // place of the value.
    QByteArray exif = QByteArrayLiteral("Exif\0\0II*\0\x08\0\0\0\x01\0"
                                        "\x12\x01\x03\0\x01\0\0\0??\0\0"
                                        "\0\0\0\0");
    // Offset 24 is 6 bytes of identifier, 8 of TIFF header, 2 of entry count, then 8 for the
    // entry's tag, type and count. Little-endian because the header says "II".
    qToLittleEndian<quint16>(orientation, exif.data() + 24);
    QByteArray segment = QByteArrayLiteral("\xFF\xE1??") + exif;
    // JPEG lengths are big-endian whatever the Exif order, and count their own two bytes but not
    // the marker: 32 + 2 = 34.
    qToBigEndian<quint16>(quint16(exif.size() + 2), segment.data() + 2);
    return jpeg.insert(2, segment);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage : graines_fuzz <dossier des corpus>\n");
        return 2;
    }
    racine = QString::fromLocal8Bit(argv[1]);
    // 13 is a multiple of neither 4 nor 8, so BMP rows need padding and JPEG blocks are partly
    // filled.
    const QImage image = Image(13, 7);

    Ecrire("lecture_bmp", "24bits.bmp", EncoderBmp(image).value());
    Ecrire("lecture_bmp", "32bits.bmp", BmpDeQt(image.convertToFormat(QImage::Format_ARGB32)));
    Ecrire("lecture_bmp", "indexe.bmp", BmpDeQt(image.convertToFormat(QImage::Format_Indexed8)));
    Ecrire("lecture_bmp", "mono.bmp", BmpDeQt(image.convertToFormat(QImage::Format_Mono)));
    Ecrire("lecture_bmp", "rle8.bmp", BmpRle(false));
    Ecrire("lecture_bmp", "rle4.bmp", BmpRle(true));
    Ecrire("lecture_bmp", "os2.bmp", BmpOs2(image));
    QByteArray descendant = EncoderBmp(image).value();
    // The height is the signed 32-bit field at offset 22; -7 declares top-down rows. The rows
    // themselves are not reordered, so the picture reads upside down compared with 24bits.bmp.
    qToLittleEndian<qint32>(-image.height(), descendant.data() + 22);
    Ecrire("lecture_bmp", "descendant.bmp", descendant);

    Ecrire("lecture_jpeg", "base.jpg", EncoderJpeg(image, 90).value());
    // Orientation 6 asks for a quarter turn, so a reader that applies it turns 13x7 into 7x13.
    Ecrire("lecture_jpeg", "exif_6.jpg", AvecOrientationExif(EncoderJpeg(image, 90).value(), 6));
    Ecrire("lecture_jpeg", "progressif.jpg", Jpeg(Image(24, 17), true, false, false, 0));
    Ecrire("lecture_jpeg", "gris.jpg", Jpeg(image, false, true, false, 0));
    // Without subsampling 40x9 makes 5 x 2 = 10 coded units, with a restart interval of one unit.
    Ecrire("lecture_jpeg", "444_redemarrage.jpg", Jpeg(Image(40, 9), false, false, true, 1));
    Ecrire("lecture_jpeg", "gris_progressif.jpg", Jpeg(image, true, true, false, 2));

    Ecrire("liste_eleves", "deux.lel",
           "Ana\tfond.jpg\ta.bmp\tb.bmp\tc.bmp\t0\t1\t2\t0\t0.25\t1E20\r\n"
           "bob\t\t\t\t\t1\t0\t2\t-1.5E-7\t0\t0\r\n");
    // The same first letter in two encodings: the lone C9 here is not valid UTF-8 before "l",
    // while C3 89 in the next seed is.
    Ecrire("liste_eleves", "accents_1252.lel", "\xC9lodie\t\t\t\t\t0\t0\t2\t0\t0\t0\r\n");
    Ecrire("liste_eleves", "accents_utf8.lel", "\xC3\x89lodie\t\t\t\t\t0\t0\t2\t0\t0\t0\n");
    // The second line stops at a letter where the other seeds have a number, to reach the path
    // that leaves lines out.
    Ecrire("liste_eleves", "ligne_fausse.lel",
           "Ana\t\t\t\t\t0\t0\t2\t0\t0\t0\r\nBob\t\t\t\t\tx\r\n");
    // Mixes CR, CR LF and LF endings with an empty line, missing fields and a number between
    // spaces.
    Ecrire("liste_eleves", "courtes.lel", "Ana\rBob\t\t\t\t\t 3 \r\n\r\nC\t1\t2\n");

    // Two sections differ only by the case of their name, and they disagree on the mode.
    Ecrire("acces_eleves", "deux_ana.acces",
           "[Ana]\r\nmode=1\r\npas=50\r\nintervalle=1500\r\nantirebond=200\r\nmaintien=0\r\n"
           "fixation=1500\r\nverrouille=1\r\n[Bob]\r\nmode=3\r\n[ana]\r\nmode=4\r\n"
           "fixation=3000\r\n");
    Ecrire("acces_eleves", "hors_bornes.acces",
           "[[x]]\nmode=9\npas=7\nintervalle=-1\nantirebond=99999\n[a=b]\nverrouille=2\n"
           "[\xC3\x89lodie]\nmaintien=abc\ninconnue=1\n");
    // Values at both ends of a 32-bit int, one just below it and one far above.
    Ecrire("acces_eleves", "extremes.acces",
           "[Ana]\npas=-2147483648\nintervalle=99999999999\nantirebond=2147483647\n"
           "maintien=-2147483649\n");

    // The target splits its input at LF, so the last argument has none after it: a final LF would
    // add an empty argument.
    Ecrire("options_images", "carres.txt",
           "--typeDessin=3\n--nombreDeTraces=5\n--tailleDessin=55\n--couleur1=FFFFFF\n"
           "--couleur2=0000FF\ncarres.jpg");
    Ecrire("options_images", "glyphe.txt",
           "--typeDessin=20\n--lettre=o\n--NomFonte=DejaVu Sans\n--styleFonte=3\n"
           "--LargeurEcran=640\n--HauteurEcran=480\nsortie.bmp");
    Ecrire("options_images", "aide.txt", "--help");
    Ecrire("options_images", "erreur.txt", "--qualiteJpeg=abc\na.jpeg");
    Ecrire("options_images", "serie.txt",
           "--serie=Parameters/exemple.jop\n--motifs\n--premier=7\n--typeDessin=20\n"
           "--qualiteJpeg=90\nimages/Vif.jpg");
    // The target rejects accepted options whose width is under 1, so this zero must be refused or
    // replaced by the parser.
    Ecrire("options_images", "page.txt",
           "--typeDessin=5\n--apercuImpression=1\n--LargeurEcran=0\nfeuille.pdf");

    // More entries than the memory keeps (500 of each).
    Ecrire("fichier_motifs", "plus_de_500.jop",
           QByteArray("Vistrelle1\tC\t250\t1\t0\t-3\n").repeated(520) + "\r" +
               QByteArray("FFFFFF\t0000FF\t00FF00\n").repeated(520));
    // Colour lines that store nothing, first and among others: each keeps its place.
    Ecrire("fichier_motifs", "couleurs_a_zero.jop",
           "Arial\ta\t120\t3\t-10\t4\n\r000000\t000000\t000000\n0000FF\t00FF00\tFF0000\n\n"
           "000000\t000000\tFFFFFF\n00FFFF\t0\t0\n");
    return 0;
}
