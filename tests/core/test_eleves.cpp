/*
 * Exercises the pupil list and its text file, the access choices stored beside it, and the 8-bit
 * text encoding. A typical test loads bytes into a ListeEleves, changes pupils, saves, then
 * compares exact bytes or loads them into a fresh list. Entry 0 of tableEleves is the unnamed one,
 * so pupils start at index 1. The table stays sorted, so an index taken before a change may mean
 * another pupil afterwards, and the Resultat of an add or rename gives the new one. A save also
 * depends on marks the load left, for an unreadable file or skipped lines, so one list object goes
 * through both.
 */
#include "core/commun/entier_decimal.h"
#include "core/commun/texte_8bits.h"
#include "core/fichiers/acces_eleves.h"
#include "core/fichiers/liste_eleves.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <optional>

namespace {
// A file that cannot be opened gives an empty array, the same as an empty file, so a test on
// absence has to use QFileInfo::exists instead.
QByteArray lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// ASSERT_TRUE needs a void function and leaves only this helper: after a failed open the calling
// test still runs on. The QFile destructor closes the file, so its bytes can be read back as soon
// as the call returns.
void ecrire(const QString& chemin, const QByteArray& octets) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

// Starts at 1 to pass over the unnamed entry 0; the order is the one of the table, so a comparison
// with the result also checks the sorting.
QStringList noms(const ListeEleves& liste) {
    QStringList n;
    for (size_t i = 1; i < liste.tableEleves.size(); ++i)
        n << liste.tableEleves[i].nom;
    return n;
}

// For contents expected to load without a refused line. The check is an EXPECT because ASSERT
// macros cannot be used in a function that returns a value, so the list comes back even when the
// load failed.
ListeEleves chargee(const QByteArray& contenu) {
    ListeEleves liste;
    const Resultat r = ChargerElevesDepuis(liste, contenu, QStringLiteral("listeEleves.lel"));
    EXPECT_TRUE(r.ok) << r.message.toStdString();
    return liste;
}
} // namespace

TEST(ListeEleves, SansFichierUnAjoutDonneLaLigneExacte) {
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("Parameters/listeEleves.lel"));
    ListeEleves liste;
    // Neither the file nor its Parameters folder exists yet: a missing file is a successful load
    // of no pupils, and the save below has to create the folder too.
    EXPECT_TRUE(ChargerEleves(liste, fichier).ok);
    EXPECT_EQ(liste.nombre(), 0);
    ASSERT_TRUE(AjouterEleve(liste, QStringLiteral("Paul")).ok);
    EXPECT_EQ(liste.tableEleves.size(), 2u);
    ASSERT_TRUE(EnregistrerEleves(liste, fichier).ok);
    // Eleven fields: the name, four picture paths, three integers, three reals. The empty paths
    // keep their TABs so that the numbers stay in their columns. The 2 is the modeDeplacement
    // given to a pupil who is added.
    EXPECT_EQ(lire(fichier), QByteArray("Paul\t\t\t\t\t0\t0\t2\t0\t0\t0\r\n"));
}

TEST(ListeEleves, LesNomsSontTriesSansTenirCompteDeLaCasse) {
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("listeEleves.lel"));
    // The order is chosen to tell the two sorts apart: by character code "anne" would come last,
    // since small letters follow capitals.
    ecrire(fichier, EncoderTexte8Bits(QStringLiteral("Zoé\r\nanne\r\nBruno\r\n")));
    ListeEleves liste;
    ASSERT_TRUE(ChargerEleves(liste, fichier).ok);
    EXPECT_EQ(noms(liste), (QStringList{QStringLiteral("anne"), QStringLiteral("Bruno"),
                                        QStringLiteral("Zoé")}));
    ASSERT_TRUE(EnregistrerEleves(liste, fichier).ok);
    // A line with only a name loads its numbers as 0, modeDeplacement included, while a pupil made
    // by AjouterEleve gets 2. The é goes back as the single byte E9.
    EXPECT_EQ(lire(fichier), QByteArray("anne\t\t\t\t\t0\t0\t0\t0\t0\t0\r\n"
                                        "Bruno\t\t\t\t\t0\t0\t0\t0\t0\t0\r\n"
                                        "Zo\xe9\t\t\t\t\t0\t0\t0\t0\t0\t0\r\n"));
}

TEST(ListeEleves, AjoutsRefusesOuAcceptesSelonLaComparaisonDesNoms) {
    struct Cas {
        const char* existant;
        const char* ajout;
        bool accepte;
    };
    const Cas cas[] = {
        {"Paul", "paul", false},                           // ASCII letters compare without case
        {"Paul", "PAUL", false}, {"élise", "Élise", true}, // accented letters compare as they stand
        {"Paul", "", false},                               // the unnamed entry holds the empty name
        {"Paul", "Paula", true},
    };
    // Each case starts from a list of one pupil, so the count is 2 after an accepted name and
    // still 1 after a refused one. The index in the result is used only on success.
    for (const Cas& c : cas) {
        ListeEleves liste = chargee(QByteArray(c.existant) + "\r\n");
        const Resultat r = AjouterEleve(liste, QString::fromUtf8(c.ajout));
        EXPECT_EQ(r.ok, c.accepte) << c.ajout;
        EXPECT_EQ(liste.nombre(), c.accepte ? 2 : 1) << c.ajout;
        if (!c.accepte)
            EXPECT_EQ(r.message, QStringLiteral("Ce nom existe déjà, il n'est pas ajouté"));
        else
            EXPECT_EQ(liste.tableEleves[static_cast<size_t>(r.index)].nom,
                      QString::fromUtf8(c.ajout));
    }
}

TEST(ListeEleves, UnNouvelEleveEstPlaceDansLOrdreEtSonIndexEstRendu) {
    ListeEleves liste = chargee("Bruno\r\nZoe\r\n");
    const Resultat r = AjouterEleve(liste, QStringLiteral("marc"));
    ASSERT_TRUE(r.ok);
    // "marc" sorts between "Bruno" and "Zoe", so it takes place 2 and "Zoe" moves to 3. An index
    // held from before the call would now point at the wrong pupil.
    EXPECT_EQ(r.index, 2);
    EXPECT_EQ(liste.tableEleves[2].modeDeplacement, 2);
    // The search compares as the duplicate check does, without regard to ASCII case.
    EXPECT_EQ(ChercherEleve(liste, QStringLiteral("MARC")), 2);
}

TEST(ListeEleves, RealLuAvecLePointQuelQueSoitLeReglageRegional) {
    const QLocale avant;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // Copied into a std::string because the buffer setlocale returns may be overwritten by the
    // next call. Where the system has no fr_FR.UTF-8 the call below changes nothing, and only the
    // Qt default locale is put to the test.
    const std::string numeric = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");

    ListeEleves liste = chargee("Ana\t\t\t\t\t0\t0\t1\t0.25\t-1.5E-7\t1E20\r\n");
    ASSERT_EQ(liste.nombre(), 1);
    EXPECT_EQ(liste.tableEleves[1].reel1, 0.25);
    EXPECT_EQ(liste.tableEleves[1].reel2, -1.5e-7);
    EXPECT_EQ(liste.tableEleves[1].reel3, 1e20);
    // Writing has to use the point as well: with a comma the line would be refused at the next
    // load, as "0,25" is.
    EXPECT_EQ(LigneEleve(liste.tableEleves[1]),
              QStringLiteral("Ana\t\t\t\t\t0\t0\t1\t0.25\t-1.5E-7\t1E20"));

    // Both locales belong to the whole process; left in French they would reach the tests that run
    // afterwards.
    std::setlocale(LC_NUMERIC, numeric.c_str());
    QLocale::setDefault(avant);
}

TEST(ListeEleves, ReelEnFormatGeneral) {
    // Fifteen significant digits at most: 1/3 stops after fifteen 3s and 123456789012345678 is
    // rounded to 1.23456789012346E17. The exponent has no plus sign and no leading zero, and
    // 100000 stays in plain form.
    const std::pair<double, const char*> cas[] = {
        {0.0, "0"},
        {0.25, "0.25"},
        {-2.5, "-2.5"},
        {1.0 / 3.0, "0.333333333333333"},
        {1e20, "1E20"},
        {1.5e-7, "1.5E-7"},
        {123456789012345678.0, "1.23456789012346E17"},
        {100000.0, "100000"},
    };
    for (const auto& [valeur, texte] : cas)
        EXPECT_EQ(TexteReel(valeur), QString::fromLatin1(texte)) << texte;
}

TEST(ListeEleves, ChampsLusSelonLeurPresence) {
    // The line ends are mixed on purpose: CR LF, LF alone, and a CR alone that ends an empty line
    // between C and D. That makes five pupils. "A" has two fields too many, "C" and "D" have the
    // name only.
    ListeEleves liste =
        chargee("A\tb1.bmp\tb2.bmp\tb3.bmp\tf.jpg\t1\t2\t1\t0\t0\t0\textra\tplus\r\n"
                "B\t\t\t\t\t0\t0\t2   \t \t\r\n"
                "C\n"
                "\r"
                "D\r\n");
    ASSERT_EQ(liste.nombre(), 5);
    // The blank line is a pupil with an empty name; it sorts first.
    EXPECT_EQ(noms(liste), (QStringList{QString(), QStringLiteral("A"), QStringLiteral("B"),
                                        QStringLiteral("C"), QStringLiteral("D")}));
    // The empty name takes index 1, which puts A at 2 and B at 3.
    const TEleve& a = liste.tableEleves[2];
    EXPECT_EQ(a.imageArrierePlan, QStringLiteral("b1.bmp"));
    EXPECT_EQ(a.imageFond, QStringLiteral("f.jpg"));
    EXPECT_EQ(a.controleLogiciel, 1);
    EXPECT_EQ(a.typeTravail, 2);
    EXPECT_EQ(a.modeDeplacement, 1);
    EXPECT_EQ(liste.tableEleves[3].modeDeplacement, 2); // trailing blanks dropped, no error
    // lignesEleves has no row for the unnamed entry 0, so row 1 is the pupil at index 2 of the
    // table. The rebuilt row has eleven fields: "extra" and "plus" are not kept.
    RemplirLignes(liste);
    EXPECT_EQ(liste.lignesEleves.at(1),
              QStringLiteral("A\tb1.bmp\tb2.bmp\tb3.bmp\tf.jpg\t1\t2\t1\t0\t0\t0"));
}

TEST(ListeEleves, LigneIncorrecteIgnoreeLesSuivantesChargeesRienPerdu) {
    struct Cas {
        QByteArray ligne;
        QString conversion;
    };
    // An empty integer with other fields after it is an error, whereas fields missing at the end
    // of a line are accepted. The third value does not fit an int and is refused rather than
    // wrapped, and a real needs the point, not the comma.
    const Cas cas[] = {
        {"Bob\t\t\t\t\t\t0\t2", QStringLiteral("'' n'est pas une valeur entière correcte")},
        {"Bob\t\t\t\t\tx\t0\t2", QStringLiteral("'x' n'est pas une valeur entière correcte")},
        {"Bob\t\t\t\t\t0\t0\t99999999999",
         QStringLiteral("'99999999999' n'est pas une valeur entière correcte")},
        {"Bob\t\t\t\t\t0\t0\t2\t0,25",
         QStringLiteral("'0,25' n'est pas une valeur en virgule flottante correcte")},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne.toStdString());
        QTemporaryDir dossier;
        const QString fichier = dossier.filePath(QStringLiteral("listeEleves.lel"));
        // The bad line stands between two good ones, and Zed has a picture and a mode of its own,
        // so a slip of one line or one field would show.
        const QByteArray original = "Ana\r\n" + c.ligne + "\r\nZed\tz.bmp\t\t\t\t0\t0\t1\r\n";
        ecrire(fichier, original);
        ListeEleves liste;
        const Resultat r = ChargerEleves(liste, fichier);
        EXPECT_FALSE(r.ok);
        // One message: the file, the line, the value, and where the file as it was is kept.
        EXPECT_EQ(r.message, QStringLiteral("Fichier des élèves ") + fichier +
                                 QStringLiteral(", ligne 2 : ") + c.conversion +
                                 QStringLiteral(".\nCette ligne est ignorée. Les autres élèves "
                                                "sont chargés. Le fichier tel qu'il était sera "
                                                "gardé sous le nom listeEleves.lel.bak à la fin "
                                                "de la session."));
        EXPECT_EQ(r.ligne, 2);
        // The bad line is left out whole; the line after it loads with its settings.
        EXPECT_EQ(noms(liste), (QStringList{QStringLiteral("Ana"), QStringLiteral("Zed")}));
        EXPECT_EQ(liste.tableEleves[2].imageArrierePlan, QStringLiteral("z.bmp"));
        EXPECT_EQ(liste.tableEleves[2].modeDeplacement, 1);
        // The save drops Bob from the file for good, so the bytes as they were read go to the .bak
        // file, which is then the only place where that line remains.
        ASSERT_TRUE(EnregistrerEleves(liste, fichier).ok);
        EXPECT_EQ(lire(fichier + QStringLiteral(".bak")), original);
        EXPECT_EQ(lire(fichier), QByteArray("Ana\t\t\t\t\t0\t0\t0\t0\t0\t0\r\n"
                                            "Zed\tz.bmp\t\t\t\t0\t0\t1\t0\t0\t0\r\n"));
    }
}

TEST(ListeEleves, PlusieursLignesIncorrectesDansUnSeulMessage) {
    QByteArray contenu = "Ana\r\n";
    // The bad lines are 2 to 13, with the values x0 to x11.
    for (int i = 0; i < 12; ++i)
        contenu += "Bad" + QByteArray::number(i) + "\t\t\t\t\tx" + QByteArray::number(i) + "\r\n";
    contenu += "Zed\r\n";
    ListeEleves liste;
    const Resultat r = ChargerElevesDepuis(liste, contenu, QStringLiteral("/p/listeEleves.lel"));
    EXPECT_FALSE(r.ok);
    // With several bad lines the result gives the first of them.
    EXPECT_EQ(r.ligne, 2);
    EXPECT_EQ(noms(liste), (QStringList{QStringLiteral("Ana"), QStringLiteral("Zed")}));
    const QString& m = r.message;
    EXPECT_TRUE(m.startsWith(
        QStringLiteral("Fichier des élèves /p/listeEleves.lel : 12 lignes sont ignorées.\n")))
        << m.toStdString();
    EXPECT_TRUE(m.contains(QStringLiteral("ligne 2 : 'x0' n'est pas une valeur entière correcte")));
    EXPECT_TRUE(m.contains(QStringLiteral("ligne 11 : 'x9' n'est")));
    EXPECT_FALSE(m.contains(QStringLiteral("ligne 12 :")));
    EXPECT_TRUE(m.contains(QStringLiteral("(et 2 autres lignes)")));
    EXPECT_TRUE(
        m.endsWith(QStringLiteral("sous le nom listeEleves.lel.bak à la fin de la session.")));
    // The load only marks the list and keeps the raw bytes.
    EXPECT_TRUE(liste.lignesIgnorees);
    EXPECT_EQ(liste.contenuLu, contenu);
}

TEST(ListeEleves, RechargerNeMelangePasLesEleves) {
    // A second load over a table already filled: a line left out does not shift the fields
    // that the next lines do not reach onto other pupils.
    ListeEleves liste = chargee("A\ta.bmp\r\nB\tb.bmp\r\nC\tc.bmp\r\n");
    // The new lines for A and C stop at the name, so their pictures remain from the first load.
    // The refused B must not make C take over b.bmp, which it would if C were moved to place 2
    // before the earlier fields were matched to it.
    const Resultat r =
        ChargerElevesDepuis(liste, "A\r\nB\t\t\t\t\tx\r\nC\r\n", QStringLiteral("listeEleves.lel"));
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(noms(liste), (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    EXPECT_EQ(liste.tableEleves[1].imageArrierePlan, QStringLiteral("a.bmp"));
    EXPECT_EQ(liste.tableEleves[2].imageArrierePlan, QStringLiteral("c.bmp"));
}

TEST(ListeEleves, EntierLuEnDecimalAvecDesBlancsAutour) {
    // The input mode of "Bob", read from a field that other fields follow.
    struct Cas {
        // A QByteArray and not a C string, since one case holds a NUL.
        QByteArray champ;
        std::optional<int> valeur; // none: the load stops on it
    };
    // INT_MAX and INT_MIN are accepted and one above INT_MAX is refused. The case with a NUL gives
    // its length, as a literal alone would stop at that byte. "\xc2\xa0" is kept apart from "7"
    // because a hexadecimal escape takes in all the hexadecimal digits that follow it.
    const Cas cas[] = {
        {"7", 7},
        {"+7", 7},
        {"-7", -7},
        {"007", 7},
        {" 7", 7},
        {"7  ", 7},
        {"\v7\f", 7}, // blanks of a hand-edited file
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {QByteArray("7\0x", 3), 7}, // a NUL ends the field
        {"2147483648", std::nullopt},
        {"7 7", std::nullopt},
        {"0x7", std::nullopt},
        {"7.0", std::nullopt},
        {"+-7", std::nullopt},
        {"-", std::nullopt},
        {"\xc2\xa0"
         "7",
         std::nullopt},             // a no-break space is not a blank here
        {"\xd9\xa3", std::nullopt}, // nor an Arabic-Indic digit a digit
    };
    for (const Cas& c : cas) {
        // Shown in hexadecimal because several fields hold control or non-ASCII bytes that would
        // not print.
        SCOPED_TRACE(c.champ.toHex(' ').toStdString());
        ListeEleves liste;
        // The field is the eighth, with three reals behind it, so its blanks are not the end of
        // the line and the integer reader itself has to deal with them.
        const Resultat r =
            ChargerElevesDepuis(liste, "Bob\t\t\t\t\t0\t0\t" + c.champ + "\t0\t0\t0\r\n",
                                QStringLiteral("listeEleves.lel"));
        ASSERT_EQ(r.ok, c.valeur.has_value()) << r.message.toStdString();
        if (c.valeur) {
            EXPECT_EQ(liste.tableEleves.at(1).modeDeplacement, *c.valeur);
        } else {
            // The message quotes the field as decoded text with its blanks and signs, so the
            // expected wording is built from the same decoded bytes.
            EXPECT_TRUE(r.message.contains(MessageEntierIncorrect(DecoderTexte8Bits(c.champ))))
                << r.message.toStdString();
            EXPECT_EQ(r.ligne, 1);
        }
    }
}

TEST(ListeEleves, ContenuBinaireOuLigneTresLongueSeChargeSansIncident) {
    QByteArray binaire;
    // 37 is odd, so each run of 256 steps gives every byte value once. The content therefore holds
    // TABs, line ends and NULs as well as bytes above 7F, sixteen times over.
    for (int i = 0; i < 4096; ++i)
        binaire.append(static_cast<char>((i * 37) & 0xFF));
    ListeEleves liste;
    // may leave out lines with a bad number; must not crash
    (void)ChargerElevesDepuis(liste, binaire, QStringLiteral("listeEleves.lel"));
    // Entry 0 has to be there whatever the content was, as the other operations count on it.
    EXPECT_GE(liste.tableEleves.size(), 1u);

    ListeEleves longue = chargee(QByteArray(2'000'000, 'n') + "\t\t\t\t\t0\t0\t2\r\n");
    ASSERT_EQ(longue.nombre(), 1);
    EXPECT_EQ(longue.tableEleves[1].nom.size(), 2'000'000);
}

TEST(ListeEleves, TabulationOuFinDeLigneDansUnNomNeCasseNiLaLigneNiLaListe) {
    // Names typed or pasted with a TAB or a line break, a picture path holding one.
    ListeEleves liste;
    // "Pa" sorts before "Zo", so this pupil is entry 1 in the lines below and the other is entry
    // 2.
    ASSERT_TRUE(AjouterEleve(liste, QStringLiteral("Pa\tul")).ok);
    ASSERT_TRUE(AjouterEleve(liste, QStringLiteral("Zo\r\ne")).ok);
    liste.tableEleves[1].imageFond = QStringLiteral("/images/ciel\n2.jpg");
    liste.tableEleves[1].modeDeplacement = 1;
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("listeEleves.lel"));
    ASSERT_TRUE(EnregistrerEleves(liste, fichier).ok);
    // Each TAB, CR or LF becomes one blank, hence two blanks in "Zo  e". Written as it stands, a
    // TAB would push the later fields one column on, and a line break would cut the pupil into two
    // lines.
    EXPECT_EQ(lire(fichier), QByteArray("Pa ul\t\t\t\t/images/ciel 2.jpg\t0\t0\t1\t0\t0\t0\r\n"
                                        "Zo  e\t\t\t\t\t0\t0\t2\t0\t0\t0\r\n"));
    ListeEleves relue;
    ASSERT_TRUE(ChargerEleves(relue, fichier).ok);
    ASSERT_EQ(relue.nombre(), 2);
    // The mode is read from the eighth column, so finding 1 here shows that neither the name nor
    // the picture path has moved the fields.
    EXPECT_EQ(relue.tableEleves[1].modeDeplacement, 1);
    EXPECT_EQ(relue.tableEleves[2].nom, QStringLiteral("Zo  e"));
}

TEST(ListeEleves, LesHomonymesGardentChacunLeursReglages) {
    ListeEleves liste = chargee("Anne\tun.bmp\t\t\t\t0\t0\t0\r\n"
                                "Bruno\r\n"
                                "anne\tdeux.bmp\t\t\t\t0\t0\t1\r\n");
    // Loading accepts names that adding would refuse as duplicates. Pupils whose names compare
    // equal stay in file order, so "Anne" is 1, "anne" is 2 and "Bruno" is 3.
    ASSERT_EQ(liste.nombre(), 3);
    EXPECT_EQ(liste.tableEleves[1].imageArrierePlan, QStringLiteral("un.bmp"));
    EXPECT_EQ(liste.tableEleves[2].imageArrierePlan, QStringLiteral("deux.bmp"));

    // Renaming onto a name another pupil bears is refused.
    const Resultat r = RenommerEleve(liste, 3, QStringLiteral("ANNE"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, QStringLiteral("Ce nom existe déjà, le nom n'est pas remplacé"));
    EXPECT_EQ(liste.tableEleves[3].nom, QStringLiteral("Bruno"));

    // Removing the second "anne" leaves the first one and its settings.
    ASSERT_TRUE(RetirerEleve(liste, 2).ok);
    EXPECT_EQ(noms(liste), (QStringList{QStringLiteral("Anne"), QStringLiteral("Bruno")}));
    EXPECT_EQ(liste.tableEleves[1].imageArrierePlan, QStringLiteral("un.bmp"));
    // Two pupils remain, so index 3 is past the end. Index 0 is refused as well, since the unnamed
    // entry must never leave the table.
    EXPECT_FALSE(RetirerEleve(liste, 3).ok);
    EXPECT_EQ(RetirerEleve(liste, 0).message,
              QStringLiteral("Impossible de supprimer ce nom, il n'est pas dans le tableau"));
}

TEST(ListeEleves, UnEleveRetireSeRemetALaMemePlace) {
    // Two pupils of one name: the one put back must be the one taken out, at its own place.
    ListeEleves liste = chargee("Anne\tun.bmp\t\t\t\t0\t0\t0\r\n"
                                "anne\tdeux.bmp\t\t\t\t0\t0\t1\r\n"
                                "Bruno\r\n");
    const QStringList avant = liste.lignesEleves;
    // A copy, not a reference: after the removal, place 2 of the table holds Bruno.
    const TEleve retire = liste.tableEleves[2];
    ASSERT_TRUE(RetirerEleve(liste, 2).ok);
    // The place has to be given by the caller. The names "Anne" and "anne" compare equal, so
    // sorting by name alone could not tell which of the two came first.
    const Resultat r = RemettreEleve(liste, 2, retire);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.index, 2);
    EXPECT_EQ(liste.lignesEleves, avant);
    EXPECT_EQ(liste.tableEleves[2], retire);

    // Only 1..N + 1 exist; the unnamed entry 0 is never replaced.
    for (const int index : {0, 5, -1})
        EXPECT_FALSE(RemettreEleve(liste, index, retire).ok) << index;
    EXPECT_EQ(liste.nombre(), 3);
    // An empty list takes its first pupil.
    ListeEleves vide;
    // With no pupil in the list N is 0, and 1 is the one index allowed.
    ASSERT_TRUE(RemettreEleve(vide, 1, retire).ok);
    EXPECT_EQ(vide.nombre(), 1);
}

TEST(ListeEleves, RenommerReclasseEtSuitLEleve) {
    ListeEleves liste = chargee("Ana\r\nBob\tb.bmp\r\nCyd\r\n");
    const Resultat r = RenommerEleve(liste, 2, QStringLiteral("zack"));
    ASSERT_TRUE(r.ok);
    // "zack" now sorts after "Cyd", so the pupil moves from 2 to 3. The caller must go on with the
    // returned index, as 2 is now Cyd.
    EXPECT_EQ(r.index, 3);
    EXPECT_EQ(liste.tableEleves[3].imageArrierePlan, QStringLiteral("b.bmp"));
    // Its own name with other capitals is accepted.
    EXPECT_TRUE(RenommerEleve(liste, 3, QStringLiteral("Zack")).ok);
    EXPECT_EQ(liste.tableEleves[3].nom, QStringLiteral("Zack"));
}

// An empty or blank-only name would make an invisible pupil: refused, the name kept.
TEST(ListeEleves, RenommerAvecUnNomVideEstRefuse) {
    ListeEleves liste = chargee("Ana\r\nBob\tb.bmp\r\n");
    // The third case mixes TABs and blanks: the name is judged after its blanks are taken off, not
    // only by its length.
    for (const char* nom : {"", " ", "\t  \t"}) {
        SCOPED_TRACE(nom);
        const Resultat r = RenommerEleve(liste, 2, QString::fromLatin1(nom));
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, MessageNomVide());
        EXPECT_EQ(noms(liste), (QStringList{QStringLiteral("Ana"), QStringLiteral("Bob")}));
        EXPECT_EQ(liste.tableEleves[2].imageArrierePlan, QStringLiteral("b.bmp"));
    }
    EXPECT_EQ(MessageNomVide(),
              QStringLiteral("Le nouveau nom est vide, le nom n'est pas remplacé"));
}

TEST(ListeEleves, LesBlancsAutourDUnNomSontRetiresAvantToutCompare) {
    ListeEleves liste = chargee("Paul\r\nZoe\r\n");
    // The last case differs in both blanks and case, so the two rules have to work together.
    for (const char* nom : {" Paul", "Paul ", "\tPAUL  "}) {
        const Resultat r = AjouterEleve(liste, QString::fromLatin1(nom));
        EXPECT_FALSE(r.ok) << nom;
        EXPECT_EQ(r.message, QStringLiteral("Ce nom existe déjà, il n'est pas ajouté"));
    }
    // Without its blanks this is the empty name, which the unnamed entry 0 already bears, so it is
    // refused as a duplicate.
    EXPECT_FALSE(AjouterEleve(liste, QStringLiteral("   ")).ok); // the empty name
    EXPECT_EQ(liste.nombre(), 2);

    const Resultat ajout = AjouterEleve(liste, QStringLiteral("  Anne "));
    ASSERT_TRUE(ajout.ok);
    EXPECT_EQ(liste.tableEleves[static_cast<size_t>(ajout.index)].nom, QStringLiteral("Anne"));
    EXPECT_EQ(noms(liste).first(), QStringLiteral("Anne")); // sorted by the name without blanks

    // The list is now Anne, Paul, Zoe, and index 3 is Zoe. Without its blanks " paul " is the name
    // of another pupil, so the rename is refused and Zoe is still at 3 for the next call.
    EXPECT_FALSE(RenommerEleve(liste, 3, QStringLiteral(" paul ")).ok);
    const Resultat r = RenommerEleve(liste, 3, QStringLiteral(" Yves\t"));
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(liste.tableEleves[static_cast<size_t>(r.index)].nom, QStringLiteral("Yves"));
}

TEST(ListeEleves, RenommerSansEleveChoisiEstRefuse) {
    ListeEleves liste = chargee("Paul\r\n");
    // Index 0 stands for no pupil chosen. If the rename went through, entry 0 would bear "Marie"
    // and the later add would be refused as a duplicate.
    const Resultat r = RenommerEleve(liste, 0, QStringLiteral("Marie"));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, MessageChoisirEleve());
    EXPECT_EQ(liste.tableEleves[0].nom, QString());
    // The name stays free for a pupil.
    EXPECT_TRUE(AjouterEleve(liste, QStringLiteral("Marie")).ok);
}

TEST(ListeEleves, EcritureImpossibleSignaleeEtFichierIntact) {
    QTemporaryDir dossier;
    // A file stands where the folder should be: nothing can be created under it.
    const QString bloque = dossier.filePath(QStringLiteral("Parameters"));
    ecrire(bloque, "x");
    const QString fichier = bloque + QStringLiteral("/listeEleves.lel");
    ListeEleves liste = chargee("Ana\r\n");
    const Resultat r = EnregistrerEleves(liste, fichier);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, QStringLiteral("Impossible de créer le fichier ") + fichier);
    // The failed save must not clear what stands in its way: the blocking file keeps its one byte.
    EXPECT_EQ(lire(bloque), QByteArray("x"));
}

TEST(ListeEleves, FichierPresentMaisIllisibleJamaisRemplace) {
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("listeEleves.lel"));
    // Something that exists under the name but cannot be read as a file.
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("listeEleves.lel")));
    // The temporary QFile is closed at once and leaves an empty file. It makes the folder
    // non-empty, so finding it again after the save shows that nothing was emptied or replaced.
    ASSERT_TRUE(QFile(fichier + QStringLiteral("/garde")).open(QIODevice::WriteOnly));

    ListeEleves liste;
    const Resultat lu = ChargerEleves(liste, fichier);
    // Unlike a missing file, which loads as an empty list, something present that cannot be read
    // is a failure. The mark it leaves in the list is what later tells the two apart.
    EXPECT_FALSE(lu.ok);
    EXPECT_TRUE(lu.message.startsWith(QStringLiteral("Impossible de lire le fichier ") + fichier));
    EXPECT_TRUE(liste.fichierIllisible);
    // The run goes on with an empty list: entry 0, the unnamed pupil, is there to be used.
    ASSERT_EQ(liste.tableEleves.size(), 1u);
    EXPECT_EQ(liste.nombre(), 0);

    ASSERT_TRUE(AjouterEleve(liste, QStringLiteral("Ana")).ok);
    // The list holds one pupil and would otherwise be written as the whole file, in place of
    // contents that nobody has been able to read.
    const Resultat ecrit = EnregistrerEleves(liste, fichier);
    EXPECT_FALSE(ecrit.ok);
    EXPECT_TRUE(QFileInfo(fichier).isDir());
    EXPECT_TRUE(QFileInfo::exists(fichier + QStringLiteral("/garde")));
}

TEST(Texte8Bits, LectureEtEcriture) {
    struct Cas {
        QString texte;
        QByteArray octets;
    };
    // Windows-1252 is used when the text fits and its bytes cannot be mistaken for UTF-8. "Ã©"
    // would be C3 A9, which is also the UTF-8 form of é, so it is written as UTF-8 in four bytes.
    // "\x81" is split from "a" because the escape would take in the letter as a hexadecimal digit.
    const Cas cas[] = {
        {QStringLiteral("Zoé €"), QByteArray("Zo\xe9 \x80")},    // fits Windows-1252
        {QStringLiteral("Łukasz"), QByteArray("\xc5\x81ukasz")}, // needs UTF-8
        {QStringLiteral("Ã©"), QByteArray("\xc3\x83\xc2\xa9")},  // 1252 bytes would read as UTF-8
        {QStringLiteral("plain"), QByteArray("plain")},
        {QString(QChar(0x81)) + QStringLiteral("a"), QByteArray("\x81"
                                                                "a")}, // undefined byte kept
    };
    for (const Cas& c : cas) {
        // Both directions are checked against the same pair, so a text must come back unchanged
        // after a save and a load.
        EXPECT_EQ(EncoderTexte8Bits(c.texte), c.octets) << c.texte.toStdString();
        EXPECT_EQ(DecoderTexte8Bits(c.octets), c.texte) << c.texte.toStdString();
    }
}

namespace {
// Sets three choices and leaves the times and the radius at their defaults; a test that needs
// others changes them afterwards.
ReglagesAcces Acces(ModeAcces mode, int pas, bool verrouille) {
    ReglagesAcces r;
    r.mode = mode;
    r.pas = pas;
    r.ecranVerrouille = verrouille;
    return r;
}
} // namespace

TEST(AccesEleves, LesChoixSuiventChaqueEleveEtLeFichierDesElevesGardeSesOnzeChamps) {
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("listeEleves.lel"));
    const QByteArray lignes = "Anne\tun.bmp\t\t\t\t0\t0\t0\t0\t0\t0\r\n"
                              "anne\tdeux.bmp\t\t\t\t0\t0\t1\t0\t0\t0\r\n"
                              "Bruno\t\t\t\t\t0\t0\t2\t0\t0\t0\r\n"
                              "Chloé\t\t\t\t\t0\t0\t2\t0\t0\t0\r\n";
    ecrire(fichier, lignes);
    ListeEleves liste;
    ASSERT_TRUE(ChargerEleves(liste, fichier).ok);
    // The order is Anne, anne, Bruno, Chloé, the two equal names in file order; the indexes used
    // below rest on it.
    ASSERT_EQ(liste.nombre(), 4);
    // An older folder has no access file: every pupil has the defaults.
    for (size_t i = 1; i <= 4; ++i)
        EXPECT_EQ(liste.tableEleves[i].acces, ReglagesAcces{});
    // Pupils of one name each keep their own choices.
    liste.tableEleves[1].acces = Acces(ModeAcces::unContacteur, 50, true);
    liste.tableEleves[2].acces = Acces(ModeAcces::regard, 5, false);
    liste.tableEleves[2].acces.fixationMs = 2500;
    liste.tableEleves[2].acces.rayonPx = 35;
    // A rename carries the choices along (Chloé becomes Aline, first in the list).
    liste.tableEleves[4].acces = Acces(ModeAcces::defilementAutomatique, 20, false);
    liste.tableEleves[4].acces.intervalleMs = 800;
    // Aline moves to the front, so the order becomes Aline, Anne, anne, Bruno and each index after
    // her goes up by one. The choices have to move with their pupils.
    ASSERT_TRUE(RenommerEleve(liste, 4, QStringLiteral("Aline")).ok);
    ASSERT_TRUE(EnregistrerEleves(liste, fichier).ok);
    // The dwell radius between the dwell time and the lock, as the file's comment shows it.
    EXPECT_TRUE(lire(FichierAcces(fichier))
                    .contains("[anne]\r\nmode=4\r\npas=5\r\nintervalle=1500\r\nantirebond=0\r\n"
                              "maintien=0\r\nfixation=2500\r\nrayon=35\r\nverrouille=0\r\n"));
    // The pupil file holds the new line for Aline followed by the three untouched lines, cut from
    // the original just before Chloé. None of the access choices appear in it.
    EXPECT_EQ(lire(fichier), QByteArray("Aline\t\t\t\t\t0\t0\t2\t0\t0\t0\r\n") +
                                 lignes.left(lignes.indexOf("Chlo")));

    ListeEleves relue;
    ASSERT_TRUE(ChargerEleves(relue, fichier).ok);
    ASSERT_EQ(relue.nombre(), 4);
    for (size_t i = 1; i <= 4; ++i)
        EXPECT_EQ(relue.tableEleves[i].acces, liste.tableEleves[i].acces)
            << relue.tableEleves[i].nom.toStdString();

    // A removed pupil's choices leave the file with them; the others stay.
    ASSERT_TRUE(RetirerEleve(relue, 2).ok); // the first Anne
    ASSERT_TRUE(EnregistrerEleves(relue, fichier).ok);
    ListeEleves apres;
    ASSERT_TRUE(ChargerEleves(apres, fichier).ok);
    ASSERT_EQ(apres.nombre(), 3);
    // Index 2 is now the second "anne", who must still have her own choices. Had the section of
    // the removed Anne stayed in the file, the remaining pupil of that name could have received it
    // instead.
    EXPECT_EQ(apres.tableEleves[2].acces.mode, ModeAcces::regard);
    EXPECT_EQ(apres.tableEleves[2].acces.fixationMs, 2500);
    EXPECT_EQ(apres.tableEleves[2].acces.rayonPx, 35);
    EXPECT_EQ(apres.tableEleves[1].acces.intervalleMs, 800);
}

TEST(AccesEleves, SansChoixParticulierAucunFichierNEstCree) {
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("listeEleves.lel"));
    ListeEleves liste;
    ASSERT_TRUE(ChargerEleves(liste, fichier).ok);
    ASSERT_TRUE(AjouterEleve(liste, QStringLiteral("Paul")).ok);
    ASSERT_TRUE(EnregistrerEleves(liste, fichier).ok);
    // The access file is made only when some pupil differs from the defaults. Its path is that of
    // the pupil file with the extension changed to .acces.
    EXPECT_FALSE(QFileInfo::exists(FichierAcces(fichier)));
    EXPECT_EQ(FichierAcces(fichier), dossier.filePath(QStringLiteral("listeEleves.acces")));
    // Once it exists, going back to the defaults is written too.
    liste.tableEleves[1].acces.mode = ModeAcces::deuxContacteurs;
    ASSERT_TRUE(EnregistrerEleves(liste, fichier).ok);
    liste.tableEleves[1].acces = ReglagesAcces{};
    // All choices are at their defaults again, yet the file must be written: if the save were
    // skipped, the old section would bring deuxContacteurs back at the next load.
    ASSERT_TRUE(EnregistrerEleves(liste, fichier).ok);
    ListeEleves relue;
    ASSERT_TRUE(ChargerEleves(relue, fichier).ok);
    EXPECT_EQ(relue.tableEleves[1].acces, ReglagesAcces{});
}

TEST(AccesEleves, UnFichierRetoucheALaMainNeDonneQueDesChoixPermis) {
    ListeEleves base = chargee("Paul\r\nZoé\r\n");
    const struct {
        const char* cas;
        QByteArray contenu;
        ReglagesAcces attendu; // Paul's
    } cas[] = {
        {"valeurs hors bornes ramenées",
         "[Paul]\nmode=2\npas=7\nintervalle=99999\nmaintien=-4\n"
         "fixation=10\nrayon=5\nverrouille=3\n",
         [] {
             // Values out of range are brought to a permitted one, not dropped: 7 gives a step of
             // 5, 99999 ms gives 5000, -4 gives 0, 10 ms gives 500, a radius of 5 gives 10, and a
             // lock of 3 counts as true.
             ReglagesAcces r;
             r.mode = ModeAcces::deuxContacteurs;
             r.pas = 5;
             r.intervalleMs = 5000;
             r.maintienMs = 0;
             r.fixationMs = 500;
             r.rayonPx = 10;
             r.ecranVerrouille = true;
             return r;
         }()},
        {"nombres aux bornes de l'entier et au-delà ramenés",
         "[Paul]\npas=-2147483648\nintervalle=99999999999\nantirebond=2147483647\n"
         "maintien=-99999999999\nfixation=-2147483649\nrayon=99999999999\n",
         [] {
             // Numbers too large for an int also end at the nearest limit, such as 99999999999 to
             // 80 for the radius. This differs from the pupil file, where such a value makes the
             // whole line be left out.
             ReglagesAcces r;
             r.pas = 5;
             r.intervalleMs = 5000;
             r.antirebondMs = 2000;
             r.maintienMs = 0;
             r.fixationMs = 500;
             r.rayonPx = 80;
             return r;
         }()},
        {"fichier d'avant le rayon : 20 px",
         "[Paul]\r\nmode=4\r\npas=20\r\nintervalle=1500\r\nantirebond=0\r\nmaintien=0\r\n"
         "fixation=2000\r\nverrouille=0\r\n",
         [] {
             // Only the mode and the dwell time are set here because the other values in this
             // content equal the defaults. The missing radius must not be read as 0.
             ReglagesAcces r;
             r.mode = ModeAcces::regard;
             r.fixationMs = 2000;
             return r;
         }()},
        {"mode inconnu : clavier et souris", "[Paul]\r\nmode=9\r\npas=50\r\n",
         Acces(ModeAcces::clavierSouris, 50, false)},
        {"valeur illisible et clé inconnue passées", "[paul]\nmode=x\ncouleur=3\npas=50\n",
         Acces(ModeAcces::clavierSouris, 50, false)},
        {"section d'un élève absent passée", "[Marc]\nmode=1\n[Paul]\npas=5\n",
         Acces(ModeAcces::clavierSouris, 5, false)},
        {"texte quelconque", QByteArray("\0\xff[\n=\n]]\n[", 10), ReglagesAcces{}},
    };
    for (const auto& c : cas) {
        // Each case works on a fresh copy, so choices read in one case cannot hide a missing value
        // in the next.
        ListeEleves liste = base;
        LireAcces(liste, c.contenu);
        EXPECT_EQ(liste.tableEleves[1].acces, c.attendu) << c.cas;
        // No content has a section for Zoé, so her choices must remain at the defaults whatever
        // was read for Paul.
        EXPECT_EQ(liste.tableEleves[2].acces, ReglagesAcces{}) << c.cas;
    }
}

// A name typed with a TAB or a line break is written as the pupil file writes it: its choices
// find it again at the next start.
TEST(AccesEleves, UnNomAvecTabulationRetrouveSesChoix) {
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("listeEleves.lel"));
    ListeEleves liste;
    ASSERT_TRUE(ChargerEleves(liste, fichier).ok);
    // In the files this name becomes "Léa B C". A raw line break would cut the section heading in
    // two, and a raw TAB would not match the name that the reloaded list holds.
    ASSERT_TRUE(AjouterEleve(liste, QStringLiteral("Léa\tB\nC")).ok);
    liste.tableEleves[1].acces = Acces(ModeAcces::deuxContacteurs, 5, true);
    ASSERT_TRUE(EnregistrerEleves(liste, fichier).ok);
    ListeEleves relue;
    ASSERT_TRUE(ChargerEleves(relue, fichier).ok);
    // One pupil, so the line break in the name has not produced a second one; only then does index
    // 1 below mean the same pupil in both lists.
    ASSERT_EQ(relue.nombre(), 1);
    EXPECT_EQ(relue.tableEleves[1].acces, liste.tableEleves[1].acces);
}
