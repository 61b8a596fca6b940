#pragma once

#include <QString>

// The program's folders and file paths, fixed once at start-up from the program file's path.
// Folders other than dossierProgramme carry no trailing separator.
struct Chemins {
    QString dossierProgramme;  // folder of the program file, with its final separator
    QString dossierImages;     // dossierProgramme + "Pictures"
    QString dossierParametres; // dossierProgramme + "Parameters"
    QString fichierEleves;
    QString fichierMotifsDefaut;
    QString fichierSpriteGris;

    // A path kept relative (the default pictures, a pupil's picture) resolved against
    // dossierProgramme; an absolute path is returned as it stands.
    QString Resoudre(const QString& chemin) const;
};

inline const QString nomMotifsSysteme = QStringLiteral("motifs178919681917.jop");
inline const QString racineNomMotifs = QStringLiteral("motifs");
inline const QString extensionMotifs = QStringLiteral(".jop");

// Computes the paths from the full path of the program file ("/" or "\" as separators).
// Nothing is tested for existence or created.
Chemins CalculerChemins(const QString& cheminProgramme);

// The same paths with `dossier` as their base in place of the program's folder (the user's
// data folder of an installed copy); a final separator is added when missing.
Chemins CalculerCheminsDepuisDossier(const QString& dossier);

// The application title derived from the program file: its name without folder and extension,
// first letter in upper case and every later letter in lower case ("AbcDef2.exe" gives
// "Abcdef2", "vistrelle" gives "Vistrelle").
QString TitreApplication(const QString& cheminProgramme);
