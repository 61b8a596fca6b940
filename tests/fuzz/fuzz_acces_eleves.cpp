// The access-file reader. Whatever the bytes: no crash, every choice read lies within its range,
// and the choices written back (TexteAcces) read again to the same choices, for pupils of the
// same name too.
#include "core/fichiers/acces_eleves.h"
#include "core/fichiers/liste_eleves.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// A list of pupils as the reader meets them (entry 0 is the unnamed one): two of the same name, names with brackets, an
// equals sign and an accent.
ListeEleves Liste() {
    ListeEleves liste;
    liste.tableEleves.emplace_back(); // entry 0, no pupil
    for (const char* nom : {"Ana", "Bob", "Ana", "[x]", "a=b", "Élodie"}) {
        TEleve e;
        e.nom = QString::fromUtf8(nom);
        liste.tableEleves.push_back(e);
    }
    return liste;
}

[[noreturn]] void Echouer(const char* raison, const QByteArray& ecrit) {
    std::fprintf(stderr, "invariant rompu : %s\nfichier écrit : %s\n", raison,
                 ecrit.toHex(' ').constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const QByteArray contenu(reinterpret_cast<const char*>(donnees), qsizetype(taille));
    ListeEleves liste = Liste();
    LireAcces(liste, contenu);
    for (const TEleve& e : liste.tableEleves)
        if (!(e.acces == e.acces.Bornees()))
            Echouer("un choix lu hors de ses bornes", contenu);

    const QByteArray ecrit = TexteAcces(liste);
    ListeEleves relue = Liste();
    LireAcces(relue, ecrit);
    for (size_t i = 1; i < liste.tableEleves.size(); ++i)
        if (!(relue.tableEleves[i].acces == liste.tableEleves[i].acces))
            Echouer("un choix change en passant par le fichier", ecrit);
    return 0;
}
