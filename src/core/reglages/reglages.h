#pragma once

#include <QString>

#include <array>
#include <map>
#include <optional>

class MagasinReglages;
struct DescriptionDessin;

// The picture settings as they were loaded at start-up, after the bounds and defaults. Written
// only by ChargerReglages; read to refill the drawing window and the settings window, and by
// the memory of patterns and colours when it starts. NomFonte is the stored text, empty when
// the store had none.
struct SessionReglages {
    int LargeurEcran = 720;
    int HauteurEcran = 576;
    int nombreDeMotifs = 1;
    int nombreDeTraces = 9;
    int largeurDePlume = 2;
    int tailleDessin = 15;
    int tailleFonte = 250;
    int qualiteJpeg = 100;
    bool ImageBitmap = false;
    QString CheminDesFichiers;
    QString NomNoirEtBlanc;
    QString NomVif;
    QString NomPastel;
    QString NomFonte;

    bool operator==(const SessionReglages&) const = default;
};

// What the measures of pictures rest on: the screen's calibration, the viewing distance (of all
// pupils, and of a pupil who has their own), and whether printed pages carry a footer with
// their scale. Stored under their own names ("PixelsParMm", "DistanceVision",
// "DistancesEleves", "PiedDePageMesures"), written only once they have been set, so that a
// store without them stays as it was. Absent values take the defaults of core/mesures.
struct ReglagesMesures {
    std::optional<double> pixelsParMm;         // calibrated screen; absent: what it reports
    std::optional<double> distanceCm;          // of all pupils; absent: 57 cm
    std::map<QString, double> distancesEleves; // pupil name → cm
    bool piedDePage = false;                   // printed pages state their scale
    QString eleve;                             // the pupil the measures are for; not stored
    bool piedDePageStocke = false;             // the store held a footer choice
    bool distancesStockees = false;            // the store held pupils' distances

    // The distance for `eleve` (their own, or that of all pupils), in cm.
    [[nodiscard]] double Distance(const QString& nomEleve) const;
    bool operator==(const ReglagesMesures&) const = default;
};

// The settings of picture making that are not part of the drawing description: where and how
// pictures are saved. Together with the eight persisted fields of the description (picture
// size, font name and the five counts and sizes) they are what the store keeps between runs.
struct Reglages {
    QString CheminDesFichiers; // folder of the saved pictures, ending with a separator
    QString NomNoirEtBlanc = QStringLiteral("NetB"); // prefix 1
    QString NomVif = QStringLiteral("Vif");          // prefix 2
    QString NomPastel = QStringLiteral("Pastel");    // prefix 3
    int numeroNetB = 0;                              // counter of prefix 1, any value
    int numeroVif = 0;                               // counter of prefix 2
    int numeroPastel = 0;                            // counter of prefix 3
    bool ImageBitmap = false;                        // true saves bitmaps, false JPEG files
    int qualiteJpeg = 100;
    int choixPrefixe = 1; // prefix in use, 1..3; not stored
    SessionReglages SessionPrecedente;
    ReglagesMesures mesures;

    Reglages();
};

// The folder pictures go to when the store names none: "C:\ImagesVistrelle\" on Windows, the
// user's home folder + "/ImagesVistrelle/" elsewhere.
QString DossierImagesParDefaut();

// The three size presets, for preset k = 1..3 at index k - 1: DVD, HD Ready, Full HD.
struct FormatImage {
    int largeur;
    int hauteur;
};
inline constexpr std::array<FormatImage, 3> formatsImage{{{720, 576}, {1280, 720}, {1920, 1080}}};

// The parts of the session values that AppliquerSession copies back into the current ones.
struct PartiesSession {
    // LargeurEcran and HauteurEcran, into the description.
    bool tailleImage = false;
    // The five counts and sizes into the description, and NomFonte when it is not empty.
    bool valeursDessin = false;
    // ImageBitmap, CheminDesFichiers and the three prefixes, into the settings.
    bool fichiers = false;
    // qualiteJpeg, into the settings.
    bool qualiteJpeg = false;
};

// Copies the chosen parts of `session` into `reglages` and `description`; the rest of both
// (the counters, the prefix in use, the colours, the measures...) stays.
void AppliquerSession(const SessionReglages& session, PartiesSession parties, Reglages& reglages,
                      DescriptionDessin& description);

// Loads the settings from the store into `reglages` and `description`, applying the defaults
// of absent values and the replacements of values outside their accepted ranges, and keeps a
// copy in reglages.SessionPrecedente. An absent or empty font name leaves description.NomFonte
// as it is. Counters absent from the store keep their value. The prefixes are taken through
// PrefixeSaisi.
void ChargerReglages(const MagasinReglages& magasin, Reglages& reglages,
                     DescriptionDessin& description);

// Reads the measures' values: a stored pixels per mm or distance outside the bounds of
// core/mesures, or that is not a number, reads as absent; a pupil line that does not read is
// skipped. Called by ChargerReglages; the command-line tool calls it alone.
void ChargerMesures(const MagasinReglages& magasin, ReglagesMesures& mesures);

// Writes the measures' values that are set (numbers with "."), without opening or closing the
// store. Called by EnregistrerReglages.
void EnregistrerMesures(MagasinReglages& magasin, const ReglagesMesures& mesures);

// Writes the current values, without bounds, to the store; writes nothing when the store
// cannot be opened for writing.
void EnregistrerReglages(MagasinReglages& magasin, const Reglages& reglages,
                         const DescriptionDessin& description);

// A file-name prefix as the user typed it, or as the store holds it: without its leading and
// trailing blanks (tabs and line ends included), as pupil names are, so that no saved picture's
// name begins or ends with blanks. What is left may be empty.
[[nodiscard]] QString PrefixeSaisi(const QString& texte);

// The path shown in the settings window: every blank becomes "_", and a blank is added after
// each 45th character so that the label can wrap (90 characters give 92).
QString CheminPourEtiquette(const QString& chemin);

// The folder part of a chosen file: everything up to and including the last path separator
// (or, on Windows, drive colon). Empty when there is none.
QString DossierDuFichier(const QString& fichier);
