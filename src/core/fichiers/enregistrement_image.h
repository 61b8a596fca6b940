#pragma once

#include "core/commun/resultat.h"
#include "core/dessin/description_dessin.h"

#include <QImage>
#include <QString>

#include <optional>

class MemoireMotifs;
struct Reglages;

// Saving a picture to a numbered file: what the save button computes, without any window.

// The JPEG quality typed in its field: a whole number brought into 1..100 (0 gives 1, 250 gives
// 100), or nothing when the text is not a whole number.
[[nodiscard]] std::optional<int> LireQualiteJpeg(const QString& texte);

// The counter of prefix position `choixPrefixe` (1 numeroNetB, 2 numeroVif, 3 numeroPastel;
// any other value is taken as 1).
[[nodiscard]] int& CompteurDuPrefixe(Reglages& reglages, int choixPrefixe);

// The counter plus one, or nothing when it is at the largest 32-bit value (it then stays).
[[nodiscard]] std::optional<int> IncrementerCompteur(int compteur);

// prefixe + numero in decimal (a minus sign when negative) + ".bmp" or ".jpg": "Vif42.jpg".
[[nodiscard]] QString NomFichierImage(const QString& prefixe, int numero, bool bitmap);

// The first number above `compteur` whose file (dossier + NomFichierImage) does not exist yet,
// or nothing when the numbers run out before the 32-bit maximum. One existence check a number.
[[nodiscard]] std::optional<int> NumeroLibre(const QString& dossier, const QString& prefixe,
                                             int compteur, bool bitmap);

// Creates `dossier` with every missing parent; ok when it exists afterwards. On failure:
// "Impossible de créer le dossier <dossier>".
[[nodiscard]] Resultat CreerDossier(const QString& dossier);

// Writes the raster whole to `chemin` (24-bit BMP, or JPEG at `qualite`), flushed to disk; a
// file already there is replaced once the new one is complete. The message names the file.
[[nodiscard]] Resultat EcrireImage(const QImage& image, const QString& chemin, bool bitmap,
                                   int qualite);

// What the window read from its fields for one save (it has run LirePrefixe before).
struct DemandeEnregistrement {
    QString prefixeCourant{};      // text of the selected prefix item
    QString texteNombreDeMotifs{}; // glyph count field, read when the pattern is memorised
    QString texteQualiteJpeg{};    // quality field, read only for a JPEG file
    // The fields' names, which the conversion messages begin with.
    QString nomChampNombreDeMotifs = QStringLiteral("Nombre motifs dans la largeur d'écran");
    QString nomChampQualiteJpeg = QStringLiteral("Qualité du Jpeg");
};

// How far a save went and what the window shows. The steps run in this order, and a step that
// fails stops the save; what the earlier steps changed stays changed:
//   1. render the description at full size (the window lays out its preview first when it
//      can; the file does not need it); a raster too large for the memory stops here, nothing
//      changed;
//   2. memorise the pattern and the colour set. With the pattern list full, messageMotifsPlein
//      and the glyph count is not read; otherwise a count that is not a whole number stops here
//      (the message names the field), nothing memorised;
//   3. the preview shows `image`;
//   4. a JPEG's quality is read and clamped (`qualiteJpeg` to write back into its field); a
//      text that is not a whole number stops here (the message names the field): no number is
//      taken, no file;
//   5. the counter of the prefix goes to the next number whose file does not exist yet, so that
//      no picture is ever replaced (`remarqueNom` names the files passed over); at the 32-bit
//      maximum the save stops here, counter kept;
//   6. the labels show `nomFichier` and the folder;
//   7. the folder is created with its parents;
//   8. the file is written.
struct [[nodiscard]] ResultatEnregistrement {
    bool ok = true;
    QString message{};                // the failure, in French, naming the value, folder or file
    QImage image{};                   // the rendered raster, once step 1 succeeded
    bool apercu = false;              // step 3 reached: show `image` in the preview
    bool etiquettes = false;          // step 6 reached: show nomFichier and the folder
    QString nomFichier{};             // "Vif42.jpg"
    QString remarqueNom{};            // "Vif42.jpg existait déjà" when numbers were passed over
    QString chemin{};                 // folder + nomFichier
    std::optional<int> qualiteJpeg{}; // step 4 clamped the quality to this
    QString messageMotifs{};          // messageMotifsPlein when the pattern list was full
    QString messageCouleurs{};        // messageCouleursPlein when the colour list was full
};

// The save command on the shared state: renders `description` (typeDessin as it stands;
// largeurImage/hauteurImage are updated), memorises into `memoire`, moves the counter of
// reglages.choixPrefixe to the next free number, writes to reglages.CheminDesFichiers + nomFichier
// as bitmap when reglages.ImageBitmap, else as JPEG (reglages.qualiteJpeg takes the clamped
// quality).
ResultatEnregistrement EnregistrerImage(DescriptionDessin& description, Reglages& reglages,
                                        MemoireMotifs& memoire,
                                        const DemandeEnregistrement& demande);
