#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// A whole number typed by the user: an optional sign followed by decimal digits, nothing else
// (no blanks, no hexadecimal), within the 32-bit signed range. Anything else gives nothing.
[[nodiscard]] std::optional<int> EntierDecimal(QStringView texte);

// The French message shown when a typed text is not a whole number:
// "'abc' n'est pas une valeur entière correcte".
[[nodiscard]] QString MessageEntierIncorrect(const QString& texte);

// The same message after the name of the field that holds the text, so that the user knows
// which one to mend: "Qualité du Jpeg : 'abc' n'est pas une valeur entière correcte".
[[nodiscard]] QString MessageEntierIncorrect(const QString& nomChamp, const QString& texte);
