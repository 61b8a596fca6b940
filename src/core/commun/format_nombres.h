#pragma once

#include <string>

// For the whole run, the C library reads and writes numbers with "." whatever the user's
// regional settings say (LC_NUMERIC is "C"); every other category (messages, dates, the
// sorting of names) and Qt's default locale stay the session's, so Qt's own texts (the file
// types of the file dialog, its buttons) follow the user's language. The program's own numbers
// never depend on a locale: files are written with QString::number, QString::arg or
// QLocale::c(), which always give ".". The object remembers what it found and puts it back when
// destroyed; the user's settings themselves are never changed.
class FormatNombres {
public:
    FormatNombres();
    ~FormatNombres();
    FormatNombres(const FormatNombres&) = delete;
    FormatNombres& operator=(const FormatNombres&) = delete;

private:
    std::string lcNumericPrecedent_;
};
