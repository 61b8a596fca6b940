// The pattern-and-colour file reader. Whatever the bytes: no crash, bounded work, the counts of
// the memory stay within 0..500 and only grow by what was read, and a text without its empty
// line changes nothing.
#include "core/commun/texte_8bits.h"
#include "core/fichiers/fichier_motifs.h"
#include "core/memoire/memoire_motifs.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void Echouer(const char* raison) {
    std::fprintf(stderr, "invariant rompu : %s\n", raison);
    std::abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const QString texte =
        DecoderTexte8Bits(QByteArray(reinterpret_cast<const char*>(donnees), qsizetype(taille)));
    // Read twice into the same memory, as opening picture making twice does.
    MemoireMotifs memoire;
    memoire.InitialiserMemoire(QStringLiteral("DejaVu Sans"), 250, 1);
    for (int fois = 0; fois < 2; ++fois) {
        const int motifs = memoire.nombreMotifsMemorises();
        const int couleurs = memoire.nombreCouleursMemorisees();
        const TMotifCouleur premiere = memoire.entree(1);
        const LectureMotifs lecture = LireTexteMotifs(texte, memoire);
        if (lecture.lignesMotifs < 0 || lecture.lignesMotifs > 501 || lecture.lignesCouleurs < 0 ||
            lecture.lignesCouleurs > 501)
            Echouer("nombre de lignes hors de 0..501");
        if (!lecture.ok && (memoire.entree(1) != premiere))
            Echouer("un texte refusé a changé la mémoire");
        AjusterMaxima(lecture, memoire);
        if (memoire.nombreMotifsMemorises() < motifs || memoire.nombreMotifsMemorises() > 500 ||
            memoire.nombreCouleursMemorisees() < couleurs ||
            memoire.nombreCouleursMemorisees() > 500)
            Echouer("compte de la mémoire hors de ses bornes");
        if (!lecture.ok && (memoire.nombreMotifsMemorises() != motifs ||
                            memoire.nombreCouleursMemorisees() != couleurs))
            Echouer("un texte refusé a changé les comptes");
    }
    return 0;
}
