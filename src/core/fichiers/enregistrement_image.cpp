#include "core/fichiers/enregistrement_image.h"

#include "core/commun/entier_decimal.h"
#include "core/dessin/rendu_ecran.h"
#include "core/fichiers/ecriture_image.h"
#include "core/memoire/memoire_motifs.h"
#include "core/reglages/reglages.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <limits>

std::optional<int> LireQualiteJpeg(const QString& texte) {
    const std::optional<int> valeur = EntierDecimal(texte);
    if (!valeur)
        return std::nullopt;
    return std::clamp(*valeur, 1, 100);
}

int& CompteurDuPrefixe(Reglages& reglages, int choixPrefixe) {
    switch (choixPrefixe) {
    case 2:
        return reglages.numeroVif;
    case 3:
        return reglages.numeroPastel;
    default:
        return reglages.numeroNetB;
    }
}

std::optional<int> IncrementerCompteur(int compteur) {
    if (compteur == std::numeric_limits<int>::max())
        return std::nullopt;
    return compteur + 1;
}

QString NomFichierImage(const QString& prefixe, int numero, bool bitmap) {
    return prefixe + QString::number(numero) +
           (bitmap ? QStringLiteral(".bmp") : QStringLiteral(".jpg"));
}

Resultat CreerDossier(const QString& dossier) {
    if (dossier.isEmpty() || QFileInfo(dossier).isDir())
        return {};
    if (QDir().mkpath(dossier) && QFileInfo(dossier).isDir())
        return {};
    return {.ok = false,
            .message = QStringLiteral("Impossible de créer le dossier %1").arg(dossier)};
}

Resultat EcrireImage(const QImage& image, const QString& chemin, bool bitmap, int qualite) {
    return bitmap ? EcrireBmp(image, chemin) : EcrireJpeg(image, chemin, qualite);
}

std::optional<int> NumeroLibre(const QString& dossier, const QString& prefixe, int compteur,
                               bool bitmap) {
    std::optional<int> numero = IncrementerCompteur(compteur);
    while (numero && QFileInfo::exists(dossier + NomFichierImage(prefixe, *numero, bitmap)))
        numero = IncrementerCompteur(*numero);
    return numero;
}

ResultatEnregistrement EnregistrerImage(DescriptionDessin& description, Reglages& reglages,
                                        MemoireMotifs& memoire,
                                        const DemandeEnregistrement& demande) {
    ResultatEnregistrement r;
    // 1. The description as it stands, at full size.
    r.image = DessinerImage(description, description.typeDessin);
    if (r.image.isNull()) {
        r.ok = false;
        r.message = MessageRenduImpossible(description);
        return r;
    }
    // 2. The pattern and the colour set. A full pattern list is said before the glyph count is
    // read: the count is not needed then, and the save goes on.
    const std::optional<int> nombreDeMotifs = EntierDecimal(demande.texteNombreDeMotifs);
    if (nombreDeMotifs) {
        if (const Resultat motif = memoire.MemoriserMotif(description, *nombreDeMotifs); !motif)
            r.messageMotifs = motif.message;
    } else if (memoire.nombreMotifsMemorises() >= entreesMemoire) {
        r.messageMotifs = messageMotifsPlein;
    } else {
        r.ok = false;
        r.message =
            MessageEntierIncorrect(demande.nomChampNombreDeMotifs, demande.texteNombreDeMotifs);
        return r;
    }
    if (const Resultat couleurs = memoire.MemoriserCouleurs(description); !couleurs)
        r.messageCouleurs = couleurs.message;
    // 3. The preview.
    r.apercu = true;
    // 4. The quality, for a JPEG file only, before any number is taken.
    int qualite = 0;
    if (!reglages.ImageBitmap) {
        const std::optional<int> lue = LireQualiteJpeg(demande.texteQualiteJpeg);
        if (!lue) {
            r.ok = false;
            r.message =
                MessageEntierIncorrect(demande.nomChampQualiteJpeg, demande.texteQualiteJpeg);
            return r;
        }
        qualite = *lue;
        reglages.qualiteJpeg = qualite;
        r.qualiteJpeg = qualite;
    }
    // 5. The counter, past the numbers whose file is already there.
    int& compteur = CompteurDuPrefixe(reglages, reglages.choixPrefixe);
    const std::optional<int> numero = NumeroLibre(
        reglages.CheminDesFichiers, demande.prefixeCourant, compteur, reglages.ImageBitmap);
    if (!numero) {
        r.ok = false;
        r.message = QStringLiteral("Le compteur du préfixe %1 est à sa valeur la plus grande (%2) "
                                   "et ne peut plus augmenter : remettez les numéros à 0")
                        .arg(demande.prefixeCourant)
                        .arg(std::numeric_limits<int>::max());
        return r;
    }
    const int suivant = compteur + 1; // no overflow: *numero is at least that
    compteur = *numero;
    // 6. The name and the labels.
    r.nomFichier = NomFichierImage(demande.prefixeCourant, *numero, reglages.ImageBitmap);
    r.chemin = reglages.CheminDesFichiers + r.nomFichier;
    if (*numero != suivant) {
        const QString premier =
            NomFichierImage(demande.prefixeCourant, suivant, reglages.ImageBitmap);
        r.remarqueNom = *numero - 1 == suivant
                            ? QStringLiteral("%1 existait déjà").arg(premier)
                            : QStringLiteral("%1 à %2 existaient déjà")
                                  .arg(premier, NomFichierImage(demande.prefixeCourant, *numero - 1,
                                                                reglages.ImageBitmap));
    }
    r.etiquettes = true;
    // 7. The folder.
    if (const Resultat dossier = CreerDossier(reglages.CheminDesFichiers); !dossier) {
        r.ok = false;
        r.message = dossier.message;
        return r;
    }
    // 8. The file.
    if (const Resultat ecrit = EcrireImage(r.image, r.chemin, reglages.ImageBitmap, qualite);
        !ecrit) {
        r.ok = false;
        r.message = ecrit.message;
    }
    return r;
}
