#include "core/commun/texte_8bits.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {
bool ToutAscii(const QByteArray& octets) {
    for (const char c : octets)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

bool Utf8Valide(const QByteArray& octets) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString essai = utf8(octets);
    return !utf8.hasError();
}

// Windows-1252 through the platform's converter; the bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D,
// which it leaves undefined, become the C1 controls of the same value.
QString DepuisWindows1252(const QByteArray& octets) {
    QStringDecoder decodeur("windows-1252");
    if (!decodeur.isValid())
        return QString::fromLatin1(octets);
    QString texte = decodeur(octets);
    if (!decodeur.hasError() && texte.size() == octets.size())
        return texte;
    // Character by character, so that an undefined byte keeps its own place.
    texte.clear();
    texte.reserve(octets.size());
    for (const char c : octets) {
        QStringDecoder un("windows-1252");
        const QString caractere = un(QByteArray(1, c));
        if (un.hasError() || caractere.size() != 1 ||
            caractere.at(0) == QChar::ReplacementCharacter)
            texte.append(QChar(static_cast<unsigned char>(c)));
        else
            texte.append(caractere);
    }
    return texte;
}
} // namespace

QString DecoderTexte8Bits(const QByteArray& octets) {
    if (ToutAscii(octets))
        return QString::fromLatin1(octets);
    if (Utf8Valide(octets))
        return QString::fromUtf8(octets);
    return DepuisWindows1252(octets);
}

QByteArray EncoderTexte8Bits(const QString& texte) {
    QStringEncoder encodeur("windows-1252");
    if (encodeur.isValid()) {
        QByteArray octets = encodeur(texte);
        // The five undefined bytes were read as C1 controls; they go back as themselves.
        if (!encodeur.hasError() && DecoderTexte8Bits(octets) == texte)
            return octets;
        bool c1Seulement = true;
        QByteArray parCaractere;
        parCaractere.reserve(texte.size());
        for (const QChar c : texte) {
            const char16_t u = c.unicode();
            if (u == 0x81 || u == 0x8D || u == 0x8F || u == 0x90 || u == 0x9D) {
                parCaractere.append(static_cast<char>(u));
                continue;
            }
            QStringEncoder un("windows-1252");
            const QByteArray b = un(QString(c));
            if (un.hasError() || b.size() != 1) {
                c1Seulement = false;
                break;
            }
            parCaractere.append(b);
        }
        if (c1Seulement && DecoderTexte8Bits(parCaractere) == texte)
            return parCaractere;
    }
    // The reader drops a byte-order mark that starts UTF-8 bytes: a text that starts with one
    // keeps it behind a second.
    if (texte.startsWith(QChar(0xFEFF)))
        return QByteArray("\xEF\xBB\xBF") + texte.toUtf8();
    return texte.toUtf8();
}
