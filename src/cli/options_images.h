#pragma once

#include "core/dessin/description_dessin.h"
#include "core/mesures/contraste.h"
#include "core/mesures/mesures.h"

#include <QString>
#include <QStringList>

#include <optional>

// What one run of vistrelle-images is asked to do.
struct OptionsImages {
    DescriptionDessin description;
    int qualiteJpeg = 100;
    QString sortie;
    bool aide = false;
    // Series mode: the pattern-and-colour file, every pattern × every colour set, first number.
    QString serie;
    bool motifs = false;
    int premier = 1;
    // A progress line at most once a second on stderr, terminal or not.
    bool progression = false;
    // Measures: with `unite`, --tailleDessin is read in that unit (tailleMesuree) and becomes
    // pixels once the surface is known (AppliquerMesures).
    std::optional<Unite> unite;
    double tailleMesuree = 0;
    bool tailleDonnee = false;
    bool nombreDonne = false; // --nombreDeTraces was given
    std::optional<double> distanceCm;
    std::optional<double> pixelsParMm;
    std::optional<EchelleContraste> echelleContraste;
    bool piedDePage = false; // PDF pages state their scale in a footer
};

// Reads the arguments (without the program name): "--champ=valeur" for the fields of the
// drawing description and qualiteJpeg, "--help", "--serie=FICHIER.jop", "--motifs",
// "--premier=N", "--progression", "--unite=mm|cpcm|cpd",
// "--distance=CM", "--pixelsParMm=X", "--echelleContraste=GRIS:DEPART:PAS:NOMBRE",
// "--piedDePage", and one output path ending in .bmp, .jpg, .jpeg or .pdf. A
// picture size below 1 (LargeurEcran, HauteurEcran; with --apercuImpression=1 and no PDF,
// largeurPageApercu and hauteurPageApercu) is refused, and a negative one always. On error,
// `erreur` holds one French line naming the field and the result is empty.
std::optional<OptionsImages> LireOptions(const QStringList& arguments, QString& erreur);

// The French help text, one paragraph per field.
QString TexteAide();
