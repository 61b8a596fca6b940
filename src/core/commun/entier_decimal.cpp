#include "core/commun/entier_decimal.h"

#include <algorithm>
#include <cstdint>

namespace {
constexpr std::int64_t limite = std::int64_t{1} << 31;

// The value of an optional sign followed by decimal digits, its magnitude held at 2^31 + 1 once
// it passes 2^31 (so that any longer text still costs one pass and cannot overflow); nothing
// for any other text.
std::optional<std::int64_t> ValeurRetenue(QStringView texte) {
    qsizetype i = 0;
    bool negatif = false;
    if (i < texte.size() && (texte[i] == QLatin1Char('-') || texte[i] == QLatin1Char('+'))) {
        negatif = texte[i] == QLatin1Char('-');
        ++i;
    }
    if (i == texte.size())
        return std::nullopt;
    std::int64_t valeur = 0;
    for (; i < texte.size(); ++i) {
        const char16_t c = texte[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        valeur = std::min(valeur * 10 + (c - u'0'), limite + 1);
    }
    return negatif ? -valeur : valeur;
}
} // namespace

std::optional<int> EntierDecimal(QStringView texte) {
    const std::optional<std::int64_t> valeur = ValeurRetenue(texte);
    if (!valeur || *valeur < -limite || *valeur > limite - 1)
        return std::nullopt;
    return static_cast<int>(*valeur);
}

std::optional<int> EntierDecimalSature(QStringView texte) {
    const std::optional<std::int64_t> valeur = ValeurRetenue(texte);
    if (!valeur)
        return std::nullopt;
    return static_cast<int>(std::clamp(*valeur, -limite, limite - 1));
}

QString MessageEntierIncorrect(const QString& texte) {
    return QStringLiteral("'%1' n'est pas une valeur entière correcte").arg(texte);
}

QString MessageEntierIncorrect(const QString& nomChamp, const QString& texte) {
    return nomChamp + QStringLiteral(" : ") + MessageEntierIncorrect(texte);
}
