#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <map>
#include <memory>
#include <optional>

class QSettings;
struct Reglages;

// The per-user store of the picture settings: named text and 32-bit integer values under one
// key. A value stored with another type than the one asked for reads as absent.
//
// A run has one store, made by its owner (the program's context, Contexte; the main of the
// command-line tool) and handed by reference to every part that reads or writes settings; no
// other part makes one. Tests hand a MagasinReglagesMemoire instead, and nothing reaches disk.
class MagasinReglages {
public:
    virtual ~MagasinReglages() = default;

    [[nodiscard]] virtual std::optional<QString> LireTexte(const QString& nom) const = 0;
    [[nodiscard]] virtual std::optional<int> LireEntier(const QString& nom) const = 0;

    // Opens the key for writing, creating it when missing; false when it cannot be written.
    [[nodiscard]] virtual bool OuvrirEnEcriture() = 0;
    virtual void EcrireTexte(const QString& nom, const QString& valeur) = 0;
    virtual void EcrireEntier(const QString& nom, int valeur) = 0;
    // Hands what was written to the store; a file-based store is then on disk, its folder
    // flushed.
    virtual void Fermer() = 0;

    // Makes sure that the animation's key "Software\Tovex\" + `titreApplication` exists beside
    // the store's own. Nothing is written into it; a failure is ignored.
    virtual void CreerCleAnimation(const QString& titreApplication) = 0;
};

// The program's key: QSettings in its native format, user scope, under "Vistrelle2" (the file
// ~/.config/Vistrelle2.conf on Linux, HKEY_CURRENT_USER\Software\Vistrelle2 on Windows).
// Reading never creates the key. Fermer leaves the file readable and writable by its owner only
// (0600, whatever the umask; a link at its name is not chmodded). CreerCleAnimation creates a
// file-based key empty and 0600, and leaves a link at its name as it is, creating nothing
// through it (cle_animation.cpp). The only code that opens a QSettings.
class MagasinReglagesQt final : public MagasinReglages {
public:
    MagasinReglagesQt();
    ~MagasinReglagesQt() override;

    std::optional<QString> LireTexte(const QString& nom) const override;
    std::optional<int> LireEntier(const QString& nom) const override;
    bool OuvrirEnEcriture() override;
    void EcrireTexte(const QString& nom, const QString& valeur) override;
    void EcrireEntier(const QString& nom, int valeur) override;
    void Fermer() override;
    void CreerCleAnimation(const QString& titreApplication) override;

private:
    std::unique_ptr<QSettings> settings_;
};

// A store held in memory, for tests: values keep the exact type they were put in with. It
// touches no file; what was written is read back from its members.
class MagasinReglagesMemoire final : public MagasinReglages {
public:
    std::map<QString, QVariant> valeurs;
    bool inscriptible = true; // false: the key cannot be opened for writing
    int fermetures = 0;
    QStringList clesAnimation; // the titles CreerCleAnimation was called with, in order

    std::optional<QString> LireTexte(const QString& nom) const override;
    std::optional<int> LireEntier(const QString& nom) const override;
    bool OuvrirEnEcriture() override { return inscriptible; }
    void EcrireTexte(const QString& nom, const QString& valeur) override;
    void EcrireEntier(const QString& nom, int valeur) override;
    void Fermer() override { ++fermetures; }
    void CreerCleAnimation(const QString& titreApplication) override {
        clesAnimation << titreApplication;
    }
};

// Writes the three file counters of `reglages` to the store and hands them over (Fermer), so
// that a run cut short after a save starts the next one past the numbers it used. Writes
// nothing when the store cannot be opened for writing.
void EnregistrerCompteurs(MagasinReglages& magasin, const Reglages& reglages);

// The recent pattern-and-colour files: at most this many, the most recent first.
inline constexpr int nombreFichiersRecents = 8;

// The recent files kept in the store (texts "FichierRecent1" .. "FichierRecent8"), most recent
// first: empty and absent entries are skipped, and a path met twice is kept at its first place.
[[nodiscard]] QStringList LireFichiersRecents(const MagasinReglages& magasin);

// `chemin` put first in `liste` (an earlier place of the same file is dropped), the list cut to
// nombreFichiersRecents. Paths are compared as absolute, cleaned paths (case ignored on
// Windows). An empty `chemin` leaves the list as it is.
[[nodiscard]] QStringList AjouterFichierRecent(QStringList liste, const QString& chemin);

// `liste` without `chemin` (compared as AjouterFichierRecent does).
[[nodiscard]] QStringList RetirerFichierRecent(QStringList liste, const QString& chemin);

// Writes `liste` (its first nombreFichiersRecents entries; the unused entries emptied) and hands
// it over (Fermer). False, nothing written, when the store cannot be opened for writing.
bool EcrireFichiersRecents(MagasinReglages& magasin, const QStringList& liste);
