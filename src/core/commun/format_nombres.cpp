/*
 * Holds the process-wide LC_NUMERIC at "C" between constructor and destructor.
 */
#include "core/commun/format_nombres.h"

#include <clocale>

FormatNombres::FormatNombres() {
    // Copied at once, since a later setlocale call may overwrite the returned string.
    if (const char* actuel = std::setlocale(LC_NUMERIC, nullptr))
        lcNumericPrecedent_ = actuel;
    std::setlocale(LC_NUMERIC, "C");
}

FormatNombres::~FormatNombres() {
    if (!lcNumericPrecedent_.empty())
        std::setlocale(LC_NUMERIC, lcNumericPrecedent_.c_str());
}
