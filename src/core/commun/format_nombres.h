#pragma once

#include <QLocale>

#include <string>

// For the whole run, numbers are written and read with "." whatever the user's regional
// settings say. The object remembers what it found and puts it back when destroyed; the
// user's settings themselves are never changed.
class FormatNombres {
public:
    FormatNombres();
    ~FormatNombres();
    FormatNombres(const FormatNombres&) = delete;
    FormatNombres& operator=(const FormatNombres&) = delete;

private:
    QLocale localePrecedente_;
    std::string lcNumericPrecedent_;
};
