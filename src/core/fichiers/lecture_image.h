#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

// Pictures larger than this are refused before any pixel is allocated (about 256 MB at
// 32 bits per pixel); each side is limited too.
inline constexpr qint64 pixelsMaxImage = 64LL * 1024 * 1024;
inline constexpr int coteMaxImage = 32768;

// The work of one JPEG decode is bounded, so a crafted file cannot hold the program for long: a
// decode stops, as a failure, at scan number scansMax + 1, or once the blocks its scans cover,
// summed over the scans, pass blocsParcourusMax. A camera file has about ten scans; libjpeg's
// usual progression over the largest picture allowed (8192 x 8192, 4:2:0) covers about 8 M
// blocks, a quarter of the budget.
struct LimitesJpeg {
    int scansMax = 300;
    qint64 blocsParcourusMax = 32LL * 1024 * 1024;
};

// Reads a Windows bitmap (BMP) file, whatever its name. The header is checked first; a
// missing, truncated or malformed file, or one whose declared size is absurd, gives nothing.
// Run-length compressed rows must stay inside the picture and end with their end-of-bitmap
// marker within the file.
// The picture keeps the format Qt reads it in (Format_Mono for a 1-bit file).
[[nodiscard]] std::optional<QImage> LireBmp(const QString& chemin);

// Decodes a JPEG file with libjpeg-turbo into Format_RGB32. A picture beyond the limits above
// is decoded at 1/2, 1/4 or 1/8 of its size, the first that fits (a large photo still makes a
// background). Given `couvrir`, a picture larger than it is decoded at the smallest of those
// reductions that still covers it both ways (a 48-megapixel photo for a 1920 × 1080 surface
// takes 2000 × 1500 pixels, not 8000 × 6000): libjpeg-turbo reduces while decoding, so the
// full size is never allocated. The picture comes upright, turned or mirrored as its Exif
// orientation says (orientation_exif.h), `couvrir` meant upright too. Corrupt or truncated data, a
// size that even 1/8 does not bring within the limits, or a decode past `limites`, gives nothing;
// it never ends the program.
[[nodiscard]] std::optional<QImage> LireJpeg(const QString& chemin, QSize couvrir = {});
[[nodiscard]] std::optional<QImage>
DecoderJpeg(const QByteArray& octets, const LimitesJpeg& limites = {}, QSize couvrir = {});

// Reads a PNG file within the limits above (checked from its header before any pixel is
// allocated); anything else gives nothing. An orientation it may hold (an eXIf chunk, rare
// outside cameras' JPEG files) is not applied: Qt's PNG reader does not read it.
[[nodiscard]] std::optional<QImage> LirePng(const QString& chemin);

// A picture file's format, told by its first bytes whatever its name.
enum class FormatFichierImage { Jpeg, Png, Bmp, Inconnu };
[[nodiscard]] FormatFichierImage ReconnaitreFormat(const QByteArray& debut);

// Reads a JPEG, PNG or BMP file, recognised by its content: "photo.JPG", "fond.jpeg" or a
// JPEG picture saved under ".bmp" all load. `couvrir` as for LireJpeg. Nothing for a file
// that cannot be opened, of another format, or that its reader refuses.
[[nodiscard]] std::optional<QImage> LireImage(const QString& chemin, QSize couvrir = {});

// The working picture of the animation side and its placeholder fallback.
class ChargeurImages {
public:
    // fichierSpriteGris: the grey placeholder, an absolute path.
    explicit ChargeurImages(QString fichierSpriteGris);

    // Loads fichier (absolute, or empty for none) into bitmapTravail through LireImage, whatever
    // its extension; `couvrir` as for LireJpeg. On any failure the placeholder is loaded instead
    // (ChargerSpriteGris) and fichierIllisible() names the file, for the caller to tell.
    void ChargerImage(const QString& fichier, bool couper, QSize couvrir = {});

    // The file that the last ChargerImage could not read; empty when it read its file (or was
    // given none).
    [[nodiscard]] const QString& fichierIllisible() const { return fichierIllisible_; }

    // Loads the placeholder into bitmapTravail; with couper, keeps its top-left 5 x 5 pixels.
    // When the placeholder cannot be read, bitmapTravail keeps its previous content.
    void ChargerSpriteGris(bool couper);

    [[nodiscard]] const QImage& bitmapTravail() const { return bitmapTravail_; }

private:
    QString fichierSpriteGris_;
    QString fichierIllisible_;
    QImage bitmapTravail_;
};

// True when the extension of fichier's name part (from its last full stop) is exactly ".jpg".
[[nodiscard]] bool EstFichierJpeg(const QString& fichier);
