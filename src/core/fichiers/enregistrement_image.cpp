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

namespace {

// The save stops here with `message`.
bool Arreter(ResultatEnregistrement& r, const QString& message) {
    r.ok = false;
    r.message = message;
    return false;
}

// The pattern and the colour set. A full pattern list is said before the glyph count is read:
// the count is not needed then, and the save goes on. False when the count is not a whole
// number (nothing memorised).
bool Memoriser(const DescriptionDessin& description, MemoireMotifs& memoire,
               const DemandeEnregistrement& demande, ResultatEnregistrement& r) {
    const std::optional<int> nombreDeMotifs = EntierDecimal(demande.texteNombreDeMotifs);
    if (nombreDeMotifs) {
        if (const Resultat motif = memoire.MemoriserMotif(description, *nombreDeMotifs); !motif)
            r.messageMotifs = motif.message;
    } else if (memoire.nombreMotifsMemorises() >= entreesMemoire) {
        r.messageMotifs = messageMotifsPlein;
    } else {
        return Arreter(
            r, MessageEntierIncorrect(demande.nomChampNombreDeMotifs, demande.texteNombreDeMotifs));
    }
    if (const Resultat couleurs = memoire.MemoriserCouleurs(description); !couleurs)
        r.messageCouleurs = couleurs.message;
    return true;
}

// The quality, for a JPEG file only (`qualite` stays 0 for a bitmap), before any number is
// taken. False when the text is not a whole number.
bool LireQualite(Reglages& reglages, const DemandeEnregistrement& demande,
                 ResultatEnregistrement& r, int& qualite) {
    if (reglages.ImageBitmap)
        return true;
    const std::optional<int> lue = LireQualiteJpeg(demande.texteQualiteJpeg);
    if (!lue)
        return Arreter(
            r, MessageEntierIncorrect(demande.nomChampQualiteJpeg, demande.texteQualiteJpeg));
    qualite = *lue;
    reglages.qualiteJpeg = qualite;
    r.qualiteJpeg = qualite;
    return true;
}

// The counter, past the numbers whose file is already there, then the name of the file and
// the note on the numbers passed over. False when the counter is at the 32-bit maximum.
bool Numeroter(Reglages& reglages, const DemandeEnregistrement& demande,
               ResultatEnregistrement& r) {
    int& compteur = CompteurDuPrefixe(reglages, reglages.choixPrefixe);
    const std::optional<int> numero = NumeroLibre(
        reglages.CheminDesFichiers, demande.prefixeCourant, compteur, reglages.ImageBitmap);
    if (!numero)
        return Arreter(r, QStringLiteral("Le compteur du préfixe %1 est à sa valeur la plus "
                                         "grande (%2) et ne peut plus augmenter : remettez les "
                                         "numéros à 0")
                              .arg(demande.prefixeCourant)
                              .arg(std::numeric_limits<int>::max()));
    const int suivant = compteur + 1; // no overflow: *numero is at least that
    compteur = *numero;
    const auto nom = [&](int n) {
        return NomFichierImage(demande.prefixeCourant, n, reglages.ImageBitmap);
    };
    r.nomFichier = nom(*numero);
    r.chemin = reglages.CheminDesFichiers + r.nomFichier;
    if (*numero != suivant)
        r.remarqueNom =
            *numero - 1 == suivant
                ? QStringLiteral("%1 existait déjà").arg(nom(suivant))
                : QStringLiteral("%1 à %2 existaient déjà").arg(nom(suivant), nom(*numero - 1));
    return true;
}

} // namespace

ResultatEnregistrement EnregistrerImage(DescriptionDessin& description, Reglages& reglages,
                                        MemoireMotifs& memoire,
                                        const DemandeEnregistrement& demande) {
    ResultatEnregistrement r;
    // 1. The description as it stands, at full size.
    r.image = DessinerImage(description, description.typeDessin);
    if (r.image.isNull()) {
        Arreter(r, MessageRenduImpossible(description));
        return r;
    }
    // 2. The pattern and the colour set.
    if (!Memoriser(description, memoire, demande, r))
        return r;
    // 3. The preview.
    r.apercu = true;
    // 4. The quality.
    int qualite = 0;
    if (!LireQualite(reglages, demande, r, qualite))
        return r;
    // 5. and 6. The number, the name and the labels.
    if (!Numeroter(reglages, demande, r))
        return r;
    r.etiquettes = true;
    // 7. The folder.
    if (const Resultat dossier = CreerDossier(reglages.CheminDesFichiers); !dossier) {
        Arreter(r, dossier.message);
        return r;
    }
    // 8. The file.
    if (const Resultat ecrit = EcrireImage(r.image, r.chemin, reglages.ImageBitmap, qualite);
        !ecrit)
        Arreter(r, ecrit.message);
    return r;
}
