// The pattern-and-colour file, read and written.
//
// Reading, whatever the bytes: no crash, bounded work, the counts of the memory stay within
// 0..500 and grow by what was read, the lines left out are those past entry 500, each colour
// line fills its own entry (one that stores nothing leaves it as it was), and a text without
// its empty line changes nothing.
//
// Writing then reading: the same bytes, cut at each U+001E, give the patterns and colour sets
// of picture saves (the first character of a piece is the glyph, the rest the font name, the
// numbers and colours come from the piece). The file written from them reads back, in order, as
// every pattern written and every colour set written; a pattern is left out only when its name
// is empty or its name or glyph holds a TAB, CR or LF.
#include "core/commun/texte_8bits.h"
#include "core/dessin/lettre_dessin.h"
#include "core/fichiers/fichier_motifs.h"
#include "core/memoire/memoire_motifs.h"

#include <QHash>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void Echouer(const char* raison) {
    std::fprintf(stderr, "invariant rompu : %s\n", raison);
    std::abort();
}

// Colour line j goes to entry count + j, also when it stores nothing: that entry then keeps
// what it held, so that the series and the memory's positions follow the file's lines.
void VerifierPlacesDesCouleurs(const QString& texte, const MemoireMotifs& avant,
                               const MemoireMotifs& apres) {
    const int couleurs = avant.nombreCouleursMemorisees();
    const QList<QStringView> lignes = DecouperTexteMotifs(texte).couleurs;
    for (int j = 1; j <= lignes.size() && couleurs + j <= entreesMemoire; ++j) {
        TMotifCouleur lue;
        const bool stocke = LireLigneCouleurs(lignes[j - 1], lue);
        if (!MemesCouleurs(apres.entree(couleurs + j), stocke ? lue : avant.entree(couleurs + j)))
            Echouer("une ligne de couleurs n'est pas à sa place");
    }
}

void VerifierLecture(const QString& texte) {
    // Read twice into the same memory, as opening picture making twice does.
    MemoireMotifs memoire;
    memoire.InitialiserMemoire(QStringLiteral("DejaVu Sans"), 250, 1);
    for (int fois = 0; fois < 2; ++fois) {
        const int motifs = memoire.nombreMotifsMemorises();
        const int couleurs = memoire.nombreCouleursMemorisees();
        const TMotifCouleur premiere = memoire.entree(1);
        const MemoireMotifs avant = memoire;
        const ResultatDe<LectureMotifs> lecture = LireTexteMotifs(texte, memoire);
        if (lecture) {
            if (lecture->lignesMotifs < 0 || lecture->lignesCouleurs < 0 ||
                lecture->lignesMotifs + lecture->lignesCouleurs > texte.size())
                Echouer("nombre de lignes hors de ses bornes");
            if (lecture->motifsLaisses !=
                    std::max(0, motifs + lecture->lignesMotifs - entreesMemoire) ||
                lecture->couleursLaissees !=
                    std::max(0, couleurs + lecture->lignesCouleurs - entreesMemoire))
                Echouer("lignes laissées de côté mal comptées");
            VerifierPlacesDesCouleurs(texte, avant, memoire);
            AjusterMaxima(*lecture, memoire);
        } else if (memoire.entree(1) != premiere || lecture.echec().message != messageFichierVide) {
            Echouer("un texte refusé a changé la mémoire");
        }
        if (memoire.nombreMotifsMemorises() < motifs || memoire.nombreMotifsMemorises() > 500 ||
            memoire.nombreCouleursMemorisees() < couleurs ||
            memoire.nombreCouleursMemorisees() > 500)
            Echouer("compte de la mémoire hors de ses bornes");
        if (!lecture && (memoire.nombreMotifsMemorises() != motifs ||
                         memoire.nombreCouleursMemorisees() != couleurs))
            Echouer("un texte refusé a changé les comptes");
    }
}

bool EstSeparateur(QChar c) {
    return c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

void VerifierAllerRetour(const QString& texte) {
    MemoireMotifs memoire;
    memoire.InitialiserMemoire(QStringLiteral("DejaVu Sans"), 250, 1);
    const QStringList morceaux = texte.split(QChar(0x1E));
    for (qsizetype i = 0; i < std::min<qsizetype>(morceaux.size(), 40); ++i) {
        const QString& m = morceaux[i];
        const size_t h = qHash(m, 7);
        DescriptionDessin d;
        // The glyph is one byte of the 8-bit code page; a piece that starts with half of a
        // surrogate pair keeps it in the name.
        const bool lettre = !m.isEmpty() && !m[0].isSurrogate();
        d.lettre = lettre ? OctetDeLettre(m.left(1)).value_or(char(m[0].unicode())) : 'a';
        d.NomFonte = lettre ? m.mid(1) : m;
        d.tailleFonte = int(h % 1000) - 10;
        d.decalageHorizontal = int((h >> 10) % 200) - 100;
        d.decalageVertical = -int((h >> 20) % 200);
        d.couleur1 = Couleur((h >> 3) & 0xFFFFFF) - (h % 7 == 0 ? 0x1000000 : 0);
        d.couleur2 = Couleur((h >> 17) & 0xFFFFFF) - (h % 5 == 0 ? 0x1000000 : 0);
        d.couleur3 = Couleur((h >> 29) & 0xFFFFFF) - (h % 3 == 0 ? 0x1000000 : 0);
        (void)memoire.MemoriserMotif(d, int(i % 4));
        (void)memoire.MemoriserCouleurs(d);
    }
    const QByteArray fichier = EncoderTexte8Bits(TexteMotifsCouleurs(memoire));
    MemoireMotifs relue;
    relue.InitialiserMemoire(QStringLiteral("DejaVu Sans"), 250, 1);
    const ResultatDe<LectureMotifs> lecture = LireTexteMotifs(DecoderTexte8Bits(fichier), relue);
    if (!lecture)
        Echouer("un fichier écrit par le programme ne se relit pas");

    const QList<int> laisses = MotifsNonEcrivables(memoire);
    int ligne = 0;
    for (int k = 1; k <= entreesMemoire; ++k) {
        if (!memoire.MotifEnregistre(k))
            continue;
        const TMotifCouleur& e = memoire.entree(k);
        const QString glyphe = TexteDeLettre(e.lettre);
        const bool interdit = std::any_of(e.NomFonte.begin(), e.NomFonte.end(), EstSeparateur) ||
                              std::any_of(glyphe.begin(), glyphe.end(), EstSeparateur);
        if (e.NomFonte.isEmpty())
            continue;
        if (laisses.contains(k)) {
            if (!interdit)
                Echouer("un motif sans tabulation ni retour à la ligne n'est pas écrit");
            continue;
        }
        if (interdit)
            Echouer("un motif avec une tabulation ou un retour à la ligne est écrit");
        ++ligne;
        if (ligne > lecture->lignesMotifs || !MemeMotif(relue.entree(ligne), e))
            Echouer("un motif écrit ne se relit pas à l'identique");
    }
    if (ligne != lecture->lignesMotifs)
        Echouer("le fichier a plus de lignes de motifs que de motifs écrits");

    int couleurs = 0;
    for (int k = 1; k <= entreesMemoire; ++k) {
        if (!memoire.CouleursEnregistrees(k) || memoire.entree(k).couleur1 < 0)
            continue;
        ++couleurs;
        const TMotifCouleur& e = memoire.entree(k);
        // Colours 1 and 2 both black store nothing when read: the format cannot hold that set.
        if (e.couleur1 == 0 && e.couleur2 == 0)
            continue;
        if (couleurs > lecture->lignesCouleurs || !MemesCouleurs(relue.entree(couleurs), e))
            Echouer("un jeu de couleurs écrit ne se relit pas à l'identique");
    }
    if (couleurs != lecture->lignesCouleurs)
        Echouer("le fichier n'a pas une ligne de couleurs par jeu écrit");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const QString texte =
        DecoderTexte8Bits(QByteArray(reinterpret_cast<const char*>(donnees), qsizetype(taille)));
    VerifierLecture(texte);
    VerifierAllerRetour(texte);
    return 0;
}
