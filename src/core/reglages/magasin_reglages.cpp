/*
 * Implements the settings store over QSettings and over a map in memory, and builds on their
 * common interface the saving of the file counters and the list of recent files. Writers here keep
 * one order: OuvrirEnEcriture, the Ecrire calls, then Fermer, which for QSettings syncs and
 * restricts the file. The functions that change the recent list work on a copy, so a change is
 * kept only once EcrireFichiersRecents is called with the result.
 */
#include "core/reglages/magasin_reglages.h"

#include "core/commun/entier_decimal.h"
#include "core/commun/fichier_atomique.h"
#include "core/reglages/reglages.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <limits>
#include <utility>

namespace {
std::optional<int> EntierDe(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
        return v.toInt();
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        bool ok = false;
        const qlonglong n = v.toLongLong(&ok);
        // Wider integers pass only when they fit an int: 2147483648 gives nullopt instead of
        // wrapping to a negative number.
        if (ok && n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
            return static_cast<int>(n);
        return std::nullopt;
    }
    case QMetaType::QString:
        // The text formats keep no types: an integer comes back as its decimal text.
        return EntierDecimal(v.toString());
    // An absent name gives an invalid QVariant, which ends here, as do doubles and booleans:
    // neither is converted.
    default:
        return std::nullopt;
    }
}

QString NomEntreeRecente(int i) {
    return QStringLiteral("FichierRecent%1").arg(i + 1);
}

// Works on the path alone, so a file that is gone still compares. "/a/b/../c.txt" becomes
// "/a/c.txt", but links are not resolved: a link and its target count as two files.
QString CheminCompare(const QString& chemin) {
    return QDir::cleanPath(QFileInfo(chemin).absoluteFilePath());
}

bool MemeFichier(const QString& a, const QString& b) {
#ifdef Q_OS_WIN
    constexpr Qt::CaseSensitivity casse = Qt::CaseInsensitive;
#else
    constexpr Qt::CaseSensitivity casse = Qt::CaseSensitive;
#endif
    return CheminCompare(a).compare(CheminCompare(b), casse) == 0;
}
} // namespace

MagasinReglagesQt::MagasinReglagesQt()
#ifdef Q_OS_WIN
    : settings_(std::make_unique<QSettings>(
          QStringLiteral("HKEY_CURRENT_USER\\Software\\Vistrelle2"), QSettings::NativeFormat))
#else
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            QStringLiteral("Vistrelle2")))
#endif
{
    // With fallbacks on, a value missing from the user's own settings would be sought in other
    // places, such as the system-wide ones, and read as the user's.
    settings_->setFallbacksEnabled(false);
}

MagasinReglagesQt::~MagasinReglagesQt() = default;

std::optional<QString> MagasinReglagesQt::LireTexte(const QString& nom) const {
    const QVariant v = settings_->value(nom);
    if (v.typeId() != QMetaType::QString)
        return std::nullopt;
    return v.toString();
}

std::optional<int> MagasinReglagesQt::LireEntier(const QString& nom) const {
    return EntierDe(settings_->value(nom));
}

bool MagasinReglagesQt::OuvrirEnEcriture() {
    return settings_->isWritable();
}

void MagasinReglagesQt::EcrireTexte(const QString& nom, const QString& valeur) {
    settings_->setValue(nom, valeur);
}

void MagasinReglagesQt::EcrireEntier(const QString& nom, int valeur) {
    settings_->setValue(nom, valeur);
}

void MagasinReglagesQt::Fermer() {
    settings_->sync();
    // QSettings replaces its file whole, with the umask's mode, and does not flush the folder
    // after the rename: the file is made its owner's only (never through a link), then flushed.
    if (settings_->status() == QSettings::NoError) {
        (void)RestreindreFichier(settings_->fileName());
        SynchroniserDossierDuFichier(settings_->fileName());
    }
}

std::optional<QString> MagasinReglagesMemoire::LireTexte(const QString& nom) const {
    const auto it = valeurs.find(nom);
    if (it == valeurs.end() || it->second.typeId() != QMetaType::QString)
        return std::nullopt;
    return it->second.toString();
}

std::optional<int> MagasinReglagesMemoire::LireEntier(const QString& nom) const {
    const auto it = valeurs.find(nom);
    // Stricter than EntierDe: an integer put in as text reads as absent here, while the QSettings
    // store parses it.
    if (it == valeurs.end() || it->second.typeId() != QMetaType::Int)
        return std::nullopt;
    return it->second.toInt();
}

void MagasinReglagesMemoire::EcrireTexte(const QString& nom, const QString& valeur) {
    valeurs[nom] = valeur;
}

void MagasinReglagesMemoire::EcrireEntier(const QString& nom, int valeur) {
    valeurs[nom] = valeur;
}

void EnregistrerCompteurs(MagasinReglages& magasin, const Reglages& reglages) {
    if (!magasin.OuvrirEnEcriture())
        return;
    magasin.EcrireEntier(QStringLiteral("numeroNetB"), reglages.numeroNetB);
    magasin.EcrireEntier(QStringLiteral("numeroVif"), reglages.numeroVif);
    magasin.EcrireEntier(QStringLiteral("numeroPastel"), reglages.numeroPastel);
    magasin.Fermer();
}

QStringList LireFichiersRecents(const MagasinReglages& magasin) {
    QStringList liste;
    for (int i = 0; i < nombreFichiersRecents; ++i) {
        const std::optional<QString> chemin = magasin.LireTexte(NomEntreeRecente(i));
        if (!chemin || chemin->isEmpty())
            continue;
        if (std::none_of(liste.cbegin(), liste.cend(),
                         [&chemin](const QString& c) { return MemeFichier(c, *chemin); }))
            liste << *chemin;
    }
    return liste;
}

QStringList AjouterFichierRecent(QStringList liste, const QString& chemin) {
    if (chemin.isEmpty())
        return liste;
    // Removing first turns the addition of a listed file into a move: A, B, C with C added gives
    // C, A, B, not four entries.
    liste = RetirerFichierRecent(std::move(liste), chemin);
    liste.prepend(CheminCompare(chemin));
    while (liste.size() > nombreFichiersRecents)
        liste.removeLast();
    return liste;
}

QStringList RetirerFichierRecent(QStringList liste, const QString& chemin) {
    liste.removeIf([&chemin](const QString& c) { return MemeFichier(c, chemin); });
    return liste;
}

bool EcrireFichiersRecents(MagasinReglages& magasin, const QStringList& liste) {
    if (!magasin.OuvrirEnEcriture())
        return false;
    // Writes the unused entries too: with three files, entries 4 to 8 become empty. Otherwise
    // paths left from a longer list would come back at the next reading.
    for (int i = 0; i < nombreFichiersRecents; ++i)
        magasin.EcrireTexte(NomEntreeRecente(i), i < liste.size() ? liste.at(i) : QString());
    magasin.Fermer();
    return true;
}
