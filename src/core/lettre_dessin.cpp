/*
 * Reduces text to one character, the first as a windows-1252 byte or the last as a string,
 * counting a surrogate pair as one.
 */
#include "lettre_dessin.h"

#include <QStringEncoder>

std::optional<char> OctetDeLettre(QStringView texte) {
    if (texte.isEmpty())
        return std::nullopt;
    const qsizetype longueur = texte.front().isHighSurrogate() && texte.size() > 1 ? 2 : 1;
    QStringEncoder encodeur("windows-1252");
    const QByteArray octets = encodeur.encode(texte.first(longueur));
    // The error flag means something only after encode; a character that windows-1252 lacks gives
    // no letter.
    if (encodeur.hasError() || octets.size() != 1)
        return std::nullopt;
    return octets.front();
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
