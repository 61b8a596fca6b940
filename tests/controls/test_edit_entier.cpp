/*
 * Checks the three kinds of integer field through what a user or a program can do to them: write
 * text, type keys, leave the field, or set the number. Each case compares the text shown, the
 * value held and the exact list of events. The order of the steps matters: the field is first
 * brought to a known value, then a Journal is connected, then the action under test runs, so the
 * journal holds nothing from the preparation.
 */
#include "controls/edit_entier.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTest>

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {
// Lets a table row name the class of field to build; creer turns it into an object.
enum class Genre { N, Positif, StrictPositif };

// StrictPositif leaves the switch for the final return, so every path gives a field. A kind added
// to Genre without its own case would end there too and be built as a TEditNStrictPositif.
std::unique_ptr<TCustomEditEntier> creer(Genre g) {
    switch (g) {
    case Genre::N:
        return std::make_unique<TEditN>();
    case Genre::Positif:
        return std::make_unique<TEditNPositif>();
    case Genre::StrictPositif:
        break;
    }
    return std::make_unique<TEditNStrictPositif>();
}

// Records every event with the text and value the field shows at that moment, so that the
// order and the state seen by each handler are both checked.
struct Journal {
    // Entries read "agir <text> <value>" or "corrige <text>", in order of arrival: "agir 5 5"
    // means the field showed 5 and held 5 when OnDoitAgir ran.
    std::vector<std::string> evenements;

    // The lambdas keep this, and no context object ends the connections with the journal. A
    // Journal must therefore stay where it was built, uncopied, for as long as the field can emit.
    explicit Journal(TCustomEditEntier& champ) {
        QObject::connect(&champ, &TCustomEditEntier::OnDoitAgir, [this](TCustomEditEntier* c) {
            evenements.push_back("agir " + c->text().toStdString() + " " +
                                 std::to_string(c->NombreEntier()));
        });
        QObject::connect(&champ, &TCustomEditEntier::OnCorrige, [this](TCustomEditEntier* c) {
            evenements.push_back("corrige " + c->text().toStdString());
        });
    }
};

// A field that holds `depart`, without any event recorded yet.
std::unique_ptr<TCustomEditEntier> champQuiContient(Genre g, int depart) {
    // depart must be a number the kind accepts, or the field would start from another one: 0 in a
    // StrictPositif becomes 1.
    auto champ = creer(g);
    champ->setText(QString::number(depart));
    return champ;
}

// Sending the event directly needs no visible or active window, and sendEvent returns only once
// the field has handled it, so callers can check the result at once.
void perdreLeFocus(QWidget& champ) {
    QFocusEvent sortie(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(&champ, &sortie);
}

using Evenements = std::vector<std::string>;
} // namespace

TEST(EditEntier, ValeursDeDepartDesTroisGenres) {
    struct Cas {
        Genre genre;
        int nombre;
        // Minimum() is compared even where SansMinimum() is true; it is then expected to be 0.
        bool sansMinimum;
        int minimum;
    };
    const Cas cas[] = {
        {Genre::N, 0, true, 0},
        {Genre::Positif, 0, false, 0},
        {Genre::StrictPositif, 1, false, 1},
    };
    for (const Cas& c : cas) {
        auto champ = creer(c.genre);
        EXPECT_EQ(champ->NombreEntier(), c.nombre);
        EXPECT_EQ(champ->text(), QString::number(c.nombre));
        EXPECT_EQ(champ->NparDefaut(), 1);
        EXPECT_EQ(champ->SansMinimum(), c.sansMinimum);
        EXPECT_EQ(champ->Minimum(), c.minimum);
        EXPECT_TRUE(champ->SansMaximum());
    }
}

// One row per written text: what the field shows afterwards, its value, and its events.
TEST(EditEntier, TexteEcritValeurEtOrdreDesEvenements) {
    struct Cas {
        const char* nom;
        Genre genre;
        // A refused text brings this value back: "12a" written over 12 shows 12 again.
        int depart;
        const char* texte;
        // The text and the value can differ while an entry is incomplete: after "" or "-" the
        // field shows just that but still holds 12.
        const char* texteFinal;
        int nombreFinal;
        // A text taken as written gives one agir. A text turned into another number gives agir,
        // corrige, agir, as "-5" over 2 does in a Positif. A refused text gives agir, corrige with
        // the old value. An incomplete or unchanged text gives nothing.
        Evenements evenements;
    };
    // The limits are those of a 32-bit int. 2147483648 is one too many and is refused. -2147483648
    // fits, but its opposite does not, so the positive kinds go back to 12 instead of dropping the
    // sign as they do for "-3".
    const Cas cas[] = {
        {"entier valide", Genre::Positif, 2, "5", "5", 5, {"agir 5 5"}},
        {"signe retire", Genre::Positif, 2, "-5", "5", 5, {"agir 5 5", "corrige 5", "agir 5 5"}},
        {"zero devient un",
         Genre::StrictPositif,
         4,
         "0",
         "1",
         1,
         {"agir 1 1", "corrige 1", "agir 1 1"}},
        {"negatif strict",
         Genre::StrictPositif,
         4,
         "-3",
         "3",
         3,
         {"agir 3 3", "corrige 3", "agir 3 3"}},
        {"negatif accepte", Genre::N, 0, "-5", "-5", -5, {"agir -5 -5"}},
        {"plus en tete", Genre::N, 0, "+5", "5", 5, {"agir 5 5", "corrige 5", "agir 5 5"}},
        {"zeros en tete", Genre::Positif, 2, "007", "7", 7, {"agir 7 7", "corrige 7", "agir 7 7"}},
        {"lettre apres", Genre::N, 12, "12a", "12", 12, {"agir 12 12", "corrige 12"}},
        {"blanc devant", Genre::N, 12, " 5", "12", 12, {"agir 12 12", "corrige 12"}},
        {"hexadecimal", Genre::N, 12, "$1F", "12", 12, {"agir 12 12", "corrige 12"}},
        {"texte efface", Genre::N, 12, "", "", 12, {}},
        {"moins seul", Genre::N, 12, "-", "-", 12, {}},
        {"moins seul positif", Genre::Positif, 12, "-", "-", 12, {}},
        {"au-dela de 32 bits", Genre::N, 12, "2147483648", "12", 12, {"agir 12 12", "corrige 12"}},
        {"tres long",
         Genre::Positif,
         12,
         "99999999999999999999",
         "12",
         12,
         {"agir 12 12", "corrige 12"}},
        {"plus grand entier",
         Genre::N,
         12,
         "2147483647",
         "2147483647",
         INT_MAX,
         {"agir 2147483647 2147483647"}},
        {"plus petit entier, signe quelconque",
         Genre::N,
         12,
         "-2147483648",
         "-2147483648",
         INT_MIN,
         {"agir -2147483648 -2147483648"}},
        {"plus petit entier, positif",
         Genre::Positif,
         12,
         "-2147483648",
         "12",
         12,
         {"agir 12 12", "corrige 12"}},
        {"plus petit entier, strict",
         Genre::StrictPositif,
         12,
         "-2147483648",
         "12",
         12,
         {"agir 12 12", "corrige 12"}},
        {"meme texte", Genre::N, 12, "12", "12", 12, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        auto champ = champQuiContient(c.genre, c.depart);
        Journal journal(*champ);
        champ->setText(QString::fromLatin1(c.texte));
        EXPECT_EQ(champ->text(), QString::fromLatin1(c.texteFinal));
        EXPECT_EQ(champ->NombreEntier(), c.nombreFinal);
        EXPECT_EQ(journal.evenements, c.evenements);
    }
}

TEST(EditEntier, FrappeAuClavier) {
    // Typing "-5" over a selected "2": the lone "-" waits, the digit completes the number.
    auto positif = champQuiContient(Genre::Positif, 2);
    Journal journal(*positif);
    positif->selectAll();
    QTest::keyClicks(positif.get(), QStringLiteral("-5"));
    EXPECT_EQ(positif->text(), QStringLiteral("5"));
    // These are the same three events as when "-5" is written in one go, so the lone "-" added
    // none.
    EXPECT_EQ(journal.evenements, (Evenements{"agir 5 5", "corrige 5", "agir 5 5"}));

    // A letter typed after 12 is refused at once.
    auto champ = champQuiContient(Genre::N, 12);
    Journal journal12(*champ);
    // Puts the cursor after the 2 without selecting anything, so the letter is added to the number
    // instead of replacing it.
    champ->end(false);
    QTest::keyClicks(champ.get(), QStringLiteral("x"));
    EXPECT_EQ(champ->text(), QStringLiteral("12"));
    EXPECT_EQ(journal12.evenements, (Evenements{"agir 12 12", "corrige 12"}));
}

TEST(EditEntier, PerteDuFocusRemetLaValeur) {
    struct Cas {
        const char* texte;
        Evenements evenements;
    };
    // Putting the value back over an incomplete text gives one agir and no corrige. A field that
    // already shows its value gives no event.
    const Cas cas[] = {
        {"", {"agir 12 12"}},
        {"-", {"agir 12 12"}},
        {"12", {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        auto champ = champQuiContient(Genre::N, 12);
        champ->setText(QString::fromLatin1(c.texte));
        // Connected after the text is written, so only the events of the focus loss are recorded.
        Journal journal(*champ);
        perdreLeFocus(*champ);
        EXPECT_EQ(champ->text(), QStringLiteral("12"));
        EXPECT_EQ(champ->NombreEntier(), 12);
        EXPECT_EQ(journal.evenements, c.evenements);
    }

    // Switching to another window is not leaving the field.
    auto champ = champQuiContient(Genre::N, 12);
    champ->clear();
    QFocusEvent autreFenetre(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(champ.get(), &autreFenetre);
    // The emptied text stays, so an entry can be resumed after the window switch.
    EXPECT_EQ(champ->text(), QString());
}

TEST(EditEntier, EcritureDuNombreParLeProgramme) {
    auto positif = champQuiContient(Genre::Positif, 2);
    Journal journal(*positif);
    positif->setNombreEntier(-4);
    EXPECT_EQ(positif->NombreEntier(), 4);
    EXPECT_EQ(positif->text(), QStringLiteral("4"));
    // Setting the number gives two events, where writing a negative text such as "-5" gives a
    // third, closing agir.
    EXPECT_EQ(journal.evenements, (Evenements{"agir 4 4", "corrige 4"}));

    journal.evenements.clear();
    // The opposite of INT_MIN does not fit in an int. Here the call changes nothing and stays
    // silent, unlike the same number written as text, which gives agir and corrige.
    positif->setNombreEntier(INT_MIN);
    EXPECT_EQ(positif->NombreEntier(), 4);
    EXPECT_EQ(positif->text(), QStringLiteral("4"));
    EXPECT_TRUE(journal.evenements.empty());

    journal.evenements.clear();
    // Setting the number already held gives no event.
    positif->setNombreEntier(4);
    EXPECT_TRUE(journal.evenements.empty());
}
