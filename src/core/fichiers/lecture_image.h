#pragma once

#include <QImage>
#include <QString>

#include <optional>

// Pictures larger than this are refused before any pixel is allocated (about 256 MB at
// 32 bits per pixel); each side is limited too.
inline constexpr qint64 pixelsMaxImage = 64LL * 1024 * 1024;
inline constexpr int coteMaxImage = 32768;

// Reads a Windows bitmap (BMP) file, whatever its name. The header is checked first; a
// missing, truncated or malformed file, or one whose declared size is absurd, gives nothing.
// The picture keeps the format Qt reads it in (Format_Mono for a 1-bit file).
[[nodiscard]] std::optional<QImage> LireBmp(const QString& chemin);

// Decodes a JPEG file with libjpeg-turbo into Format_RGB32. Corrupt or truncated data, or a
// declared size beyond the limits above, gives nothing; it never ends the program.
[[nodiscard]] std::optional<QImage> LireJpeg(const QString& chemin);
[[nodiscard]] std::optional<QImage> DecoderJpeg(const QByteArray& octets);

// The working picture of the animation side and its placeholder fallback.
class ChargeurImages {
public:
    // fichierSpriteGris: the grey placeholder, an absolute path.
    explicit ChargeurImages(QString fichierSpriteGris);

    // Loads fichier (absolute, or empty for none) into bitmapTravail: decoded as JPEG when its
    // extension is exactly ".jpg", as BMP otherwise. On any failure the placeholder is loaded
    // instead (ChargerSpriteGris), silently.
    void ChargerImage(const QString& fichier, bool couper);

    // Loads the placeholder into bitmapTravail; with couper, keeps its top-left 5 x 5 pixels.
    // When the placeholder cannot be read, bitmapTravail keeps its previous content.
    void ChargerSpriteGris(bool couper);

    [[nodiscard]] const QImage& bitmapTravail() const { return bitmapTravail_; }

private:
    QString fichierSpriteGris_;
    QImage bitmapTravail_;
};

// True when the extension of fichier's name part (from its last full stop) is exactly ".jpg".
[[nodiscard]] bool EstFichierJpeg(const QString& fichier);
