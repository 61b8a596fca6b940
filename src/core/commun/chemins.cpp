/*
 * Builds the program's paths by joining strings, without touching the disk, and derives the
 * application title from the same program path. Both rest on finding the last separator of either
 * kind.
 */
#include "core/commun/chemins.h"

#include <QDir>

namespace {
qsizetype DernierSeparateur(const QString& chemin) {
    // Without a separator this is -1, so the callers' + 1 gives 0: an empty folder and the whole
    // text as name.
    return std::max(chemin.lastIndexOf(QLatin1Char('/')), chemin.lastIndexOf(QLatin1Char('\\')));
}
} // namespace

Chemins CalculerChemins(const QString& cheminProgramme) {
    return CalculerCheminsDepuisDossier(
        cheminProgramme.left(DernierSeparateur(cheminProgramme) + 1));
}

Chemins CalculerCheminsDepuisDossier(const QString& dossier) {
    Chemins c;
    c.dossierProgramme = dossier;
    // An empty base stays empty, giving relative paths such as "Pictures"; adding "/" would point
    // them at the root.
    if (!dossier.isEmpty() && !dossier.endsWith(QLatin1Char('/')) &&
        !dossier.endsWith(QLatin1Char('\\')))
        c.dossierProgramme += QLatin1Char('/');
    c.dossierImages = c.dossierProgramme + QStringLiteral("Pictures");
    c.dossierParametres = c.dossierProgramme + QStringLiteral("Parameters");
    c.fichierSpriteGris = c.dossierImages + QStringLiteral("/spriteGris.bmp");
    c.fichierEleves = c.dossierParametres + QStringLiteral("/listeEleves.lel");
    c.fichierMotifsDefaut = c.dossierParametres + QLatin1Char('/') + nomMotifsSysteme;
    return c;
}

QString Chemins::Resoudre(const QString& chemin) const {
    if (chemin.isEmpty() || QDir::isAbsolutePath(chemin))
        return chemin;
    QString relatif = chemin;
    relatif.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return dossierProgramme + relatif;
}

QString TitreApplication(const QString& cheminProgramme) {
    QString nom = cheminProgramme.mid(DernierSeparateur(cheminProgramme) + 1);
    const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
    // A dot in first place is part of the name, so ".abc" is not cut to nothing.
    if (point > 0)
        nom.truncate(point);
    if (nom.isEmpty())
        return nom;
    return nom.left(1).toUpper() + nom.mid(1).toLower();
}
