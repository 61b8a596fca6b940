#pragma once

#include <QByteArray>
#include <QString>

// The program's 8-bit text files (pupil list, pattern-and-colour files) are Windows-1252,
// or UTF-8 where a text holds a character that Windows-1252 lacks. Both read back.

// Bytes that form valid UTF-8 and hold at least one non-ASCII character are read as UTF-8;
// anything else as Windows-1252 (bytes it leaves undefined become the C1 control of the same
// value). Never fails.
[[nodiscard]] QString DecoderTexte8Bits(const QByteArray& octets);

// Windows-1252 when every character fits and the bytes cannot be mistaken for UTF-8 when read
// back; UTF-8 otherwise, so that no character is ever lost.
[[nodiscard]] QByteArray EncoderTexte8Bits(const QString& texte);
