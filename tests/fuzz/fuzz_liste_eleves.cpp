// The pupil-file decoder. Whatever the bytes: no crash, and the pupils that load (all of them,
// or all but the lines that do not convert) write back to a file that reloads without error to
// the same pupils, in the same order; writing that reloaded list again gives the same bytes.
#include "core/commun/texte_8bits.h"
#include "core/fichiers/liste_eleves.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The bytes EnregistrerEleves would write: every pupil line ended by CR LF.
QByteArray ContenuEcrit(ListeEleves& liste) {
    RemplirLignes(liste);
    QString texte;
    for (const QString& ligne : std::as_const(liste.lignesEleves))
        texte += ligne + QStringLiteral("\r\n");
    return EncoderTexte8Bits(texte);
}

// Reals are written with 15 significant digits: equal to that precision, or both not numbers.
bool ReelsProches(double a, double b) {
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    if (a == b)
        return true;
    return std::fabs(a - b) <= 1e-14 * std::fmax(std::fabs(a), std::fabs(b));
}

bool MemesEleves(const TEleve& a, const TEleve& b) {
    return a.nom == b.nom && a.imageArrierePlan == b.imageArrierePlan &&
           a.imagePlanMoyen == b.imagePlanMoyen && a.imageAvantPlan == b.imageAvantPlan &&
           a.imageFond == b.imageFond && a.controleLogiciel == b.controleLogiciel &&
           a.typeTravail == b.typeTravail && a.modeDeplacement == b.modeDeplacement &&
           ReelsProches(a.reel1, b.reel1) && ReelsProches(a.reel2, b.reel2) &&
           ReelsProches(a.reel3, b.reel3);
}

[[noreturn]] void Echouer(const char* raison, const QByteArray& ecrit) {
    std::fprintf(stderr, "invariant rompu : %s\nfichier écrit : %s\n", raison,
                 ecrit.toHex(' ').constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const QByteArray contenu(reinterpret_cast<const char*>(donnees), qsizetype(taille));
    ListeEleves liste;
    const QString fichier = QStringLiteral("listeEleves.lel");
    const Resultat charge = ChargerElevesDepuis(liste, contenu, fichier);
    // A load that leaves lines out keeps the file's bytes whole, to be saved aside before any
    // write.
    if (charge.ok == liste.lignesIgnorees || (liste.lignesIgnorees && liste.contenuLu != contenu))
        Echouer("lignes ignorées sans garder le fichier", contenu);

    const QByteArray ecrit = ContenuEcrit(liste);
    ListeEleves relue;
    const Resultat r = ChargerElevesDepuis(relue, ecrit, fichier);
    if (!r.ok || relue.lignesIgnorees)
        Echouer("le fichier écrit ne se relit pas", ecrit);
    if (relue.nombre() != liste.nombre())
        Echouer("le nombre d'élèves change", ecrit);
    for (int i = 1; i <= liste.nombre(); ++i)
        if (!MemesEleves(liste.tableEleves[std::size_t(i)], relue.tableEleves[std::size_t(i)]))
            Echouer("un élève change en passant par le fichier", ecrit);
    if (ContenuEcrit(relue) != ecrit)
        Echouer("réécrire la liste relue donne d'autres octets", ecrit);
    return 0;
}
