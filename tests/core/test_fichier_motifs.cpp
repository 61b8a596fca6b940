// Pattern-and-colour files: the text written byte for byte, the reading rules line by line, the
// counts after a reading, and texts that are empty, damaged, huge or from another editor.
#include "core/commun/texte_8bits.h"
#include "core/fichiers/fichier_motifs.h"
#include "fichiers_test.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

// The worked example: two patterns, the CR, two colour sets.
const QByteArray exemple = "Vistrelle1\tC\t250\t1\t0\t0\n"
                           "Arial\ta\t120\t3\t-10\t4\n"
                           "\r"
                           "FFFFFF\t000000\t000000\n"
                           "0000FF\t00FFFF\tFF0000\n";

// Gives each test a memory of its own in the state of a fresh start. Nothing counts as recorded
// yet: the text made from it is a lone CR, and a failed read leaves its pattern count at 0.
MemoireMotifs MemoireDemarree() {
    MemoireMotifs m;
    m.InitialiserMemoire(QStringLiteral("Vistrelle1"), 250, 1);
    return m;
}

// Fills one drawing. The offsets come horizontal first, as in a pattern line. The glyph count is
// not part of a drawing, which is why Sauvegarder takes it separately.
DescriptionDessin Dessin(const QString& fonte, char lettre, int taille, int dh, int dv, Couleur c1,
                         Couleur c2, Couleur c3) {
    DescriptionDessin d;
    d.NomFonte = fonte;
    d.lettre = lettre;
    d.tailleFonte = taille;
    d.decalageHorizontal = dh;
    d.decalageVertical = dv;
    d.couleur1 = c1;
    d.couleur2 = c2;
    d.couleur3 = c3;
    return d;
}

// Records both halves of a drawing. A half that is already recorded must still return true, since
// tests save the same pattern or the same colours twice. ASSERT_TRUE needs a void function and
// leaves only this helper, so the calling test goes on after a failure here.
void Sauvegarder(MemoireMotifs& m, const DescriptionDessin& d, int nombreDeMotifs) {
    ASSERT_TRUE(m.MemoriserMotif(d, nombreDeMotifs));
    ASSERT_TRUE(m.MemoriserCouleurs(d));
}

} // namespace

TEST(FichierMotifs, TexteEcritOctetParOctet) {
    // Nothing saved during the run: one CR alone.
    EXPECT_EQ(TexteMotifsCouleurs(MemoireDemarree()), QStringLiteral("\r"));

    // Two saves, one pattern and two colour sets.
    MemoireMotifs deux = MemoireDemarree();
    const DescriptionDessin d = Dessin(QStringLiteral("Arial"), 'a', 120, -10, 4, 0xFF, 0, 0);
    Sauvegarder(deux, d, 3);
    // Only colours 2 and 3 change, so the second save finds its pattern already there and adds a
    // colour line alone. The two sections grow independently: line n of one does not belong with
    // line n of the other.
    DescriptionDessin rouge = d;
    rouge.couleur2 = 0x00FFFF;
    rouge.couleur3 = 0xFF0000;
    Sauvegarder(deux, rouge, 3);
    // Colours are padded to six upper-case digits, so 0xFF becomes 0000FF. The CR has no LF after
    // it: the first colour line follows it directly.
    EXPECT_EQ(EncoderTexte8Bits(TexteMotifsCouleurs(deux)),
              QByteArray("Arial\ta\t120\t3\t-10\t4\n\r0000FF\t000000\t000000\n"
                         "0000FF\t00FFFF\tFF0000\n"));

    // The worked example, from the saves that make it (the first pattern is not the default
    // one, whose letter is C too, because its glyph count differs).
    MemoireMotifs m;
    m.InitialiserMemoire(QStringLiteral("Vistrelle1"), 250, 2);
    Sauvegarder(m, Dessin(QStringLiteral("Vistrelle1"), 'C', 250, 0, 0, 0xFFFFFF, 0, 0), 1);
    Sauvegarder(m, Dessin(QStringLiteral("Arial"), 'a', 120, -10, 4, 0x0000FF, 0x00FFFF, 0xFF0000),
                3);
    // The default colour set (white, black, black) was found in entry 1 and not recorded.
    EXPECT_EQ(EncoderTexte8Bits(TexteMotifsCouleurs(m)),
              QByteArray("Vistrelle1\tC\t250\t1\t0\t0\nArial\ta\t120\t3\t-10\t4\n\r"
                         "0000FF\t00FFFF\tFF0000\n"));

    // A negative colour 2 or 3 takes 8 digits.
    MemoireMotifs negative = MemoireDemarree();
    // Negative values are written as their 32-bit two's complement: -1 gives FFFFFFFF and -2 gives
    // FFFFFFFE, while 0xABCDEF keeps its six digits.
    Sauvegarder(negative, Dessin(QStringLiteral("Arial"), 'a', 1, 0, 0, 0xABCDEF, -1, -2), 1);
    EXPECT_TRUE(
        TexteMotifsCouleurs(negative).endsWith(QStringLiteral("\rABCDEF\tFFFFFFFF\tFFFFFFFE\n")));
}

// The first field is colour 1, the second colour 2, and whatever follows the last TAB is colour 3.
// A field that cannot be read gets a fallback that depends on its place: BBBBBB, CCCCCC or AAAAAA.
TEST(FichierMotifs, LignesDeCouleurs) {
    struct Cas {
        const char* ligne;
        bool garde;
        Couleur c1, c2, c3;
    };
    // In "1, 2, 3, 4, 5" colour 3 is 5, the text after the last TAB. With two fields that same
    // rule takes the second one, so colour 2 stays 0. Eight digits fill 32 bits and FFFFFFFF reads
    // as -1; a ninth digit overflows and brings the fallback BBBBBB.
    const Cas cas[] = {
        {"FFFFFF\t000000\t000000", true, 0xFFFFFF, 0, 0},
        {"0000FF\t00FF00", true, 0x0000FF, 0, 0x00FF00}, // two fields: the last is colour 3
        {"\t000000\t000000", true, 0xBBBBBB, 0, 0},      // empty first field
        {"000000\tzz\t000000", true, 0, 0xCCCCCC, 0},
        {"000001\t000000\tnon", true, 1, 0, 0xAAAAAA},
        {"000000\t000000\tFFFFFF", false, 0, 0, 0}, // stores nothing
        {"ff00aa\t1\t2\t", true, 0xFF00AA, 1, 0},   // ends with TAB: colour 3 stays 0
        {"1\t2\t3\t4\t5", true, 1, 2, 5},           // fields 3 and 4 are ignored
        {"FFFFFFFF\t0\t0", true, -1, 0, 0},         // 8 digits
        {"1FFFFFFFF\t0\t0", true, 0xBBBBBB, 0, 0},  // 9 digits
        {"", false, 0, 0, 0},
        {"FFFFFF", false, 0, 0, 0}, // colour 3 only
    };
    for (const Cas& c : cas) {
        // These starting values differ from every expected result of an accepted line except the
        // -1 of the eight-digit case. A colour that the line does not give must therefore be reset
        // to 0, not left at 7 or 8.
        TMotifCouleur e;
        e.couleur1 = -1;
        e.couleur2 = 7;
        e.couleur3 = 8;
        EXPECT_EQ(LireLigneCouleurs(QString::fromLatin1(c.ligne), e), c.garde) << c.ligne;
        if (c.garde) {
            EXPECT_EQ(e.couleur1, c.c1) << c.ligne;
            EXPECT_EQ(e.couleur2, c.c2) << c.ligne;
            EXPECT_EQ(e.couleur3, c.c3) << c.ligne;
        } else {
            // A refused line must leave the entry as it was, not half filled, so the three
            // starting values are still there.
            EXPECT_EQ(e.couleur1, -1) << c.ligne;
            EXPECT_EQ(e.couleur2, 7) << c.ligne;
            EXPECT_EQ(e.couleur3, 8) << c.ligne;
        }
    }
}

// The fields are font, letter, size, glyph count and horizontal offset, in that order; the
// vertical offset is what follows the last TAB. Reading stops at the first bad field, and the
// fields not reached keep their reset values: font Vistrelle1, letter a, numbers 0.
TEST(FichierMotifs, LignesDeMotifs) {
    struct Cas {
        const char* ligne;
        const char* fonte;
        char lettre;
        int taille, nombre, dh, dv;
    };
    // With "12x" as the size, Arial and q are kept, but the valid 3, 0 and 9 after it are never
    // used. In the DejaVu line only the b of "bc" counts, the 5 is skipped and the final 6 becomes
    // the vertical offset.
    const Cas cas[] = {
        {"Vistrelle1\tC\t250\t1\t0\t0", "Vistrelle1", 'C', 250, 1, 0, 0},
        {"Arial\ta\t120\t3\t-10\t4", "Arial", 'a', 120, 3, -10, 4},
        {"DejaVu Sans Mono\tbc\t12\t2\t3\t4\t5\t6", "DejaVu Sans Mono", 'b', 12, 2, 3, 6},
        // Without TAB the whole line is the vertical offset, which fails: all reset.
        {"Arial", "Vistrelle1", 'a', 0, 0, 0, 0},
        {"-7", "Vistrelle1", 'a', 0, 0, 0, -7},
        // Three fields: the third is the vertical offset.
        {"Arial\tz\t33", "Arial", 'z', 0, 0, 0, 33},
        // An empty letter stops the parsing: the name stays set.
        {"Arial\t\t120\t3\t0\t9", "Arial", 'a', 0, 0, 0, 0},
        // A size that is not a whole number stops there.
        {"Arial\tq\t12x\t3\t0\t9", "Arial", 'q', 0, 0, 0, 0},
        {"Arial\tq\t12\t3\t+5\t9", "Arial", 'q', 12, 3, 5, 9},
        {"\tq\t12\t3\t0\t9", "", 'q', 12, 3, 0, 9},
        // Ends with a TAB: no vertical offset.
        {"Arial\tq\t12\t3\t1\t", "Arial", 'q', 12, 3, 1, 0},
    };
    for (const Cas& c : cas) {
        TMotifCouleur e;
        // The entry starts with old content, so a field that the reader forgets to reset shows up
        // as "ancien" or 99.
        e.NomFonte = QStringLiteral("ancien");
        e.tailleFonte = e.nombreDeMotifs = e.decalageHorizontal = e.decalageVertical = 99;
        e.couleur1 = 0x123456;
        LireLigneMotif(QString::fromLatin1(c.ligne), e);
        EXPECT_EQ(e.NomFonte, QString::fromLatin1(c.fonte)) << c.ligne;
        EXPECT_EQ(e.lettre, c.lettre) << c.ligne;
        EXPECT_EQ(e.tailleFonte, c.taille) << c.ligne;
        EXPECT_EQ(e.nombreDeMotifs, c.nombre) << c.ligne;
        EXPECT_EQ(e.decalageHorizontal, c.dh) << c.ligne;
        EXPECT_EQ(e.decalageVertical, c.dv) << c.ligne;
        EXPECT_EQ(e.couleur1, 0x123456) << c.ligne; // the colour part is not touched
    }
}

TEST(FichierMotifs, LectureApresLesEntreesPresentes) {
    // 3 patterns and 4 colour sets into a memory holding 10 patterns and 2 colour sets.
    MemoireMotifs m = MemoireDemarree();
    // Ten different sizes make ten patterns. Colour 1 is 1, then 2, then 1 for the eight other
    // saves, which find that set already recorded, so only two colour sets result.
    for (int k = 1; k <= 10; ++k)
        Sauvegarder(m, Dessin(QStringLiteral("Arial"), 'a', k, 0, 0, k <= 2 ? k : 1, 0, 0), 1);
    ASSERT_EQ(m.nombreMotifsMemorises(), 10);
    ASSERT_EQ(m.nombreCouleursMemorisees(), 2);
    const QString texte =
        QStringLiteral("A\tb\t1\t1\t0\t0\nB\tb\t2\t1\t0\t0\nC\tb\t3\t1\t0\t0\n\r"
                       "000001\t0\t0\n000002\t0\t0\n000003\t0\t0\n000004\t0\t0\n");
    // LireTexteMotifs stores the entries and returns the line counts; AjusterMaxima then carries
    // those counts into the memory. The totals are checked after both calls.
    const ResultatDe<LectureMotifs> lecture = LireTexteMotifs(texte, m);
    ASSERT_TRUE(bool(lecture));
    EXPECT_EQ(lecture->lignesMotifs, 3);
    EXPECT_EQ(lecture->lignesCouleurs, 4);
    AjusterMaxima(*lecture, m);
    // Each section continues from its own total: 10 + 3 = 13 patterns and 2 + 4 = 6 colour sets.
    EXPECT_EQ(m.nombreMotifsMemorises(), 13);
    EXPECT_EQ(m.nombreCouleursMemorisees(), 6);
    EXPECT_EQ(m.entree(11).NomFonte, QStringLiteral("A"));
    EXPECT_EQ(m.entree(13).NomFonte, QStringLiteral("C"));
    // The patterns went to entries 11 to 13 and the colours to entries 3 to 6. Entry 3 thus keeps
    // its saved pattern and receives only colours, and entry 10 keeps its size of 10.
    EXPECT_EQ(m.entree(10).tailleFonte, 10);
    EXPECT_EQ(m.entree(3).couleur1, 1);
    EXPECT_EQ(m.entree(6).couleur1, 4);
    EXPECT_EQ(m.entree(2).couleur1, 2);
    EXPECT_FALSE(m.MotifEnregistre(11)); // read, not saved: never written back
    EXPECT_FALSE(m.CouleursEnregistrees(3));
}

// The first empty line separates patterns from colours, and a text without one counts as empty. A
// lone CR, a lone LF and a CR LF pair each end a line. Later empty lines are counted as colour
// lines.
TEST(FichierMotifs, DecoupageDesLignes) {
    struct Cas {
        const char* nom;
        QByteArray texte;
        bool vide;
        int motifs, couleurs;
    };
    // In the case with an empty line among the colours, the leading CR ends an empty first line,
    // so there are 0 patterns; then come "1...", an empty line and "2...", which makes 3. The last
    // line counts without a line end, and a final LF does not add a line.
    const Cas cas[] = {
        {"le programme", exemple, false, 2, 2},
        {"CR LF d'un éditeur",
         "Vistrelle1\tC\t250\t1\t0\t0\r\nArial\ta\t120\t3\t-10\t4\r\n\r\n"
         "FFFFFF\t000000\t000000\r\n0000FF\t00FFFF\tFF0000\r\n",
         false, 2, 2},
        {"sans motifs", "\r0000FF\t0\t0\n", false, 0, 1},
        {"sans couleurs", "A\tb\t1\t1\t0\t0\n\r", false, 1, 0},
        {"une ligne vide parmi les couleurs compte", "\r1\t0\t0\n\n2\t0\t0", false, 0, 3},
        {"0 octet", "", true, 0, 0},
        {"sans CR", "A\tb\t1\t1\t0\t0\nB\tb\t1\t1\t0\t0\n", true, 0, 0},
        {"ligne vide à la ligne 501", QByteArray("x\n").repeated(500) + "\r", false, 500, 0},
        // The empty line is looked for in the whole text, however many patterns come first.
        {"ligne vide à la ligne 602", QByteArray("x\n").repeated(601) + "\r", false, 601, 0},
        {"600 lignes sans ligne vide", QByteArray("x\n").repeated(600), true, 0, 0},
        {"plus de 501 couleurs", "\r" + QByteArray("1\t0\t0\n").repeated(600), false, 0, 600},
    };
    for (const Cas& c : cas) {
        const QString texte = DecoderTexte8Bits(c.texte);
        // The result holds views into texte, so texte must outlive it and stay unchanged while
        // they are used.
        const DecoupageMotifs d = DecouperTexteMotifs(texte);
        EXPECT_EQ(d.vide, c.vide) << c.nom;
        // The counts cover the whole text and are not capped: 601 pattern lines give a count of
        // 601 but only 500 views. The messages about lines left out depend on that difference.
        EXPECT_EQ(d.lignesMotifs, c.motifs) << c.nom;
        EXPECT_EQ(d.lignesCouleurs, c.couleurs) << c.nom;
        // Views of the first 500 lines of each section, all that the memory can take.
        EXPECT_EQ(d.motifs.size(), std::min(c.motifs, entreesMemoire)) << c.nom;
        EXPECT_EQ(d.couleurs.size(), std::min(c.couleurs, entreesMemoire)) << c.nom;
        MemoireMotifs m = MemoireDemarree();
        // A copy taken before the reading, to prove below that a refused text changes no entry.
        const MemoireMotifs avant = m;
        const ResultatDe<LectureMotifs> lecture = LireTexteMotifs(texte, m);
        EXPECT_EQ(bool(lecture), !c.vide) << c.nom;
        // A failed result has no value to read, hence the 0, which is also what the table expects
        // for refused texts.
        EXPECT_EQ(lecture ? lecture->lignesMotifs : 0, c.motifs) << c.nom;
        EXPECT_EQ(lecture ? lecture->lignesCouleurs : 0, c.couleurs) << c.nom;
        if (c.vide) {
            EXPECT_EQ(lecture.echec().message, QStringLiteral("Fichier vide, action annulée"))
                << c.nom;
            // ASSERT rather than EXPECT, so that a memory changed by mistake gives one message and
            // not up to 500.
            for (int k = 1; k <= entreesMemoire; ++k)
                ASSERT_EQ(m.entree(k), avant.entree(k)) << c.nom;
        }
    }
    // CR LF reads the same entries as the program's own file.
    MemoireMotifs a = MemoireDemarree(), b = MemoireDemarree();
    // The temporary result lives until the end of the whole statement, so passing its content by
    // reference is valid. Dereferencing it requires the reading to have succeeded, which the loop
    // has just checked for both texts.
    AjusterMaxima(*LireTexteMotifs(DecoderTexte8Bits(exemple), a), a);
    // The CR LF text is taken by its position in the table, so a row added before it would change
    // what is compared.
    AjusterMaxima(*LireTexteMotifs(DecoderTexte8Bits(cas[1].texte), b), b);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(a.entree(k), b.entree(k)) << k;
    EXPECT_EQ(a.entree(2).NomFonte, QStringLiteral("Arial"));
    EXPECT_EQ(a.entree(2).couleur3, 0xFF0000);
}

TEST(FichierMotifs, LectureLimiteeA500Entrees) {
    MemoireMotifs m = MemoireDemarree();
    // Raises the two totals without storing any line, leaving room for two patterns (499 and 500)
    // and one colour set (500).
    m.AjouterLignesLues(498, 499);
    const QString texte = QStringLiteral("A\tb\t1\t1\t0\t0\nB\tb\t1\t1\t0\t0\nC\tb\t1\t1\t0\t0\n\r"
                                         "1\t0\t0\n2\t0\t0\n");
    const ResultatDe<LectureMotifs> lecture = LireTexteMotifs(texte, m);
    ASSERT_TRUE(bool(lecture));
    AjusterMaxima(*lecture, m);
    EXPECT_EQ(m.nombreMotifsMemorises(), 500);
    EXPECT_EQ(m.nombreCouleursMemorisees(), 500);
    // A goes to entry 499 and B to 500, and C is dropped. Of the two colour lines only the first
    // fits.
    EXPECT_EQ(m.entree(500).NomFonte, QStringLiteral("B"));
    EXPECT_EQ(m.entree(500).couleur1, 1);
    EXPECT_TRUE(m.entree(501).NomFonte.isEmpty()); // never written past 500
    EXPECT_EQ(m.entree(501).couleur1, 0);
}

TEST(FichierMotifs, LignesAuDelaDe500Dites) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QByteArray octets;
    // Each line carries its own number, as the font size here and as colour 1 in the loop below,
    // so the content of an entry tells which line filled it.
    for (int k = 1; k <= 600; ++k)
        octets += "Arial\ta\t" + QByteArray::number(k) + "\t1\t0\t0\n";
    octets += "\r";
    for (int k = 1; k <= 5000; ++k)
        octets += QByteArray::number(k, 16).toUpper().rightJustified(6, '0') + "\t0\t0\n";
    const QString chemin = dossier.filePath(QStringLiteral("grande série.jop"));
    EcrireOctets(chemin, octets);
    struct Cas {
        int motifsPresents, couleursPresentes;
        const char* lues;
        const char* laissees;
    };
    // With 10 patterns present, 490 places are free, so 600 - 490 = 110 lines are left out. With
    // 499 colour sets present one place is free and 4999 lines are left out; the message then uses
    // the singular "1 ligne".
    const Cas cas[] = {
        {0, 0, "Lues : 500 lignes de motifs sur 600, 500 lignes de couleurs sur 5000.",
         "Laissées de côté : les 100 dernières lignes de motifs, les 4500 dernières lignes de "
         "couleurs."},
        {10, 499, "Lues : 490 lignes de motifs sur 600, 1 ligne de couleurs sur 5000.",
         "Laissées de côté : les 110 dernières lignes de motifs, les 4999 dernières lignes de "
         "couleurs."},
    };
    for (const Cas& c : cas) {
        MemoireMotifs m = MemoireDemarree();
        m.AjouterLignesLues(c.motifsPresents, c.couleursPresentes);
        QString texte;
        const ResultatDe<LectureMotifs> lecture = ChargerMotifsCouleurs(chemin, m, texte);
        EXPECT_TRUE(bool(lecture));
        // ChargerMotifsCouleurs brings the totals up to date itself, so AjusterMaxima is not
        // called after it.
        EXPECT_EQ(m.nombreMotifsMemorises(), 500);
        EXPECT_EQ(m.nombreCouleursMemorisees(), 500);
        // The first lines fill the memory in order.
        EXPECT_EQ(m.entree(500).tailleFonte, 500 - c.motifsPresents);
        // With 499 sets already present, entry 500 receives the first colour line, so colour 1 is
        // 500 - 499 = 1.
        EXPECT_EQ(m.entree(500).couleur1, 500 - c.couleursPresentes);
        // The reading succeeded, so what was left out is told through the remark that comes with
        // the result, not through a failure message.
        EXPECT_TRUE(lecture->remarque.startsWith(QStringLiteral("Fichier %1 : ").arg(chemin)))
            << lecture->remarque.toStdString();
        EXPECT_TRUE(lecture->remarque.contains(QString::fromUtf8(c.lues)))
            << lecture->remarque.toStdString();
        EXPECT_TRUE(lecture->remarque.contains(QString::fromUtf8(c.laissees)))
            << lecture->remarque.toStdString();
    }
    // The same for the default file; a file that fits says nothing.
    MemoireMotifs m = MemoireDemarree();
    QString texte;
    const ResultatDe<LectureMotifs> defaut = ChargerFichierParDefaut(chemin, m, texte);
    EXPECT_TRUE(bool(defaut));
    EXPECT_TRUE(defaut->remarque.contains(QStringLiteral("les 4500 dernières lignes de couleurs")));
    const QString petit = dossier.filePath(QStringLiteral("petit.jop"));
    EcrireOctets(petit, exemple);
    MemoireMotifs n = MemoireDemarree();
    const ResultatDe<LectureMotifs> tout = ChargerMotifsCouleurs(petit, n, texte);
    EXPECT_TRUE(bool(tout));
    EXPECT_TRUE(tout->remarque.isEmpty()) << tout->remarque.toStdString();
}

// TAB, LF and CR structure the file and have no escape, so a pattern whose font name or letter
// contains one cannot be read back. It must be left out of the file and named in the message.
TEST(FichierMotifs, NomsQueLeFichierNePeutPasRendre) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    struct Cas {
        const char* fonte;
        char lettre;
        bool ecrit;
        const char* montre; // how the message shows the pattern left out
    };
    const Cas cas[] = {
        {"Arial", 'a', true, ""},
        {"Ari\tal", 'a', false, "police « Ari\u2409al », glyphe « a »"},
        {"Fixe\nSys", 'b', false, "police « Fixe\u240ASys », glyphe « b »"},
        {"Fixe\rSys", 'c', false, "police « Fixe\u240DSys », glyphe « c »"},
        {"Courier", '\t', false, "police « Courier », glyphe « \u2409 »"},
        {"Courier", '\n', false, "police « Courier », glyphe « \u240A »"},
        {"Courier", '\r', false, "police « Courier », glyphe « \u240D »"},
        {"Génial Sans", 'z', true, ""},
    };
    MemoireMotifs m = MemoireDemarree();
    // Size, offsets and colour change with k, so no save is taken for a repeat. Case k therefore
    // sits in entry k + 1, for the pattern and for the colours, and the checks below rely on this.
    for (int k = 0; k < int(std::size(cas)); ++k)
        Sauvegarder(
            m, Dessin(QString::fromUtf8(cas[k].fonte), cas[k].lettre, 10 + k, k, -k, k + 1, 0, 0),
            1);
    QList<int> attendus;
    for (int k = 0; k < int(std::size(cas)); ++k) {
        EXPECT_EQ(MotifEcrivable(m.entree(k + 1)), cas[k].ecrit) << k;
        if (!cas[k].ecrit)
            attendus << k + 1;
    }
    // The numbers reported are entry numbers, which start at 1, in rising order: 2 to 7 here.
    EXPECT_EQ(MotifsNonEcrivables(m), attendus);

    // The file is written without them, and says so naming each one.
    const QString chemin = dossier.filePath(QStringLiteral("noms.jop"));
    // A result that is not ok does not mean that no file exists: here the file has been written,
    // only without some patterns.
    const Resultat r = SauverMotifsCouleurs(m, chemin);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.startsWith(
        QStringLiteral("Le fichier %1 a été écrit sans les motifs n° 2 (").arg(chemin)))
        << r.message.toStdString();
    for (int k = 0; k < int(std::size(cas)); ++k) {
        if (!cas[k].ecrit) {
            EXPECT_TRUE(r.message.contains(QString::fromUtf8(cas[k].montre)))
                << r.message.toStdString();
        }
    }

    // What was written reads back as the very patterns written, in order, and every colour set.
    MemoireMotifs relue = MemoireDemarree();
    QString texte;
    const ResultatDe<LectureMotifs> lecture = ChargerMotifsCouleurs(chemin, relue, texte);
    ASSERT_TRUE(bool(lecture)) << lecture.echec().message.toStdString();
    // Only the patterns of entries 1 and 8 were written, but all eight colour sets, because a
    // colour set does not depend on the pattern it was saved with.
    EXPECT_EQ(lecture->lignesMotifs, 2);
    EXPECT_EQ(lecture->lignesCouleurs, int(std::size(cas)));
    EXPECT_TRUE(MemeMotif(relue.entree(1), m.entree(1)));
    // The two patterns written close up, so old entry 8 comes back as entry 2. Its colour 1 is 2
    // there and 8 in the original, so MemeMotif has to ignore colours.
    EXPECT_TRUE(MemeMotif(relue.entree(2), m.entree(8)));
    for (int k = 1; k <= int(std::size(cas)); ++k)
        EXPECT_TRUE(MemesCouleurs(relue.entree(k), m.entree(k))) << k;

    // One pattern left out: the message names it alone.
    MemoireMotifs un = MemoireDemarree();
    Sauvegarder(un, Dessin(QStringLiteral("A\tB"), 'a', 1, 0, 0, 1, 0, 0), 1);
    const Resultat seul = SauverMotifsCouleurs(un, chemin);
    EXPECT_FALSE(seul.ok);
    EXPECT_TRUE(seul.message.contains(QStringLiteral("sans le motif n° 1 (police « A\u2409B »")))
        << seul.message.toStdString();
    // The new save replaces the file of the previous one. With its only pattern left out, the
    // pattern section is empty and the CR comes first.
    EXPECT_EQ(LireOctets(chemin), QByteArray("\r000001\t000000\t000000\n"));
}

TEST(FichierMotifs, AllerRetourParUnFichier) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    MemoireMotifs m = MemoireDemarree();
    // A font name that Windows-1252 holds, and one that it does not.
    Sauvegarder(m, Dessin(QStringLiteral("Génial Sans"), char(0xE9), 90, 1, -2, 0xFF, 0xFF00, 3),
                4);
    // The omega does not exist in Windows-1252, so this name forces the whole file into another
    // encoding, which the reading must recognise for the accented name and letter as well.
    Sauvegarder(m, Dessin(QStringLiteral("Noto Ωmega"), 'W', 91, 0, 0, 0x10, 0x20, 0x30), 5);
    const QString chemin = dossier.filePath(QStringLiteral("serie"));
    // The path has no extension, and the save adds .jop to it, so the reading below has to name
    // the full path.
    ASSERT_TRUE(SauverMotifsCouleurs(m, chemin));
    ASSERT_TRUE(QFile::exists(chemin + QStringLiteral(".jop")));

    MemoireMotifs relue = MemoireDemarree();
    QString texteLu;
    const ResultatDe<LectureMotifs> lecture =
        ChargerMotifsCouleurs(chemin + QStringLiteral(".jop"), relue, texteLu);
    ASSERT_TRUE(bool(lecture)) << lecture.echec().message.toStdString();
    // The caller also receives the decoded text of the file, equal to the text before it was
    // encoded.
    EXPECT_EQ(texteLu, TexteMotifsCouleurs(m));
    EXPECT_EQ(relue.nombreMotifsMemorises(), 2);
    EXPECT_EQ(relue.nombreCouleursMemorisees(), 2);
    for (int k = 1; k <= 2; ++k)
        EXPECT_EQ(relue.entree(k), m.entree(k)) << k;

    // Only the Windows-1252 name: the file is Windows-1252 ("é" is one byte).
    MemoireMotifs un = MemoireDemarree();
    Sauvegarder(un, Dessin(QStringLiteral("Génial"), 'a', 1, 0, 0, 1, 0, 0), 1);
    ASSERT_TRUE(SauverMotifsCouleurs(un, dossier.filePath(QStringLiteral("w.jop"))));
    // The escape ends after E9 because n is not a hexadecimal digit; a letter from a to f there
    // would be taken into it.
    EXPECT_TRUE(LireOctets(dossier.filePath(QStringLiteral("w.jop"))).startsWith("G\xE9nial\ta"));
}

TEST(FichierMotifs, SauvegardeRefuseeOuImpossible) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const MemoireMotifs m = MemoireDemarree();
    // The default file's name, in any folder, with or without its extension.
    for (const QString& nom :
         {QStringLiteral("motifs178919681917.jop"), QStringLiteral("motifs178919681917")}) {
        const Resultat r = SauverMotifsCouleurs(m, dossier.filePath(nom));
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.message, QStringLiteral("Ce fichier est un fichier système"));
        // The refusal comes before the file is created, so no empty file stays behind for either
        // spelling of the name.
        EXPECT_FALSE(QFile::exists(dossier.filePath(QStringLiteral("motifs178919681917.jop"))));
    }
    // Letter case counts: another name.
    EXPECT_TRUE(
        SauverMotifsCouleurs(m, dossier.filePath(QStringLiteral("Motifs178919681917.jop"))));
    // A memory with nothing recorded can be saved: the file is then a single CR.
    EXPECT_EQ(LireOctets(dossier.filePath(QStringLiteral("Motifs178919681917.jop"))),
              QByteArray("\r"));

    // The folder does not exist, and saving does not create it.
    const QString manquant = dossier.filePath(QStringLiteral("absent/motifs.jop"));
    const Resultat r = SauverMotifsCouleurs(m, manquant);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, QStringLiteral("Impossible de créer le fichier %1").arg(manquant));

    // The extension is looked for in the file name only: the dot in the folder a.b does not count,
    // so .jop is added. An extension already there, such as .txt, is kept.
    EXPECT_EQ(CheminMotifsAvecExtension(QStringLiteral("/a.b/serie")),
              QStringLiteral("/a.b/serie.jop"));
    EXPECT_EQ(CheminMotifsAvecExtension(QStringLiteral("/a/serie.txt")),
              QStringLiteral("/a/serie.txt"));
    // The name shown stops at the first dot of the file name, so exemple.v2.jop gives exemple; the
    // dot in the folder name plays no part.
    EXPECT_EQ(TexteNomFichierMotifs(QStringLiteral("/x.y/exemple.v2.jop")),
              QStringLiteral("Revenir aux derniers motifs enregistrés dans exemple"));
}

TEST(FichierMotifs, FichiersAbsentsVidesOuAbimes) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    // The fixed seed gives the same bytes at each run, so a failure can be reproduced.
    QRandomGenerator hasard(42);
    QByteArray binaire(3 << 20, '\0');
    for (char& c : binaire)
        c = char(hasard.bounded(256));
    // A font name of 100,000 letters, a line of 100,000 TABs and a colour of 100,000 digits: the
    // line count is tiny, but each field is far beyond its normal size.
    const QByteArray longues = QByteArray(100'000, 'A') + "\tb\t1\t1\t0\t0\n" +
                               QByteArray(100'000, '\t') + "\n\r" + QByteArray(100'000, 'F') +
                               "\t0\t0\n";
    // 300,000 lines of 21 bytes after the CR, about 6.3 MB, of which only the first 500 lines can
    // be stored.
    const QByteArray grand = "\r" + QByteArray("FFFFFF\t0000FF\t00FF00\n").repeated(300'000);
    struct Cas {
        const char* nom;
        QByteArray octets;
    };
    const Cas cas[] = {{"vide.jop", ""},
                       {"sanscr.jop", "A\tb\t1\t1\t0\t0\n"},
                       {"binaire.jop", binaire},
                       {"longues.jop", longues},
                       {"grand.jop", grand}};
    for (const Cas& c : cas) {
        const QString chemin = dossier.filePath(QString::fromLatin1(c.nom));
        EcrireOctets(chemin, c.octets);
        MemoireMotifs m = MemoireDemarree();
        QString texte;
        QElapsedTimer chrono;
        chrono.start();
        const ResultatDe<LectureMotifs> lecture = ChargerMotifsCouleurs(chemin, m, texte);
        EXPECT_LT(chrono.elapsed(), 20'000) << c.nom; // no hang
        EXPECT_LE(m.nombreMotifsMemorises(), 500) << c.nom;
        EXPECT_LE(m.nombreCouleursMemorisees(), 500) << c.nom;
        // Success is not required in this loop, because random bytes may or may not contain an
        // empty line. Only the limits hold for each case, along with a message when the reading
        // fails.
        if (!bool(lecture)) {
            EXPECT_FALSE(lecture.echec().message.isEmpty()) << c.nom;
        }
    }
    {
        MemoireMotifs m = MemoireDemarree();
        QString texte = QStringLiteral("ancien");
        const ResultatDe<LectureMotifs> vide =
            ChargerMotifsCouleurs(dossier.filePath("vide.jop"), m, texte);
        EXPECT_FALSE(bool(vide));
        EXPECT_EQ(vide.echec().message, QStringLiteral("Fichier vide, action annulée"));
        const ResultatDe<LectureMotifs> grandLu =
            ChargerMotifsCouleurs(dossier.filePath("grand.jop"), m, texte);
        EXPECT_TRUE(bool(grandLu));
        EXPECT_EQ(m.nombreCouleursMemorisees(), 500);
        EXPECT_EQ(m.entree(500).couleur3, 0x00FF00);
    }
    // Missing, a folder: a message naming it, nothing changed, the viewer's text kept.
    for (const QString& chemin : {dossier.filePath(QStringLiteral("absent.jop")), dossier.path()}) {
        MemoireMotifs m = MemoireDemarree();
        QString texte = QStringLiteral("ancien");
        const ResultatDe<LectureMotifs> lecture = ChargerMotifsCouleurs(chemin, m, texte);
        EXPECT_FALSE(bool(lecture));
        EXPECT_TRUE(lecture.echec().message.contains(chemin))
            << lecture.echec().message.toStdString();
        EXPECT_EQ(texte, QStringLiteral("ancien"));
        EXPECT_EQ(m.nombreMotifsMemorises(), 0);
    }
    // The default file missing: an empty text and "Fichier vide".
    MemoireMotifs m = MemoireDemarree();
    QString texte = QStringLiteral("ancien");
    // On a missing file ChargerMotifsCouleurs names the path and keeps the old text; this function
    // instead clears the text and gives the message of an empty file.
    const ResultatDe<LectureMotifs> defaut =
        ChargerFichierParDefaut(dossier.filePath(QStringLiteral("absent.jop")), m, texte);
    EXPECT_FALSE(bool(defaut));
    EXPECT_EQ(defaut.echec().message, QStringLiteral("Fichier vide, action annulée"));
    EXPECT_TRUE(texte.isEmpty());
}

TEST(FichierMotifs, LesFichiersLivresSeRelisentSansPerte) {
    for (const char* nom : {"motifs178919681917.jop", "exemple.jop"}) {
        // VISTRELLE_SOURCE_DIR has to be a string literal, because it is joined to the rest of the
        // path at compile time.
        const QString chemin =
            QStringLiteral(VISTRELLE_SOURCE_DIR "/data/Parameters/") + QString::fromLatin1(nom);
        MemoireMotifs m;
        m.InitialiserMemoire(QString(), 250, 1);
        QString texte;
        const ResultatDe<LectureMotifs> lecture = ChargerMotifsCouleurs(chemin, m, texte);
        ASSERT_TRUE(bool(lecture)) << nom << " " << lecture.echec().message.toStdString();
        EXPECT_GE(lecture->lignesMotifs, 1) << nom;
        if (QByteArray(nom) == "exemple.jop") {
            EXPECT_GT(lecture->lignesCouleurs, 100);
        }
        // Every line stores an entry that writes back as the very same line.
        const DecoupageMotifs d = DecouperTexteMotifs(texte);
        // Entries are numbered from 1 and views from 0. The line count is not capped but the views
        // stop at 500, so these loops need files with at most 500 lines in each section.
        for (int k = 1; k <= lecture->lignesMotifs; ++k) {
            EXPECT_EQ(LigneMotif(m.entree(k)), d.motifs[k - 1].toString()) << nom << " " << k;
            // A pattern that was read but not saved can still be recalled.
            EXPECT_TRUE(m.RappelerMotif(k)) << nom << " " << k;
        }
        for (int k = 1; k <= lecture->lignesCouleurs; ++k)
            EXPECT_EQ(LigneCouleurs(m.entree(k)), d.couleurs[k - 1].toString()) << nom << " " << k;
        // And the whole file is exactly what the program writes.
        QString reconstruit;
        for (const QStringView l : d.motifs)
            reconstruit += l.toString() + QLatin1Char('\n');
        reconstruit += QLatin1Char('\r');
        for (const QStringView l : d.couleurs)
            reconstruit += l.toString() + QLatin1Char('\n');
        // Comparing bytes also checks the encoding and the line ends. A delivered file re-saved
        // with CR LF would still load but would fail here, as would one without its last LF.
        EXPECT_EQ(EncoderTexte8Bits(reconstruit), LireOctets(chemin)) << nom;
    }
}
