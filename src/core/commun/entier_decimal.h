#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// A whole number typed by the user: an optional sign followed by decimal digits, nothing else
// (no blanks, no hexadecimal), within the 32-bit signed range. Anything else gives nothing.
[[nodiscard]] std::optional<int> EntierDecimal(QStringView texte);

// A whole number of a settings file that brings it within a range: the form EntierDecimal
// accepts, of any length, with a value beyond the int range taken as its nearer end, so that
// "99999999999" and "-2147483649" give INT_MAX and INT_MIN instead of nothing. Anything else
// gives nothing. Cost: one pass over the text.
[[nodiscard]] std::optional<int> EntierDecimalSature(QStringView texte);

// The French message shown when a typed text is not a whole number:
// "'abc' n'est pas une valeur entière correcte".
[[nodiscard]] QString MessageEntierIncorrect(const QString& texte);

// The same message after the name of the field that holds the text, so that the user knows
// which one to mend: "Qualité du Jpeg : 'abc' n'est pas une valeur entière correcte".
[[nodiscard]] QString MessageEntierIncorrect(const QString& nomChamp, const QString& texte);
