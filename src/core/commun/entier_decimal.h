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
