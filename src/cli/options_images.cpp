/*
 * Turns the command line into an OptionsImages, and produces the help text for the drawing fields.
 * A single table, Champs, gives each field its name, kind, help and setter; LireChamp looks fields
 * up in it and TexteDesChamps prints it, so parsing and help cannot drift apart. LireOptions
 * settles help and version first, then scans for the unit, then reads the arguments in order, and
 * checks sizes and combinations only once all are read. Failures come back as false or an empty
 * optional with a French line in `erreur`, and the first one ends the reading.
 */
#include "cli/options_images.h"

#include "core/commun/entier_decimal.h"
#include "core/dessin/lettre_dessin.h"

#include <QVariant>

#include <algorithm>

#include <functional>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Selects the parser that Convertir applies to a field's text. Style is apart from Entier because
// its value is a set of bits limited to 0 to 15 and is carried as an eight-bit number.
enum class Genre { Entier, Booleen, Couleur, Texte, Lettre, Style };

// One row of the table. `nom` is what follows "--" on the command line, and `ecrire` receives a
// value already converted according to `genre`, so it has no failure path of its own.
struct Champ {
    const char* nom;
    Genre genre;
    const char* aide;
    std::function<void(OptionsImages&, const QVariant&)> ecrire;
};

// Builds the setter of a description field from a pointer to member, with T deduced from that
// member: Ecrire(&DescriptionDessin::tailleDessin) returns a function that stores into
// o.description.tailleDessin.
template <typename T> auto Ecrire(T DescriptionDessin::*membre) {
    return [membre](OptionsImages& o, const QVariant& v) {
        // QVariant::value gives a default-constructed T when the variant cannot be converted,
        // without any error. The Genre of a row must therefore make Convertir produce something
        // convertible to the member's type.
        o.description.*membre = v.value<T>();
    };
}

// The table is built on the first call and then shared, so references and iterators into it stay
// valid between calls. Row order is the order in which TexteDesChamps prints the fields.
const std::vector<Champ>& Champs() {
    static const std::vector<Champ> champs = {
        {"typeDessin", Genre::Entier,
         "1 rayures verticales, 2 rayures horizontales, 3 carrés, 4 rectangles, 5 cercles, "
         "6 ellipses, 7 losanges, 8 triangles, 20 motif d'un glyphe ; toute autre valeur : le "
         "fond seul (défaut 1)",
         Ecrire(&DescriptionDessin::typeDessin)},
        {"tailleDessin", Genre::Entier,
         "taille des figures et largeur des rayures, en pixels (défaut 15)",
         Ecrire(&DescriptionDessin::tailleDessin)},
        {"nombreDeTraces", Genre::Entier,
         "nombre de rayures, ou de figures par ligne et par colonne ; 1 : une figure centrée "
         "(défaut 9)",
         Ecrire(&DescriptionDessin::nombreDeTraces)},
        {"largeurDePlume", Genre::Entier,
         "largeur du contour des figures en pixels ; 0 : un pixel de la couleur du fond "
         "(défaut 2)",
         Ecrire(&DescriptionDessin::largeurDePlume)},
        {"plumeNoire", Genre::Booleen, "1 contour noir, 0 contour blanc (défaut 1)",
         Ecrire(&DescriptionDessin::plumeNoire)},
        {"nombreDeMotifs", Genre::Entier,
         "nombre de glyphes par ligne et par colonne ; 1 : un glyphe centré (défaut 1)",
         Ecrire(&DescriptionDessin::nombreDeMotifs)},
        {"tailleFonte", Genre::Entier, "taille du glyphe en points (défaut 250)",
         Ecrire(&DescriptionDessin::tailleFonte)},
        {"NomFonte", Genre::Texte,
         "nom de la police du glyphe ; une police absente est remplacée par la plus proche "
         "(défaut Vistrelle1)",
         Ecrire(&DescriptionDessin::NomFonte)},
        {"styleFonte", Genre::Style,
         "style du glyphe : somme de gras 1, italique 2, souligné 4, barré 8 (défaut 0)",
         Ecrire(&DescriptionDessin::styleFonte)},
        {"lettre", Genre::Lettre,
         "le caractère du glyphe, de la page de code Windows-1252 (défaut a)",
         Ecrire(&DescriptionDessin::lettre)},
        {"decalageHorizontal", Genre::Entier,
         "déplacement des glyphes vers la droite, en pixels (défaut 0)",
         Ecrire(&DescriptionDessin::decalageHorizontal)},
        {"decalageVertical", Genre::Entier,
         "déplacement des glyphes vers le haut, en pixels (défaut 0)",
         Ecrire(&DescriptionDessin::decalageVertical)},
        {"couleur1", Genre::Couleur,
         "couleur du fond 1, en hexadécimal BBVVRR comme dans le choix des couleurs : FF0000 "
         "est bleu, 0000FF rouge (défaut FFFFFF, blanc)",
         Ecrire(&DescriptionDessin::couleur1)},
        {"couleur2", Genre::Couleur, "couleur des figures et des glyphes (défaut 000000, noir)",
         Ecrire(&DescriptionDessin::couleur2)},
        {"couleur3", Genre::Couleur,
         "couleur de remplissage « Motif 3 » de l'intérieur des glyphes (défaut 000000)",
         Ecrire(&DescriptionDessin::couleur3)},
        {"choixFond", Genre::Entier,
         "fond : 0 couleur1, 1 bleu pur, 2 vert pur, 3 rouge pur (défaut 0)",
         Ecrire(&DescriptionDessin::choixFond)},
        {"choixRemplissage", Genre::Entier,
         "intérieur des glyphes : 0 couleur1, 1 couleur du fond, 2 couleur3 (défaut 1)",
         Ecrire(&DescriptionDessin::choixRemplissage)},
        {"LargeurEcran", Genre::Entier, "largeur de l'image en pixels (défaut 720)",
         Ecrire(&DescriptionDessin::LargeurEcran)},
        {"HauteurEcran", Genre::Entier, "hauteur de l'image en pixels (défaut 576)",
         Ecrire(&DescriptionDessin::HauteurEcran)},
        {"apercuImpression", Genre::Booleen,
         "1 : aperçu avant impression, l'image a la taille de la page réduite et une croix "
         "de centrage (défaut 0)",
         Ecrire(&DescriptionDessin::apercuImpression)},
        {"largeurPageApercu", Genre::Entier,
         "largeur de la page réduite de l'aperçu, en pixels (défaut 0)",
         Ecrire(&DescriptionDessin::largeurPageApercu)},
        {"hauteurPageApercu", Genre::Entier,
         "hauteur de la page réduite de l'aperçu, en pixels (défaut 0)",
         Ecrire(&DescriptionDessin::hauteurPageApercu)},
        {"largeurPage", Genre::Entier,
         "largeur de la page imprimable en pixels de l'imprimante (défaut 0)",
         Ecrire(&DescriptionDessin::largeurPage)},
        {"hauteurPage", Genre::Entier,
         "hauteur de la page imprimable en pixels de l'imprimante (défaut 0)",
         Ecrire(&DescriptionDessin::hauteurPage)},
        {"resolutionImprimante", Genre::Entier,
         "résolution de l'imprimante en points par pouce (défaut 600)",
         Ecrire(&DescriptionDessin::resolutionImprimante)},
        {"resolutionEcran", Genre::Entier,
         "résolution de l'écran en points par pouce, pour la taille des glyphes (défaut 96)",
         Ecrire(&DescriptionDessin::resolutionEcran)},
        {"qualiteJpeg", Genre::Entier, "qualité des fichiers JPEG, de 1 à 100 (défaut 100)",
         [](OptionsImages& o, const QVariant& v) {
             // Written by hand because qualiteJpeg belongs to OptionsImages itself, out of reach
             // of Ecrire, which takes members of DescriptionDessin.
             o.qualiteJpeg = v.toInt();
         }},
    };
    return champs;
}

// The value of a field as its member expects it, or an error naming the field.
std::optional<QVariant> Convertir(const Champ& champ, const QString& texte, QString& erreur) {
    const QString nom = QString::fromLatin1(champ.nom);
    // There is no default case, so a compiler that checks enum switches can point here when a
    // Genre is added without a conversion.
    switch (champ.genre) {
    case Genre::Entier:
        if (const auto v = EntierDecimal(texte))
            return QVariant(*v);
        erreur = QStringLiteral("%1 : %2").arg(nom, MessageEntierIncorrect(texte));
        return std::nullopt;
    case Genre::Booleen:
        // Just the two texts "0" and "1" are accepted: "true", "01" or an empty value is refused.
        if (texte == QLatin1String("0") || texte == QLatin1String("1"))
            return QVariant(texte == QLatin1String("1"));
        erreur = QStringLiteral("%1 : '%2' n'est ni 1 ni 0").arg(nom, texte);
        return std::nullopt;
    case Genre::Style:
        // 15 is the sum of all four style bits, 1 + 2 + 4 + 8. The range is checked before the
        // narrowing to eight bits, where 257 would otherwise turn into 1.
        if (const auto v = EntierDecimal(texte); v && *v >= 0 && *v <= 15)
            return QVariant::fromValue(std::uint8_t(*v));
        erreur = QStringLiteral("%1 : '%2' n'est pas un style de 0 à 15").arg(nom, texte);
        return std::nullopt;
    case Genre::Couleur: {
        bool ok = false;
        const uint valeur = texte.toUInt(&ok, 16);
        // toUInt in base 16 also takes a 0x prefix, a sign or surrounding spaces, and values wider
        // than a colour. This test keeps to one to six hexadecimal digits. Shorter texts count as
        // having leading zeros: "FF" is 0x0000FF, which is red in the BBVVRR order.
        const bool chiffres = !texte.isEmpty() && texte.size() <= 6 &&
                              std::all_of(texte.begin(), texte.end(), [](QChar c) {
                                  return c.isDigit() || QStringLiteral("abcdefABCDEF").contains(c);
                              });
        if (ok && chiffres)
            return QVariant(Couleur(valeur));
        erreur = QStringLiteral("%1 : '%2' n'est pas une couleur hexadécimale (000000 à FFFFFF)")
                     .arg(nom, texte);
        return std::nullopt;
    }
    case Genre::Lettre: {
        // Two conditions must hold: the text has a byte in the code page, and DernierCaractere
        // gives the whole text back unchanged. The byte, not the QString, is what the field
        // stores.
        if (const auto octet = OctetDeLettre(texte); octet && DernierCaractere(texte) == texte)
            return QVariant::fromValue(*octet);
        erreur = QStringLiteral("%1 : '%2' n'est pas un caractère de la page de code "
                                "Windows-1252")
                     .arg(nom, texte);
        return std::nullopt;
    }
    case Genre::Texte:
        return QVariant(texte);
    }
    // Reached only if `genre` holds no named enumerator; every case above returns.
    return std::nullopt;
}

// --unite=NOM, read before the other arguments: the unit decides how --tailleDessin reads,
// wherever it comes. False, with `erreur`, for a name that is not a unit.
bool LireUnite(const QStringList& arguments, OptionsImages& options, QString& erreur) {
    // The scan does not stop at the first match: with several --unite the last one wins, but an
    // unknown name in any of them refuses the run.
    for (const QString& argument : arguments) {
        if (!argument.startsWith(QLatin1String("--unite=")))
            continue;
        // 8 is the length of "--unite=", so `nom` is all that follows the sign.
        const QString nom = argument.mid(8);
        options.unite = UniteDeNom(nom);
        // Pixels is a known unit but is refused here, since sizes in pixels are what
        // --tailleDessin already means when no unit is given.
        if (!options.unite || *options.unite == Unite::Pixels) {
            erreur = QStringLiteral("unite : '%1' n'est pas une unité (mm, cpcm ou cpd)").arg(nom);
            return false;
        }
    }
    return true;
}

QString MessageValeurManquante(const QString& nom) {
    return QStringLiteral("%1 : valeur manquante, écrire --%1=valeur").arg(nom);
}

// True for the options read as real measures (and for --echelleContraste): --distance,
// --pixelsParMm, and --tailleDessin once a unit is given.
bool OptionMesure(const QString& nom, const OptionsImages& options) {
    // The answer for tailleDessin depends on options.unite, so LireUnite must have run first. With
    // it unset, the name falls through to LireChamp and reads as a whole number of pixels.
    return nom == QLatin1String("distance") || nom == QLatin1String("pixelsParMm") ||
           nom == QLatin1String("echelleContraste") ||
           (nom == QLatin1String("tailleDessin") && options.unite);
}

// The value of a measure option (OptionMesure), checked against its range.
bool LireMesure(const QString& nom, const QString& valeur, OptionsImages& options,
                QString& erreur) {
    // The ladder is parsed as a whole by LireEchelleContraste; its reason is put after the
    // option's name so that the user knows which argument to correct.
    if (nom == QLatin1String("echelleContraste")) {
        QString raison;
        options.echelleContraste = LireEchelleContraste(valeur, raison);
        if (!options.echelleContraste)
            erreur = QStringLiteral("echelleContraste : %1").arg(raison);
        return options.echelleContraste.has_value();
    }
    const std::optional<double> reel = ReelSaisi(valeur);
    const bool distance = nom == QLatin1String("distance");
    const bool pixels = nom == QLatin1String("pixelsParMm");
    // Any name other than the two tested is tailleDessin. Its bounds are 0 to 1e9, and the
    // separate `<= 0` test below excludes zero itself.
    const double minimum = distance ? distanceMinCm : pixels ? pixelsParMmMin : 0.0;
    const double maximum = distance ? distanceMaxCm : pixels ? pixelsParMmMax : 1e9;
    if (!reel || *reel < minimum || *reel > maximum || *reel <= 0) {
        erreur = QStringLiteral("%1 : '%2' n'est pas un nombre de %3 à %4 (avec « . » "
                                "ou « , »)")
                     .arg(nom, valeur, TexteReel(minimum, 1), TexteReel(maximum, 0));
        // A size gets its own message, naming the unit in place of the bounds, and it replaces the
        // one just built. Reading *options.unite is valid here because OptionMesure lets
        // tailleDessin through only when a unit is set.
        if (!distance && !pixels)
            erreur = QStringLiteral("%1 : '%2' n'est pas une mesure positive en %3 "
                                    "(avec « . » ou « , »)")
                         .arg(nom, valeur, SymboleUnite(*options.unite));
        return false;
    }
    if (distance)
        options.distanceCm = *reel;
    else if (pixels)
        options.pixelsParMm = *reel;
    else {
        // The measure is kept aside and description.tailleDessin is left alone. tailleDonnee is
        // what VerifierEnsemble later looks at to know that a size came with the unit.
        options.tailleMesuree = *reel;
        options.tailleDonnee = true;
    }
    return true;
}

// --serie=FICHIER or --premier=N.
bool LireSerieOuPremier(const QString& nom, const QString& argument, qsizetype egal,
                        OptionsImages& options, QString& erreur) {
    // `egal` is the index of the first '=', or -1. For "--serie=" it is 7 and the size is 8, so
    // egal + 1 equals the size and the empty file name is refused.
    if (egal < 0 || (nom == QLatin1String("serie") && egal + 1 == argument.size())) {
        erreur = MessageValeurManquante(nom);
        return false;
    }
    const QString valeur = argument.mid(egal + 1);
    if (nom == QLatin1String("serie")) {
        options.serie = valeur;
        return true;
    }
    const std::optional<int> premier = EntierDecimal(valeur);
    if (!premier) {
        erreur = QStringLiteral("premier : %1").arg(MessageEntierIncorrect(valeur));
        return false;
    }
    options.premier = *premier;
    return true;
}

// --champ=valeur for one of the description's fields (Champs), or qualiteJpeg.
bool LireChamp(const QString& nom, const QString& argument, qsizetype egal, OptionsImages& options,
               QString& erreur) {
    // Names are compared with their case: "LargeurEcran" is found, "largeurEcran" is not.
    const auto champ = std::find_if(Champs().begin(), Champs().end(),
                                    [&](const Champ& c) { return nom == QLatin1String(c.nom); });
    if (champ == Champs().end()) {
        erreur = QStringLiteral("%1 : champ inconnu (voir --help)").arg(nom);
        return false;
    }
    if (egal < 0) {
        erreur = MessageValeurManquante(nom);
        return false;
    }
    // The value may be empty at this point. Convertir decides: a text field takes an empty string,
    // a colour does not.
    const std::optional<QVariant> valeur = Convertir(*champ, argument.mid(egal + 1), erreur);
    if (!valeur)
        return false;
    // Nothing is written until the conversion has succeeded. A field given twice is simply written
    // twice, so its last value stays.
    champ->ecrire(options, *valeur);
    return true;
}

// One argument: the output file, a switch, a measure, the series or a field.
bool LireArgument(const QString& argument, OptionsImages& options, QString& erreur) {
    // Everything without a double dash counts as the output path, including a word with a single
    // dash; "-h" never gets this far because LireOptions handles it first.
    if (!argument.startsWith(QLatin1String("--"))) {
        if (!options.sortie.isEmpty()) {
            erreur = QStringLiteral("un seul fichier de sortie est attendu, '%1' est en trop")
                         .arg(argument);
            return false;
        }
        options.sortie = argument;
        return true;
    }
    const qsizetype egal = argument.indexOf(QLatin1Char('='));
    // The name stops at the first '=', so a value may contain others: "--serie=a=b.jop" has egal =
    // 7, the name "serie" and the value "a=b.jop". Without '=', a length of -1 takes the rest of
    // the argument.
    const QString nom = argument.mid(2, egal < 0 ? -1 : egal - 2);
    if (egal < 0) {
        // Each pair holds a pointer into `options`, so copying the pair in the loop still sets the
        // real flag. Switches match only without '=': "--motifs=1" goes on to LireChamp and is
        // refused as an unknown field.
        for (auto [interrupteur, valeur] :
             {std::pair{"motifs", &options.motifs}, std::pair{"progression", &options.progression},
              std::pair{"piedDePage", &options.piedDePage},
              std::pair{"accepterGrandeSerie", &options.accepterGrandeSerie}})
            if (nom == QLatin1String(interrupteur)) {
                *valeur = true;
                return true;
            }
    }
    // LireUnite has already checked and stored the value. "--unite" without '=' does not match
    // there or here, and ends in LireChamp as an unknown field.
    if (nom == QLatin1String("unite") && egal >= 0)
        return true; // read before
    // This has to come before LireChamp: tailleDessin is also in the table, which would refuse a
    // measure such as 2.5 as not being a whole number.
    if (OptionMesure(nom, options)) {
        if (egal < 0) {
            erreur = MessageValeurManquante(nom);
            return false;
        }
        return LireMesure(nom, argument.mid(egal + 1), options, erreur);
    }
    // Only notes that the count was asked for; the value itself is still read by LireChamp below.
    // A bad value ends the run, so the early flag does no harm.
    if (nom == QLatin1String("nombreDeTraces"))
        options.nombreDonne = true;
    if (nom == QLatin1String("serie") || nom == QLatin1String("premier"))
        return LireSerieOuPremier(nom, argument, egal, options, erreur);
    return LireChamp(nom, argument, egal, options, erreur);
}

// A picture has at least one pixel each way: the screen size always, the reduced page too
// when the picture is the print preview (a PDF sets its own page).
bool VerifierTailles(const OptionsImages& options, QString& erreur) {
    const DescriptionDessin& d = options.description;
    const bool pdf = options.sortie.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
    // Both the preview flag and the output name are needed, and either may come last on the
    // command line, which is why this check waits until all arguments are read.
    const bool pageApercu = d.apercuImpression && !pdf;
    // Each entry carries its own minimum. Outside the preview the page sizes may stay at 0, but
    // the minimum of 0 still refuses negative ones.
    for (const auto& [nom, valeur, minimum] :
         {std::tuple{"LargeurEcran", d.LargeurEcran, 1},
          std::tuple{"HauteurEcran", d.HauteurEcran, 1},
          std::tuple{"largeurPageApercu", d.largeurPageApercu, pageApercu ? 1 : 0},
          std::tuple{"hauteurPageApercu", d.hauteurPageApercu, pageApercu ? 1 : 0}}) {
        if (valeur < minimum) {
            // Two wordings for one refusal: -5 is reported as negative, while 0 where 1 is
            // required is told the minimum.
            erreur =
                valeur < 0
                    ? QStringLiteral("%1 : la taille de l'image ne peut pas être négative (%2)")
                          .arg(QString::fromLatin1(nom))
                          .arg(valeur)
                    : QStringLiteral("%1 : la taille de l'image doit être d'au moins 1 pixel "
                                     "(%2)")
                          .arg(QString::fromLatin1(nom))
                          .arg(valeur);
            return false;
        }
    }
    return true;
}

// The options that go together: a measure with its unit, the contrast ladder without a
// series, --motifs with one; an output file whose extension names a format.
bool VerifierEnsemble(const OptionsImages& options, QString& erreur) {
    // Without a size, tailleMesuree would still be its initial 0, and there would be nothing to
    // convert from the unit.
    if (options.unite && !options.tailleDonnee) {
        erreur = QStringLiteral("tailleDessin : avec --unite, donner la mesure "
                                "(--tailleDessin=5 en mm, ou la fréquence en c/cm ou c/°)");
        return false;
    }
    if (options.echelleContraste && !options.serie.isEmpty()) {
        erreur = QStringLiteral("echelleContraste : ne s'emploie pas avec --serie");
        return false;
    }
    if (options.motifs && options.serie.isEmpty()) {
        erreur = QStringLiteral("motifs : s'emploie avec --serie=FICHIER.jop");
        return false;
    }
    if (options.sortie.isEmpty()) {
        erreur =
            QStringLiteral("fichier de sortie manquant (SORTIE.bmp, SORTIE.jpg ou SORTIE.pdf)");
        return false;
    }
    // When there is no dot, section returns the whole text, so an output named just "bmp" would
    // look like a valid extension. The test for a dot below excludes it. Lower-casing lets
    // "IMAGE.BMP" pass.
    const QString extension = options.sortie.section(QLatin1Char('.'), -1).toLower();
    if (!options.sortie.contains(QLatin1Char('.')) ||
        (extension != QLatin1String("bmp") && extension != QLatin1String("jpg") &&
         extension != QLatin1String("jpeg") && extension != QLatin1String("pdf"))) {
        erreur = QStringLiteral("%1 : le fichier de sortie doit finir par .bmp, .jpg ou .pdf")
                     .arg(options.sortie);
        return false;
    }
    return true;
}

} // namespace

DescriptionDessin DescriptionDeDepart() {
    // Members not assigned below keep the defaults declared in DescriptionDessin.
    DescriptionDessin d;
    d.typeDessin = RayuresVerticales;
    d.couleur1 = 0xFFFFFF;
    d.couleur2 = 0x000000;
    d.couleur3 = 0x000000;
    return d;
}

std::optional<OptionsImages> LireOptions(const QStringList& arguments, QString& erreur) {
    OptionsImages options;
    // A request for help wins over any fault of the other arguments.
    if (arguments.contains(QStringLiteral("--help")) || arguments.contains(QStringLiteral("-h"))) {
        options.aide = true;
        return options;
    }
    if (arguments.contains(QStringLiteral("--version"))) {
        options.version = true;
        return options;
    }
    // This must precede the loop below, since LireArgument relies on options.unite to choose how
    // --tailleDessin is read.
    if (!LireUnite(arguments, options, erreur))
        return std::nullopt;
    for (const QString& argument : arguments)
        if (!LireArgument(argument, options, erreur))
            return std::nullopt;
    // These checks concern the final values and combinations, so they do not depend on the order
    // of the arguments. Sizes come first and hide a fault of combination when both are present.
    if (!VerifierTailles(options, erreur) || !VerifierEnsemble(options, erreur))
        return std::nullopt;
    return options;
}

QString TexteDesChamps() {
    QString texte;
    for (const Champ& champ : Champs()) {
        texte += QStringLiteral("  --%1=valeur\n").arg(QString::fromLatin1(champ.nom));
        QString ligne;
        // The help strings hold accented letters in UTF-8; decoding them first makes the widths
        // below count characters, not bytes.
        for (const QString& mot : QString::fromUtf8(champ.aide).split(QLatin1Char(' '))) {
            // The limit is 74 because each line is indented by 6, for 80 in all. With 70
            // characters already in the line, a word of 3 gives 70 + 1 + 3 = 74 and fits, while a
            // word of 4 starts a new line. A word is never cut, and the test for an empty line
            // avoids printing a blank one before a very long word.
            if (!ligne.isEmpty() && ligne.size() + 1 + mot.size() > 74) {
                texte += QStringLiteral("      ") + ligne + QLatin1Char('\n');
                ligne.clear();
            }
            ligne += (ligne.isEmpty() ? QString() : QStringLiteral(" ")) + mot;
        }
        // The loop writes a line only when the next word overflows it, so the last one is still
        // pending here.
        texte += QStringLiteral("      ") + ligne + QLatin1Char('\n');
    }
    return texte;
}
