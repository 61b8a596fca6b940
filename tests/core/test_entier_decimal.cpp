/*
 * Checks the strict text-to-int conversion, its saturating variant and the message for a refused
 * text. Both conversions run over tables of texts with expected optionals, where nullopt means
 * refused. They agree on malformed text and differ only beyond the int range, where one refuses
 * and the other clamps.
 */
#include "core/commun/entier_decimal.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>

TEST(EntierDecimal, SigneEtChiffresSeulement) {
    struct Cas {
        const char* texte;
        std::optional<int> valeur;
    };
    // 18446744073709551617 is 2^64 + 1, so a 64-bit accumulator that wrapped would yield 1; the
    // zero-padded 1 shows that length alone is no reason to refuse.
    const Cas cas[] = {
        {"0", 0},
        {"-0", 0},
        {"+17", 17},
        {"0042", 42},
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"00000000000000000000001", 1},
        {"18446744073709551617", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"+", std::nullopt},
        {" 5", std::nullopt},
        {"5 ", std::nullopt},
        {"$1F", std::nullopt},
        {"0x1F", std::nullopt},
        {"1.5", std::nullopt},
        {"--5", std::nullopt},
        {"\xd9\xa3", std::nullopt}, // an Arabic-Indic digit is not a decimal digit here
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        // Decoding as UTF-8 makes the two bytes of the last row one non-ASCII digit character.
        EXPECT_EQ(EntierDecimal(QString::fromUtf8(c.texte)), c.valeur);
    }
}

// A settings file's number beyond the int range is taken as the nearer end, never wrapped.
TEST(EntierDecimal, SatureAuxBornesDeLEntier) {
    struct Cas {
        const char* texte;
        std::optional<int> valeur;
    };
    // In "99999999999x" the digits already overflow, yet the trailing letter must still refuse the
    // text rather than give INT_MAX.
    const Cas cas[] = {
        {"-17", -17},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"99999999999", INT_MAX},
        {"18446744073709551617", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN},
        {"-99999999999999999999999999", INT_MIN},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"99999999999x", std::nullopt},
        {" 5", std::nullopt},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(EntierDecimalSature(QString::fromUtf8(c.texte)), c.valeur);
    }
}

TEST(EntierDecimal, Message) {
    // The refused text is quoted unchanged inside the message.
    EXPECT_EQ(MessageEntierIncorrect(QStringLiteral("abc")),
              QStringLiteral("'abc' n'est pas une valeur entière correcte"));
}
