/*
 * Moves the picture settings between the store and the current values, which live in Reglages and
 * DescriptionDessin. Loading fills SessionPrecedente with bounded or default values, then
 * AppliquerSession copies them into the current ones; the counters and the measures go straight to
 * Reglages. Saving takes the current values, not the session copy, and writes them between one
 * OuvrirEnEcriture and one Fermer. The value names are literals repeated in the loading and saving
 * code, so a name changed on one side only loses the stored value. The remaining functions shape
 * prefixes and paths as text.
 */
#include "core/reglages/reglages.h"

#include "core/dessin/description_dessin.h"
#include "core/mesures/mesures.h"
#include "core/reglages/magasin_reglages.h"

#include <QDir>

#include <algorithm>

namespace {
// An integer value with its accepted range and the value that replaces an absent or
// out-of-range one.
int EntierBorne(const MagasinReglages& magasin, const QString& nom, int minimum, int maximum,
                int remplacement) {
    const std::optional<int> v = magasin.LireEntier(nom);
    // Both bounds are accepted, and a value beyond them is replaced, not clamped: a LargeurEcran
    // of 9000 gives 720, not 8000.
    if (!v || *v < minimum || *v > maximum)
        return remplacement;
    return *v;
}

QString TexteOuDefaut(const MagasinReglages& magasin, const QString& nom, const QString& defaut) {
    // A stored empty text counts as a value and is returned as it is; the default serves only when
    // LireTexte returns nothing.
    return magasin.LireTexte(nom).value_or(defaut);
}
} // namespace

// Only the current folder gets its default here; the one in SessionPrecedente stays empty until
// ChargerReglages runs.
Reglages::Reglages()
    : CheminDesFichiers(DossierImagesParDefaut()) {}

QString DossierImagesParDefaut() {
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\ImagesVistrelle\\");
#else
    return QDir::homePath() + QStringLiteral("/ImagesVistrelle/");
#endif
}

void ChargerReglages(const MagasinReglages& magasin, Reglages& reglages,
                     DescriptionDessin& description) {
    // A reference, so filling s fills reglages.SessionPrecedente itself.
    SessionReglages& s = reglages.SessionPrecedente;
    s.LargeurEcran = EntierBorne(magasin, QStringLiteral("LargeurEcran"), 5, 8000, 720);
    s.HauteurEcran = EntierBorne(magasin, QStringLiteral("HauteurEcran"), 5, 6000, 576);
    s.nombreDeMotifs = EntierBorne(magasin, QStringLiteral("nombreDeMotifs"), 1, 100, 1);
    s.nombreDeTraces = EntierBorne(magasin, QStringLiteral("nombreDeTraces"), 1, 100, 9);
    s.largeurDePlume = EntierBorne(magasin, QStringLiteral("largeurDePlume"), 1, 30, 2);
    s.tailleDessin = EntierBorne(magasin, QStringLiteral("tailleDessin"), 1, 300, 15);
    s.tailleFonte = EntierBorne(magasin, QStringLiteral("tailleFonte"), 12, 400, 250);

    // Any integer other than 0 reads as true; saving writes 1 or 0.
    s.ImageBitmap = magasin.LireEntier(QStringLiteral("ImageBitmap")).value_or(0) != 0;
    s.CheminDesFichiers =
        TexteOuDefaut(magasin, QStringLiteral("CheminDesFichiers"), DossierImagesParDefaut());
    s.NomNoirEtBlanc = PrefixeSaisi(
        TexteOuDefaut(magasin, QStringLiteral("NomNoirEtBlanc"), QStringLiteral("NetB")));
    s.NomVif =
        PrefixeSaisi(TexteOuDefaut(magasin, QStringLiteral("NomVif"), QStringLiteral("Vif")));
    s.NomPastel =
        PrefixeSaisi(TexteOuDefaut(magasin, QStringLiteral("NomPastel"), QStringLiteral("Pastel")));

    // No default name is needed: an empty one makes AppliquerSession keep the font already in the
    // description.
    s.NomFonte = magasin.LireTexte(QStringLiteral("NomFonte")).value_or(QString());

    // The counters have no field in SessionReglages, so applying the session again later does not
    // set them back. They have no bounds either: any stored integer is taken.
    if (const auto n = magasin.LireEntier(QStringLiteral("numeroNetB")))
        reglages.numeroNetB = *n;
    if (const auto n = magasin.LireEntier(QStringLiteral("numeroVif")))
        reglages.numeroVif = *n;
    if (const auto n = magasin.LireEntier(QStringLiteral("numeroPastel")))
        reglages.numeroPastel = *n;

    // The name, with its accent and its space, must stay identical to the one in
    // EnregistrerReglages. A stored 5 gives 100, since it is below 12.
    s.qualiteJpeg = EntierBorne(magasin, QStringLiteral("Qualité Jpeg"), 12, 100, 100);

    // The loaded values are the current ones: a run that never opens picture making writes
    // back what it loaded.
    AppliquerSession(
        s, {.tailleImage = true, .valeursDessin = true, .fichiers = true, .qualiteJpeg = true},
        reglages, description);
    ChargerMesures(magasin, reglages.mesures);
}

// Each flag works alone, and one left unset is false, so a caller can restore the picture size,
// for example, without touching the prefixes.
void AppliquerSession(const SessionReglages& s, PartiesSession parties, Reglages& reglages,
                      DescriptionDessin& description) {
    if (parties.tailleImage) {
        description.LargeurEcran = s.LargeurEcran;
        description.HauteurEcran = s.HauteurEcran;
    }
    if (parties.valeursDessin) {
        description.nombreDeMotifs = s.nombreDeMotifs;
        description.nombreDeTraces = s.nombreDeTraces;
        description.largeurDePlume = s.largeurDePlume;
        description.tailleDessin = s.tailleDessin;
        description.tailleFonte = s.tailleFonte;
        // Copying an empty name would erase the font that the description already has.
        if (!s.NomFonte.isEmpty())
            description.NomFonte = s.NomFonte;
    }
    if (parties.fichiers) {
        reglages.ImageBitmap = s.ImageBitmap;
        reglages.CheminDesFichiers = s.CheminDesFichiers;
        reglages.NomNoirEtBlanc = s.NomNoirEtBlanc;
        reglages.NomVif = s.NomVif;
        reglages.NomPastel = s.NomPastel;
    }
    if (parties.qualiteJpeg)
        reglages.qualiteJpeg = s.qualiteJpeg;
}

// The pupil's own distance comes first, then the common one, then the default: with 40 stored for
// one pupil and a common distance of 60, that pupil gets 40 and the others 60.
double ReglagesMesures::Distance(const QString& nomEleve) const {
    // An empty name means no pupil, so it goes to the common distance even if the map held an
    // empty key.
    if (const auto it = distancesEleves.find(nomEleve);
        !nomEleve.isEmpty() && it != distancesEleves.end())
        return it->second;
    return distanceCm.value_or(distanceParDefautCm);
}

namespace {
// Unlike EntierBorne, this gives no replacement value: the measure stays absent, so a default is
// not saved later as if it had been set.
std::optional<double> ReelBorne(const std::optional<QString>& texte, double minimum,
                                double maximum) {
    if (!texte)
        return std::nullopt;
    const std::optional<double> v = ReelSaisi(*texte);
    if (!v || *v < minimum || *v > maximum)
        return std::nullopt;
    return v;
}

// Ten significant digits with a point as separator, whatever the locale: 3.7795275591 is stored as
// 3.779527559.
QString TexteStocke(double v) {
    return QString::number(v, 'g', 10);
}
} // namespace

void ChargerMesures(const MagasinReglages& magasin, ReglagesMesures& m) {
    m.pixelsParMm =
        ReelBorne(magasin.LireTexte(QStringLiteral("PixelsParMm")), pixelsParMmMin, pixelsParMmMax);
    m.distanceCm = ReelBorne(magasin.LireTexte(QStringLiteral("DistanceVision")), distanceMinCm,
                             distanceMaxCm);
    // Cleared first, so that loading again does not keep pupils who are no longer in the store.
    m.distancesEleves.clear();
    const std::optional<QString> lignes = magasin.LireTexte(QStringLiteral("DistancesEleves"));
    // True even when the stored text is empty; EnregistrerMesures relies on it to know that the
    // name exists.
    m.distancesStockees = lignes.has_value();
    if (lignes) {
        for (const QString& ligne : lignes->split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            // Each line holds a name, a tab and a distance. Splitting at the last tab leaves any
            // earlier tab inside the name.
            const qsizetype tab = ligne.lastIndexOf(QLatin1Char('\t'));
            // Covers both a line without a tab (-1) and one with an empty name (0).
            if (tab <= 0)
                continue;
            // When a name comes twice, the last line with a valid distance wins.
            if (const auto d = ReelBorne(ligne.mid(tab + 1), distanceMinCm, distanceMaxCm))
                m.distancesEleves[ligne.left(tab)] = *d;
        }
    }
    const std::optional<int> pied = magasin.LireEntier(QStringLiteral("PiedDePageMesures"));
    // Keeps a stored 0 distinct from an absent value, which piedDePage alone cannot do.
    m.piedDePageStocke = pied.has_value();
    m.piedDePage = pied.value_or(0) != 0;
}

void EnregistrerMesures(MagasinReglages& magasin, const ReglagesMesures& m) {
    if (m.pixelsParMm)
        magasin.EcrireTexte(QStringLiteral("PixelsParMm"), TexteStocke(*m.pixelsParMm));
    if (m.distanceCm)
        magasin.EcrireTexte(QStringLiteral("DistanceVision"), TexteStocke(*m.distanceCm));
    // When loading found the name, the text is written even for an empty map; skipping it would
    // bring removed pupils back at the next load.
    if (m.distancesStockees || !m.distancesEleves.empty()) {
        QString lignes;
        for (const auto& [nom, distance] : m.distancesEleves)
            lignes += nom + QLatin1Char('\t') + TexteStocke(distance) + QLatin1Char('\n');
        magasin.EcrireTexte(QStringLiteral("DistancesEleves"), lignes);
    }
    // A footer turned off is written as 0 when loading found a choice. With no stored choice and
    // no footer, the store stays as it was.
    if (m.piedDePageStocke || m.piedDePage)
        magasin.EcrireEntier(QStringLiteral("PiedDePageMesures"), m.piedDePage ? 1 : 0);
}

void EnregistrerReglages(MagasinReglages& magasin, const Reglages& reglages,
                         const DescriptionDessin& description) {
    if (!magasin.OuvrirEnEcriture())
        return;
    magasin.EcrireTexte(QStringLiteral("CheminDesFichiers"), reglages.CheminDesFichiers);
    magasin.EcrireTexte(QStringLiteral("NomNoirEtBlanc"), reglages.NomNoirEtBlanc);
    magasin.EcrireTexte(QStringLiteral("NomVif"), reglages.NomVif);
    magasin.EcrireTexte(QStringLiteral("NomPastel"), reglages.NomPastel);
    magasin.EcrireTexte(QStringLiteral("NomFonte"), description.NomFonte);
    // Stored without checks: an out-of-range size is replaced only when ChargerReglages reads it.
    magasin.EcrireEntier(QStringLiteral("LargeurEcran"), description.LargeurEcran);
    magasin.EcrireEntier(QStringLiteral("HauteurEcran"), description.HauteurEcran);
    magasin.EcrireEntier(QStringLiteral("numeroNetB"), reglages.numeroNetB);
    magasin.EcrireEntier(QStringLiteral("numeroVif"), reglages.numeroVif);
    magasin.EcrireEntier(QStringLiteral("numeroPastel"), reglages.numeroPastel);
    magasin.EcrireEntier(QStringLiteral("nombreDeMotifs"), description.nombreDeMotifs);
    magasin.EcrireEntier(QStringLiteral("nombreDeTraces"), description.nombreDeTraces);
    magasin.EcrireEntier(QStringLiteral("largeurDePlume"), description.largeurDePlume);
    magasin.EcrireEntier(QStringLiteral("tailleDessin"), description.tailleDessin);
    magasin.EcrireEntier(QStringLiteral("tailleFonte"), description.tailleFonte);
    magasin.EcrireEntier(QStringLiteral("Qualité Jpeg"), reglages.qualiteJpeg);
    magasin.EcrireEntier(QStringLiteral("ImageBitmap"), reglages.ImageBitmap ? 1 : 0);
    // Placed before Fermer so that the measures are handed over with the rest.
    EnregistrerMesures(magasin, reglages.mesures);
    magasin.Fermer();
}

QString PrefixeSaisi(const QString& texte) {
    // Only the ends are trimmed; blanks inside the prefix stay.
    return texte.trimmed();
}

QString CheminPourEtiquette(const QString& chemin) {
    QString resultat;
    resultat.reserve(chemin.size() + chemin.size() / 45);
    for (qsizetype i = 0; i < chemin.size(); ++i) {
        resultat += chemin[i] == QLatin1Char(' ') ? QLatin1Char('_') : chemin[i];
        // The count follows the source path, not the result, so the added blanks do not shift
        // later breaks. A path of exactly 45 characters ends with a blank.
        if ((i + 1) % 45 == 0)
            resultat += QLatin1Char(' ');
    }
    return resultat;
}

QString DossierDuFichier(const QString& fichier) {
#ifdef Q_OS_WIN
    // The rightmost of the three wins: "C:\a/b.jpg" gives "C:\a/", and "C:b.jpg" gives "C:".
    const qsizetype fin =
        std::max({fichier.lastIndexOf(QLatin1Char('\\')), fichier.lastIndexOf(QLatin1Char('/')),
                  fichier.lastIndexOf(QLatin1Char(':'))});
#else
    const qsizetype fin = fichier.lastIndexOf(QLatin1Char('/'));
#endif
    // With no separator fin is -1, and left(0) gives the empty text. For "/tmp/a.png" fin is 4,
    // which gives "/tmp/".
    return fichier.left(fin + 1);
}
