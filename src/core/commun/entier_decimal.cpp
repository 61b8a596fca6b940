#include "core/commun/entier_decimal.h"

#include <algorithm>
#include <cstdint>

std::optional<int> EntierDecimal(QStringView texte) {
    qsizetype i = 0;
    bool negatif = false;
    if (i < texte.size() && (texte[i] == QLatin1Char('-') || texte[i] == QLatin1Char('+'))) {
        negatif = texte[i] == QLatin1Char('-');
        ++i;
    }
    if (i == texte.size())
        return std::nullopt;
    // The magnitude may reach 2^31 for the most negative value; stop as soon as it passes.
    constexpr std::int64_t limite = std::int64_t{1} << 31;
    std::int64_t valeur = 0;
    for (; i < texte.size(); ++i) {
        const char16_t c = texte[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        valeur = valeur * 10 + (c - u'0');
        if (valeur > limite)
            return std::nullopt;
    }
    if (negatif)
        valeur = -valeur;
    if (valeur > limite - 1)
        return std::nullopt;
    return static_cast<int>(valeur);
}

std::optional<int> EntierDecimalSature(QStringView texte) {
    qsizetype i = 0;
    bool negatif = false;
    if (i < texte.size() && (texte[i] == QLatin1Char('-') || texte[i] == QLatin1Char('+'))) {
        negatif = texte[i] == QLatin1Char('-');
        ++i;
    }
    if (i == texte.size())
        return std::nullopt;
    constexpr std::int64_t limite = std::int64_t{1} << 31;
    std::int64_t valeur = 0;
    for (; i < texte.size(); ++i) {
        const char16_t c = texte[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        // Past 2^31 the value stays there: every further digit only makes it larger.
        valeur = std::min(valeur * 10 + (c - u'0'), limite);
    }
    if (negatif)
        return static_cast<int>(-valeur);
    return static_cast<int>(std::min(valeur, limite - 1));
}

QString MessageEntierIncorrect(const QString& texte) {
    return QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(texte);
}

QString MessageEntierIncorrect(const QString& nomChamp, const QString& texte) {
    return nomChamp + QStringLiteral(" : ") + MessageEntierIncorrect(texte);
}
