#pragma once

#include "core/acces/acces_contacteurs.h"
#include "core/commun/resultat.h"

#include <QByteArray>
#include <QString>

struct ListeEleves;

// The pupils' access choices, kept beside the pupil file in a file of their own
// ("listeEleves.acces" beside "listeEleves.lel"), so that the pupil file keeps its eleven
// fields and every older file stays valid. One section per pupil, in table order:
//
//     [Alice]
//     mode=1
//     pas=20
//     intervalle=1500
//     antirebond=0
//     maintien=0
//     fixation=1500
//     rayon=20
//     verrouille=0
//
// A section is found by its pupil's name (names compared as NomsEgaux does); the k-th section
// of a name goes to the k-th pupil of that name, so pupils of the same name keep their own
// choices. A pupil without a section has the default choices, and a key missing from a section
// (the dwell radius in a file older than it) its default value.

// The access file that goes with the pupil file `fichierEleves`: the same name with the
// extension ".acces".
[[nodiscard]] QString FichierAcces(const QString& fichierEleves);

// The text of the access file for entries 1..N (UTF-8, lines ended by CR LF).
[[nodiscard]] QByteArray TexteAcces(const ListeEleves& liste);

// Gives entries 1..N the choices their sections hold. A value that is not a whole number, an
// unknown key or a section of no pupil is passed over (the default stays); numbers, however
// large, are brought within their ranges (EntierDecimalSature, ReglagesAcces::Bornees).
void LireAcces(ListeEleves& liste, const QByteArray& contenu);

// Whether the access file is worth writing: some pupil has other choices than the defaults, or
// the file exists already (so that choices put back to the defaults replace the old ones).
[[nodiscard]] bool AccesAEcrire(const ListeEleves& liste, const QString& fichier);
