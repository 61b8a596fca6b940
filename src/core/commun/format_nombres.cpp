/*
 * Puts the C library and Qt in the C numeric locale for as long as the object lives.
 */
#include "core/commun/format_nombres.h"

#include <clocale>

FormatNombres::FormatNombres()
    : localePrecedente_(QLocale()) {
    // Copied into a string because a later setlocale call may overwrite the returned text.
    if (const char* actuel = std::setlocale(LC_NUMERIC, nullptr))
        lcNumericPrecedent_ = actuel;
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
}

FormatNombres::~FormatNombres() {
    QLocale::setDefault(localePrecedente_);
    if (!lcNumericPrecedent_.empty())
        std::setlocale(LC_NUMERIC, lcNumericPrecedent_.c_str());
}
