#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The glyph of the pattern is one byte of the 8-bit code page (Windows-1252). The first
// character of the text as that byte; nothing when the text is empty or when its first
// character has no byte in the code page (a Greek letter, an emoji).
[[nodiscard]] std::optional<char> OctetDeLettre(QStringView texte);

// The one-character text of a glyph byte, read in Windows-1252.
[[nodiscard]] QString TexteDeLettre(char lettre);

// The last character of a text as the user sees it (a pair of surrogates stays whole); the
// letter field keeps only the character typed last.
[[nodiscard]] QString DernierCaractere(const QString& texte);
