/*
 * Converts between text and the single Windows-1252 byte that stands for a glyph, and cuts a text
 * down to its last character, counting a surrogate pair as one character.
 */
#include "core/dessin/lettre_dessin.h"

#include <QStringDecoder>
#include <QStringEncoder>

std::optional<char> OctetDeLettre(QStringView texte) {
    if (texte.isEmpty())
        return std::nullopt;
    const qsizetype longueur = texte.front().isHighSurrogate() && texte.size() > 1 ? 2 : 1;
    QStringEncoder encodeur("windows-1252");
    const QByteArray octets = encodeur.encode(texte.first(longueur));
    // An unmappable character sets the error flag; the size test also refuses output that is not
    // exactly one byte.
    if (encodeur.hasError() || octets.size() != 1)
        return std::nullopt;
    return octets.front();
}

QString TexteDeLettre(char lettre) {
    const QByteArray octet(1, lettre);
    QStringDecoder decodeur("windows-1252");
    if (decodeur.isValid()) {
        const QString texte = decodeur.decode(octet);
        if (texte.size() == 1)
            return texte;
    }
    // Latin-1 gives every byte one character, so the result has length one even without a usable
    // decoder.
    return QString::fromLatin1(octet);
}

QString DernierCaractere(const QString& texte) {
    if (texte.isEmpty())
        return texte;
    const qsizetype longueur = texte.size() > 1 && texte.back().isLowSurrogate() &&
                                       texte[texte.size() - 2].isHighSurrogate()
                                   ? 2
                                   : 1;
    return texte.right(longueur);
}
