/*
 * Turns the access settings of a pupil list into text sections and reads them back, one table of
 * key names serving both directions. Writing walks the list from entry 1 and emits a section per
 * pupil; reading keeps a pointer to the pupil of the latest section header and stores each
 * following key there. Pupils with equal names are told apart by the order of their sections, so
 * the list must hold them in the same order when it is read as when it was written.
 */
#include "core/fichiers/acces_eleves.h"

#include "core/commun/entier_decimal.h"
#include "core/fichiers/liste_eleves.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace {
const ReglagesAcces parDefaut;

// The keys of a section, in the order they are written.
enum class Cle { mode, pas, intervalle, antirebond, maintien, fixation, rayon, verrouille };
// Both the writer and the reader loop over this table: a new key needs a row here and a case in
// Valeur and in Stocker.
const struct {
    Cle cle;
    const char* nom;
} cles[] = {{Cle::mode, "mode"},
            {Cle::pas, "pas"},
            {Cle::intervalle, "intervalle"},
            {Cle::antirebond, "antirebond"},
            {Cle::maintien, "maintien"},
            {Cle::fixation, "fixation"},
            {Cle::rayon, "rayon"},
            {Cle::verrouille, "verrouille"}};

int Valeur(const ReglagesAcces& r, Cle cle) {
    switch (cle) {
    case Cle::mode:
        return static_cast<int>(r.mode);
    case Cle::pas:
        return r.pas;
    case Cle::intervalle:
        return r.intervalleMs;
    case Cle::antirebond:
        return r.antirebondMs;
    case Cle::maintien:
        return r.maintienMs;
    case Cle::fixation:
        return r.fixationMs;
    case Cle::rayon:
        return r.rayonPx;
    case Cle::verrouille:
        return r.ecranVerrouille ? 1 : 0;
    }
    return 0;
}

// Only the mode is checked here, since it must name an enumerator; an out-of-range one becomes
// clavierSouris. The other numbers are stored raw, and LireAcces bounds them afterwards.
void Stocker(ReglagesAcces& r, Cle cle, int v) {
    switch (cle) {
    case Cle::mode:
        r.mode = v >= static_cast<int>(ModeAcces::clavierSouris) &&
                         v <= static_cast<int>(ModeAcces::regard)
                     ? static_cast<ModeAcces>(v)
                     : ModeAcces::clavierSouris;
        break;
    case Cle::pas:
        r.pas = v;
        break;
    case Cle::intervalle:
        r.intervalleMs = v;
        break;
    case Cle::antirebond:
        r.antirebondMs = v;
        break;
    case Cle::maintien:
        r.maintienMs = v;
        break;
    case Cle::fixation:
        r.fixationMs = v;
        break;
    case Cle::rayon:
        r.rayonPx = v;
        break;
    case Cle::verrouille:
        r.ecranVerrouille = v != 0;
        break;
    }
}

// The entry of the `rang`-th pupil (from 0) named `nom`, or 0 when there are fewer.
size_t Entree(const ListeEleves& liste, const QString& nom, int rang) {
    // Entry 0 is never searched, which frees 0 to mean "not found". `rang` drops only on a name
    // match: with rang 1 and the name at entries 1 and 3, entry 1 lowers it to 0 and entry 3 is
    // returned.
    for (size_t i = 1; i < liste.tableEleves.size(); ++i)
        if (NomsEgaux(liste.tableEleves[i].nom, nom) && rang-- == 0)
            return i;
    return 0;
}
} // namespace

QString FichierAcces(const QString& fichierEleves) {
    // Only the last extension is replaced: "classe.a.lel" gives "classe.a.acces".
    const QFileInfo info(fichierEleves);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".acces");
}

QByteArray TexteAcces(const ListeEleves& liste) {
    QString texte;
    for (size_t i = 1; i < liste.tableEleves.size(); ++i) {
        const TEleve& e = liste.tableEleves[i];
        QString nom = e.nom;
        // As the pupil file writes it, so that the section finds its pupil again.
        nom.replace(QLatin1Char('\t'), QLatin1Char(' '))
            .replace(QLatin1Char('\r'), QLatin1Char(' '))
            .replace(QLatin1Char('\n'), QLatin1Char(' '));
        texte += QLatin1Char('[') + nom + QStringLiteral("]\r\n");
        for (const auto& c : cles)
            texte +=
                QStringLiteral("%1=%2\r\n").arg(QLatin1String(c.nom)).arg(Valeur(e.acces, c.cle));
    }
    return texte.toUtf8();
}

void LireAcces(ListeEleves& liste, const QByteArray& contenu) {
    const QStringList lignes =
        QString::fromUtf8(contenu).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    // How many sections of each name have been met, to find the k-th pupil of a name.
    std::vector<std::pair<QString, int>> rangs;
    // Null before the first header and after a header that matches no pupil, so the keys that
    // follow are skipped instead of landing on the previous pupil.
    ReglagesAcces* courant = nullptr;
    for (const QString& brute : lignes) {
        const QString ligne = brute.trimmed();
        if (ligne.startsWith(QLatin1Char('[')) && ligne.endsWith(QLatin1Char(']'))) {
            // Only the outer brackets are removed, so a name that itself contains "]" is read
            // whole.
            const QString nom = ligne.mid(1, ligne.size() - 2);
            int rang = 0;
            auto deja = std::find_if(rangs.begin(), rangs.end(),
                                     [&nom](const auto& r) { return NomsEgaux(r.first, nom); });
            if (deja == rangs.end())
                rangs.emplace_back(nom, 1);
            else
                rang = deja->second++;
            // The first section of a name has rank 0 and leaves a count of 1; the second takes
            // rank 1 and leaves 2.
            const size_t i = Entree(liste, nom, rang);
            courant = i == 0 ? nullptr : &liste.tableEleves[i].acces;
            if (courant != nullptr)
                *courant = parDefaut;
            // The reset above gives keys absent from the section their defaults. Entries that no
            // section reaches are not touched at all.
            continue;
        }
        const qsizetype egal = ligne.indexOf(QLatin1Char('='));
        if (courant == nullptr || egal < 0)
            continue;
        const QString cle = ligne.left(egal).trimmed();
        const std::optional<int> v =
            EntierDecimalSature(QStringView(ligne).sliced(egal + 1).trimmed());
        if (!v)
            continue;
        for (const auto& c : cles)
            if (cle == QLatin1String(c.nom))
                Stocker(*courant, c.cle, *v);
        *courant = courant->Bornees();
    }
}

bool AccesAEcrire(const ListeEleves& liste, const QString& fichier) {
    for (size_t i = 1; i < liste.tableEleves.size(); ++i)
        if (!(liste.tableEleves[i].acces == parDefaut))
            return true;
    // With all pupils at the defaults, an existing file must still be rewritten, or its old
    // choices would return at the next reading.
    return QFileInfo::exists(fichier);
}
