#pragma once

#include "core/commun/chemins.h"
#include "core/commun/resultat.h"
#include "core/memoire/memoire_motifs.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// Pattern-and-colour files (".jop"): pattern lines each ended by LF, one CR, colour lines each
// ended by LF; fields separated by TAB; colours as upper-case hexadecimal in the program's
// byte order (FF0000 is blue). 8-bit text: Windows-1252, or UTF-8 where a name needs it.

inline const QString messageFichierVide = QStringLiteral("Fichier vide, action annulée");
inline const QString messageFichierSysteme = QStringLiteral("Ce fichier est un fichier système");

// Largest pattern-and-colour file read, in bytes; a larger one is refused with a message.
inline constexpr qsizetype octetsFichierMotifsMax = qsizetype(32) << 20;

// The file text of the patterns and colour sets recorded during this run, entries 1..500 in
// order: one line per recorded pattern, one CR, one line per recorded colour set. A recorded
// entry without a pattern (empty name) or without a colour set (couleur1 negative) gives no
// line and the later ones still do, so that no recorded entry is lost. A pattern that its line
// would not give back (see MotifEcrivable) gives no line either.
[[nodiscard]] QString TexteMotifsCouleurs(const MemoireMotifs& memoire);

// True when the pattern part of `entree` has a font name and its line reads back as that very
// pattern: false when the name or the glyph holds a TAB, CR or LF, which the reader takes for
// separators.
[[nodiscard]] bool MotifEcrivable(const TMotifCouleur& entree);

// The numbers of the recorded patterns, with a font name, that TexteMotifsCouleurs leaves out
// because they are not MotifEcrivable; in order.
[[nodiscard]] QList<int> MotifsNonEcrivables(const MemoireMotifs& memoire);

// One pattern line (no line end), or one colour line ("FFFFFF\t000000\t000000"; a negative
// colour gives 8 digits).
[[nodiscard]] QString LigneMotif(const TMotifCouleur& entree);
[[nodiscard]] QString LigneCouleurs(const TMotifCouleur& entree);

// The lines of a text as the reader sees them: split at every CR LF pair, lone CR and lone LF;
// a break at the very end begins no further line.
struct DecoupageMotifs {
    bool vide = true;              // no empty line in the whole text: nothing to read
    QList<QStringView> motifs{};   // the first 500 of the lines before the first empty line
    QList<QStringView> couleurs{}; // the first 500 of the lines after it (an empty one counts)
    int lignesMotifs = 0;          // P: all the lines before the first empty line
    int lignesCouleurs = 0;        // C: all the lines after it
};
// Views into `texte`, which must outlive the result. One pass over the text; at most 1000 views
// are kept, whatever its length (the memory takes at most 500 of each).
[[nodiscard]] DecoupageMotifs DecouperTexteMotifs(QStringView texte);

// Parses one pattern line into the pattern part of `entree`, which is first reset (Vistrelle1,
// letter a, numbers 0); colours untouched. Fields: name, letter (first character), size, glyph
// count, horizontal offset; the piece after the last TAB, when the line does not end with one,
// is the vertical offset whatever its number (a line without TAB is read whole as it). An empty
// letter field or a number that is not a whole number stops the parsing there; what was set
// stays. A letter outside Windows-1252 stops it too.
void LireLigneMotif(QStringView ligne, TMotifCouleur& entree);

// Parses one colour line: fields 1 and 2 are colours 1 and 2 (0xBBBBBB, 0xCCCCCC when not 1..8
// hexadecimal digits), the piece after the last TAB colour 3 (0xAAAAAA when not a colour, 0
// when the line ends with a TAB). When colours 1 and 2 are both 0, `entree` is left as it is
// and the result is false; otherwise its colour part becomes the three colours (true).
bool LireLigneCouleurs(QStringView ligne, TMotifCouleur& entree);

// What a reading found, once the text had its empty line: P and C, how many of them were left
// out because their entry would pass 500, and `remarque`, the French message that names the
// file and the lines left out (see MessageLignesLaissees), empty when none was.
struct LectureMotifs {
    int lignesMotifs = 0;     // P
    int lignesCouleurs = 0;   // C
    int motifsLaisses = 0;    // the last pattern lines, not read: the memory was full
    int couleursLaissees = 0; // the last colour lines, not read
    QString remarque{};
};

// The one reader of pattern-and-colour text, used by the program's memory and by the series of
// the command-line tool. Reads the pattern lines into entries nombreMotifsMemorises + 1.. and the
// colour lines into entries nombreCouleursMemorisees + 1.. (lines whose entry would pass 500 are
// left out and counted). A colour line that stores nothing (colours 1 and 2 both 0, an empty
// line) still counts in C, so its entry keeps what it held: positions follow the file's lines.
// Records nothing and leaves the counts as they are (see AjusterMaxima). A text without an
// empty line fails with messageFichierVide and `fichier` = `chemin`, the memory unchanged.
// `chemin` names the file in the messages; one pass over the text.
ResultatDe<LectureMotifs> LireTexteMotifs(QStringView texte, MemoireMotifs& memoire,
                                          const QString& chemin = {});

// The French message that says, for the file `chemin`, how many lines of each section were read
// and which were left out because the memory keeps at most 500 of each; empty when none was.
[[nodiscard]] QString MessageLignesLaissees(const QString& chemin, const LectureMotifs& lecture);

// Adds P and C of a successful reading to the counts, each lowered to 500. The caller then sets
// the two position arrows' maxima to the counts.
void AjusterMaxima(const LectureMotifs& lecture, MemoireMotifs& memoire);

// The decoded text of a pattern-and-colour file. On failure (missing, unreadable, a folder,
// larger than octetsFichierMotifsMax) the message names the file, and `fichier` is `chemin`.
[[nodiscard]] ResultatDe<QString> LireFichierMotifs(const QString& chemin);

// The reading part of the "Charger motifs et couleurs" command, once the user chose `chemin`:
// the file's text goes to `texteLu` (for the viewer), then LireTexteMotifs and AjusterMaxima.
// A file that cannot be read: its failure, memory and `texteLu` unchanged. A text without its
// empty line: messageFichierVide, `texteLu` holds the text.
[[nodiscard]] ResultatDe<LectureMotifs>
ChargerMotifsCouleurs(const QString& chemin, MemoireMotifs& memoire, QString& texteLu);

// Opening picture making: the default file's text (empty when it cannot be read) goes to
// `texteLu`, then LireTexteMotifs and AjusterMaxima. messageFichierVide when the file is
// missing or has no empty line.
[[nodiscard]] ResultatDe<LectureMotifs> ChargerFichierParDefaut(const QString& fichierMotifsDefaut,
                                                                MemoireMotifs& memoire,
                                                                QString& texteLu);

// What a series draws from a pattern-and-colour file: the file read by ChargerMotifsCouleurs
// into a memory as the program starts it (InitialiserMemoire), then its positions 1..P of
// patterns and 1..C of colour sets, as the memory holds them (a pattern of an empty font name
// included, which the arrows would not apply). A colour line that stores nothing thus gives the
// colour set its entry holds at start: white, black, black at positions 1 and 2, -1, 0, 0 (no
// colour set) further on. Fails as ChargerMotifsCouleurs does. Costs one reading of the file.
struct MotifsSerie {
    QList<TMotifCouleur> motifs{}; // the pattern part of each entry, colours 0
    QList<JeuCouleurs> couleurs{};
    LectureMotifs lecture{}; // P, C and the lines left out
};
[[nodiscard]] ResultatDe<MotifsSerie> LireMotifsSerie(const QString& chemin);

// The path the save command writes for the name chosen in the dialog: ".jop" appended when
// the name (without its folder) has no extension.
[[nodiscard]] QString CheminMotifsAvecExtension(const QString& chemin);

// True when the chosen file's name, without its folder, is the default file's name exactly.
[[nodiscard]] bool EstFichierSysteme(const QString& chemin);

// The writing part of "Sauver motifs et couleurs", once the user chose `chemin`: refused with
// messageFichierSysteme for the default file's name (nothing written); otherwise the text of
// TexteMotifsCouleurs, encoded as 8-bit text, replaces the file at CheminMotifsAvecExtension
// (whole or not at all). `message` names the file on failure. The folder must exist. When
// patterns had to be left out (MotifsNonEcrivables), the file is written without them and the
// result is ok false with a message naming the file and each pattern left out. With `prive` (a
// file of the Parameters folder) the file is written by EcrireFichierPrive: 0600, and a link
// at its name refused; otherwise by EcrireFichierEntier, as any file the user saves.
[[nodiscard]] Resultat SauverMotifsCouleurs(const MemoireMotifs& memoire, const QString& chemin,
                                            bool prive = false);

// The pattern position caption after a file was read: "Revenir aux derniers motifs enregistrés
// dans " + the file's name without folder, cut before its first ".".
[[nodiscard]] QString TexteNomFichierMotifs(const QString& chemin);
