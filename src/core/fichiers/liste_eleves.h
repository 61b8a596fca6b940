#pragma once

#include "core/acces/acces_contacteurs.h"
#include "core/commun/resultat.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

// One pupil: a name and the choices the animation settings make for them.
struct TEleve {
    QString nom;
    QString imageArrierePlan; // picture slot 1
    QString imagePlanMoyen;   // picture slot 2
    QString imageAvantPlan;   // picture slot 3
    QString imageFond;        // picture slot 0
    qint32 controleLogiciel = 0;
    qint32 typeTravail = 0;
    qint32 modeDeplacement = 0;
    double reel1 = 0.0; // reserved: carried through the file, used nowhere else
    double reel2 = 0.0;
    double reel3 = 0.0;
    // Not in the pupil file: kept in the access file beside it (acces_eleves.h).
    ReglagesAcces acces;

    friend bool operator==(const TEleve&, const TEleve&) = default;
};

// The pupil table and the lines through which it is read and written. Entry 0 is the unnamed
// entry, used while no pupil is selected and never written; entries 1..N are the pupils, kept
// in the order of the pupil box (alphabetical without regard to case), so position p of the
// box is entry p + 1.
struct ListeEleves {
    std::vector<TEleve> tableEleves;
    QStringList lignesEleves;
    // Set when a load left out lines that did not convert: the file as it was is kept beside
    // it as ".bak" when the list is next written, so nothing of those lines is lost.
    bool lignesIgnorees = false;
    QByteArray contenuLu;
    // Set when the file exists but could not be read, or when it or its access file is a link:
    // it is then never replaced, since what it holds (or what the link leads to) is unknown.
    bool fichierIllisible = false;

    // Number of pupils N (entry 0 excluded).
    [[nodiscard]] int nombre() const {
        return tableEleves.empty() ? 0 : static_cast<int>(tableEleves.size()) - 1;
    }
};

// Names are equal when equal after A-Z are turned into a-z; other characters compare as
// they stand (ALICE equals alice, Élodie differs from élodie).
[[nodiscard]] bool NomsEgaux(const QString& a, const QString& b);

// Index of the last entry among 0..N whose name equals nom; -1 when none.
[[nodiscard]] int ChercherEleve(const ListeEleves& liste, const QString& nom);

// The file line of one entry: eleven TAB-separated fields, no line break. A TAB, CR or LF
// inside a text field is written as a space.
[[nodiscard]] QString LigneEleve(const TEleve& eleve);

// A real in general format: up to 15 significant digits, "." as separator, exponent only
// where needed ("0", "0.25", "1E20", "1.5E-7").
[[nodiscard]] QString TexteReel(double valeur);

// lignesEleves := the line of each entry 1..N in table order.
void RemplirLignes(ListeEleves& liste);

// A line of the pupil file left out at loading: its number, counted from 1, and the French
// conversion message naming the value ("'x' n'est pas une valeur entière correcte").
struct LigneIgnoree {
    int ligne = 0;
    QString message;
};

// Parses lines 1..n of lignesEleves into entries 1..n (which must exist). Fields a line does
// not reach keep their value. A whole number may have blanks around it. A line holding a
// number that does not convert is left out whole: its entry is removed from the table, the
// lines after it still load (so line j no longer holds entry j), and it is returned, in line
// order.
[[nodiscard]] std::vector<LigneIgnoree> DecoderLignes(ListeEleves& liste, int n);

// The one message of a load that left lines out: it names the file, each line (the first ten)
// with its value, and says that the file as it was is kept as <name>.bak at the end of the
// session. ignorees must not be empty.
[[nodiscard]] QString MessageLignesIgnorees(const QString& fichier,
                                            const std::vector<LigneIgnoree>& ignorees);

// Orders entries 1..N alphabetically without regard to case (stable, so equal names keep
// their order), then RemplirLignes. Returns, for each new position, the former index.
std::vector<int> TrierEleves(ListeEleves& liste);

// Splits 8-bit file content into lines (CR, LF and CR LF all end a line).
[[nodiscard]] QStringList LignesDuContenu(const QByteArray& contenu);

// Loads the file, then the pupils' access choices from the access file beside it
// (FichierAcces; the defaults for every pupil when there is none). A missing file keeps the current
// lines (empty at the first load). A file that exists but cannot be read keeps them too (and
// the table gets its entry 0 when it had none), sets fichierIllisible and gives the message
// "Impossible de lire le fichier <path> ...". Lines that do
// not convert are left out and every other pupil loads; the result is then a failure with
// MessageLignesIgnorees and the first such line in ligne, and the file's content is kept in
// contenuLu so that nothing of it is lost. A symbolic link at the file or at its access file
// is never read (nor followed, O_NOFOLLOW): the lines stay, fichierIllisible is set and the
// message is MessageLienRefuse naming the link, so the file it leads to is never replaced.
Resultat ChargerEleves(ListeEleves& liste, const QString& fichier);

// Loads from bytes already read (the same steps as ChargerEleves after reading); fichier is
// the path the bytes came from, named in the message.
Resultat ChargerElevesDepuis(ListeEleves& liste, const QByteArray& contenu, const QString& fichier);

// RemplirLignes, then replaces the file in one step (lines ended by CR LF), then the access
// file beside it when AccesAEcrire (its failure names it). Each file, the ".bak" copy included,
// is written by EcrireFichierPrive: 0600, never through a link. The folder is created when
// missing, 0700. When a load was interrupted, it is first written to fichier + ".bak".
// On failure: "Impossible de créer le fichier <path>" (MessageLienRefuse for a link) and the
// file is unchanged. A file that could not be read, or a link at the file or its access file,
// is left as it is, with a message saying so.
Resultat EnregistrerEleves(ListeEleves& liste, const QString& fichier);

// A name as typed, without the blanks at both ends: "Paul", " Paul" and "Paul " are one name.
[[nodiscard]] QString NomSaisi(const QString& texte);

// Adds a pupil named NomSaisi(nom) with input mode 2, or refuses an existing name (entry 0
// included) with "Ce nom existe déjà, il n'est pas ajouté". index: the new pupil's entry after
// sorting.
Resultat AjouterEleve(ListeEleves& liste, const QString& nom);

// Renames pupil index (1..N) to NomSaisi(nom) and re-sorts. A name that another pupil bears
// is refused with "Ce nom existe déjà, le nom n'est pas remplacé"; index 0 (no pupil selected)
// is refused with MessageChoisirEleve, so the hidden unnamed entry never gets a name; an empty
// or blank-only name is refused with MessageNomVide, so no pupil becomes an invisible item of
// the box. index: where the renamed entry now stands.
Resultat RenommerEleve(ListeEleves& liste, int index, const QString& nom);

// The refusal of a rename while no pupil is selected.
[[nodiscard]] QString MessageChoisirEleve();

// The refusal of a rename to an empty or blank-only name.
[[nodiscard]] QString MessageNomVide();

// Removes entry index (1..N) only, whatever the other entries are named, or refuses with
// "Impossible de supprimer ce nom, il n'est pas dans le tableau".
Resultat RetirerEleve(ListeEleves& liste, int index);

// Puts back a pupil taken out of entry `index` (1..N + 1), as it was: the undoing of a removal,
// or the redoing of an addition. The list must be as the removal left it, so the entry falls
// back into its alphabetical place. Refuses an index outside 1..N + 1.
Resultat RemettreEleve(ListeEleves& liste, int index, const TEleve& eleve);
