// The pattern-and-colour files shipped in data/Parameters, built through the program's own
// memory and writer, so that they read back exactly: the default file read each time picture
// making opens, and a richer example of more than 100 high-contrast colour sets.
#include "core/commun/fichier_atomique.h"
#include "core/commun/texte_8bits.h"
#include "core/fichiers/fichier_motifs.h"
#include "core/memoire/memoire_motifs.h"

#include <QDir>

#include <cstdio>

namespace {

struct Motif {
    const char* fonte;
    char lettre;
    int tailleFonte;
    int nombreDeMotifs;
};

// Colours in the program's byte order: blue high, red low.
constexpr Couleur noir = 0x000000, blanc = 0xFFFFFF, jaune = 0x00FFFF, bleu = 0xFF0000,
                  rouge = 0x0000FF, vert = 0x00FF00, cyan = 0xFFFF00, magenta = 0xFF00FF,
                  orange = 0x0080FF, bleuNuit = 0x800000, grisClair = 0xC0C0C0;

void Ajouter(MemoireMotifs& memoire, const Motif& motif) {
    DescriptionDessin d;
    d.NomFonte = QString::fromLatin1(motif.fonte);
    d.lettre = motif.lettre;
    d.tailleFonte = motif.tailleFonte;
    d.decalageHorizontal = 0;
    d.decalageVertical = 0;
    (void)memoire.MemoriserMotif(d, motif.nombreDeMotifs);
}

void Ajouter(MemoireMotifs& memoire, Couleur c1, Couleur c2, Couleur c3) {
    DescriptionDessin d;
    d.couleur1 = c1;
    d.couleur2 = c2;
    d.couleur3 = c3;
    (void)memoire.MemoriserCouleurs(d);
}

bool Ecrire(const MemoireMotifs& memoire, const QString& chemin) {
    const Resultat r = EcrireFichierEntier(EncoderTexte8Bits(TexteMotifsCouleurs(memoire)), chemin);
    if (!r) {
        std::fprintf(stderr, "%s\n", qPrintable(r.message));
        return false;
    }
    std::printf("%s\n", qPrintable(chemin));
    return true;
}

} // namespace

bool EcrireMotifsLivres(const QString& dossierParametres) {
    QDir().mkpath(dossierParametres);

    // The default file: large single glyphs and small grids in the fonts every Debian desktop
    // has, with the classic high-contrast pairs.
    MemoireMotifs defaut;
    for (const Motif& m : {Motif{"DejaVu Sans", 'C', 250, 1}, Motif{"DejaVu Sans", 'E', 250, 1},
                           Motif{"DejaVu Sans", 'O', 120, 3}, Motif{"DejaVu Serif", 'X', 80, 5},
                           Motif{"DejaVu Sans Mono", '+', 60, 7}})
        Ajouter(defaut, m);
    Ajouter(defaut, blanc, noir, noir);
    Ajouter(defaut, noir, blanc, blanc);
    Ajouter(defaut, noir, jaune, jaune);
    Ajouter(defaut, jaune, noir, noir);
    Ajouter(defaut, bleu, jaune, blanc);
    Ajouter(defaut, blanc, rouge, rouge);
    if (!Ecrire(defaut, dossierParametres + QStringLiteral("/motifs178919681917.jop")))
        return false;

    // The example: the same patterns and every ordered pair of eleven high-contrast colours,
    // the keying colours (pure blue, green, red) among them; colour 3 is white, or black under
    // a white glyph: 110 colour sets.
    MemoireMotifs exemple;
    for (const Motif& m : {Motif{"DejaVu Sans", 'C', 250, 1}, Motif{"DejaVu Sans", 'E', 250, 1},
                           Motif{"DejaVu Sans", 'O', 120, 3}, Motif{"DejaVu Serif", 'X', 80, 5},
                           Motif{"DejaVu Serif", 'W', 40, 9}, Motif{"DejaVu Sans Mono", '+', 60, 7},
                           Motif{"DejaVu Sans Mono", '#', 30, 12}})
        Ajouter(exemple, m);
    const Couleur palette[] = {noir, blanc,   jaune,  bleu,     rouge,    vert,
                               cyan, magenta, orange, bleuNuit, grisClair};
    for (const Couleur fond : palette)
        for (const Couleur motif : palette)
            if (fond != motif)
                Ajouter(exemple, fond, motif, motif == blanc ? noir : blanc);
    return Ecrire(exemple, dossierParametres + QStringLiteral("/exemple.jop"));
}
