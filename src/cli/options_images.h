#pragma once

#include "core/dessin/description_dessin.h"
#include "core/mesures/contraste.h"
#include "core/mesures/mesures.h"

#include <QString>
#include <QStringList>

#include <optional>

// The description a run starts from, before its fields: the drawing window's opening colours
// (white ground, black pattern and fill, the first set of the shipped default file) on its
// first figure, vertical stripes, at the sizes of a first session.
DescriptionDessin DescriptionDeDepart();

// What one run of vistrelle-images is asked to do.
struct OptionsImages {
    DescriptionDessin description = DescriptionDeDepart();
    int qualiteJpeg = 100;
    QString sortie;
    bool aide = false;
    bool version = false; // --version: the version is printed, nothing is drawn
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
    // A series past the bounds of EstimerSerie is written only when this is set.
    bool accepterGrandeSerie = false;
};

// Reads the arguments (without the program name): "--champ=valeur" for the fields of the
// drawing description and qualiteJpeg, "--help", "--version", "--serie=FICHIER.jop",
// "--motifs", "--premier=N", "--progression", "--accepterGrandeSerie", "--unite=mm|cpcm|cpd",
// "--distance=CM", "--pixelsParMm=X", "--echelleContraste=GRIS:DEPART:PAS:NOMBRE",
// "--piedDePage", and one output path ending in .bmp, .jpg, .jpeg or .pdf. A
// picture size below 1 (LargeurEcran, HauteurEcran; with --apercuImpression=1 and no PDF,
// largeurPageApercu and hauteurPageApercu) is refused, and a negative one always. On error,
// `erreur` holds one French line naming the field and the result is empty. A request for help,
// then one for the version, wins over any fault of the other arguments.
std::optional<OptionsImages> LireOptions(const QStringList& arguments, QString& erreur);

// Each field of the description with its help and its default, folded into lines of at most
// 80 characters.
QString TexteDesChamps();

// The French help text (aide_images.cpp): the forms of the command, then one paragraph per field.
QString TexteAide();
