/*
 * Tests how the settings and drawing description are loaded from a store, bounded, given defaults,
 * taken over from a previous session and written back, together with the helpers for paths, recent
 * files and measures. Most tests plant raw values in a MagasinReglagesMemoire, load them through
 * charger() and compare the resulting fields. Those that need the real store first create a
 * MagasinTemporaire, which has to exist before a MagasinReglagesQt or QSettings is built, since it
 * decides where they read and write. Writes to the real store are put in inner blocks, so the
 * writing object is gone before a new one reads the values back.
 */
#include "core/dessin/description_dessin.h"
#include "core/reglages/magasin_reglages.h"
#include "core/reglages/reglages.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

namespace {
// What one load yields. Both parts start default-constructed, so a field that the load leaves
// alone shows its constructor's value in the checks.
struct Charge {
    Reglages reglages;
    DescriptionDessin description;
};

// Each call starts from new objects, so nothing carries over from an earlier load. The const
// reference lets callers pass a temporary store, which lives until the load has returned.
Charge charger(const MagasinReglages& magasin) {
    Charge c;
    ChargerReglages(magasin, c.reglages, c.description);
    return c;
}

// Points QSettings' user scope at a fresh temporary folder for the life of the object.
struct MagasinTemporaire {
    // Declared as a member so that it exists before the constructor body asks for its path. Its
    // destructor deletes the folder with whatever the test wrote there, so no test finds another's
    // values.
    QTemporaryDir dossier;
    MagasinTemporaire() {
        // setPath is static and acts on the whole process, but only for QSettings objects built
        // afterwards. One that was built earlier would keep reading the former place.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dossier.path());
    }
    // With an organisation name and no application name, the native format on Unix names the file
    // after the organisation, directly under the path set above.
    QString fichier() const { return dossier.filePath(QStringLiteral("Vistrelle2.conf")); }
    // The key as any program would see it, to plant values and read what was written.
    QSettings cle() const {
        // QSettings cannot be copied or moved; returning the unnamed object works because C++17
        // builds it directly in the caller's variable.
        return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                         QStringLiteral("Vistrelle2"));
    }
};
} // namespace

TEST(ChargerReglages, SansCleLesValeursParDefaut) {
    MagasinTemporaire temporaire;
    // The temporary store is destroyed at the end of this statement, so anything it had to write
    // would be on disk before the check for the file.
    const Charge c = charger(MagasinReglagesQt());
    EXPECT_FALSE(QFileInfo::exists(temporaire.fichier())) << "reading must not create the key";

    const Reglages& r = c.reglages;
    EXPECT_EQ(r.CheminDesFichiers, QDir::homePath() + QStringLiteral("/ImagesVistrelle/"));
    EXPECT_EQ(r.NomNoirEtBlanc, QStringLiteral("NetB"));
    EXPECT_EQ(r.NomVif, QStringLiteral("Vif"));
    EXPECT_EQ(r.NomPastel, QStringLiteral("Pastel"));
    EXPECT_FALSE(r.ImageBitmap);
    EXPECT_EQ(r.qualiteJpeg, 100);
    EXPECT_EQ(r.numeroNetB, 0);
    EXPECT_EQ(r.numeroVif, 0);
    EXPECT_EQ(r.numeroPastel, 0);
    EXPECT_EQ(r.choixPrefixe, 1);

    const DescriptionDessin& d = c.description;
    EXPECT_EQ(d.LargeurEcran, 720);
    EXPECT_EQ(d.HauteurEcran, 576);
    EXPECT_EQ(d.nombreDeMotifs, 1);
    EXPECT_EQ(d.nombreDeTraces, 9);
    EXPECT_EQ(d.largeurDePlume, 2);
    EXPECT_EQ(d.tailleDessin, 15);
    EXPECT_EQ(d.tailleFonte, 250);
    EXPECT_EQ(d.NomFonte, QStringLiteral("Vistrelle1"));

    const SessionReglages& s = r.SessionPrecedente;
    // The font name differs between the two places when nothing is stored: the session keeps the
    // empty name, while the description falls back to "Vistrelle1".
    EXPECT_EQ(s.NomFonte, QString());
    // The session receives the values after defaults are applied, so with no stored path it holds
    // the default folder, not an empty string.
    EXPECT_EQ(s.CheminDesFichiers, r.CheminDesFichiers);
    EXPECT_EQ(s.LargeurEcran, 720);
    EXPECT_EQ(s.qualiteJpeg, 100);
}

// One stored value per row, and the value it loads as.
TEST(ChargerReglages, BornesEtRemplacements) {
    using Lecture = std::function<int(const Charge&)>;
    // One reader per field. Wrapping them all in the same std::function type lets a table row pair
    // a stored key with the field it must reach, so a value loaded into the wrong field fails its
    // row.
    const Lecture largeur = [](const Charge& c) {
        return c.description.LargeurEcran;
    };
    const Lecture hauteur = [](const Charge& c) {
        return c.description.HauteurEcran;
    };
    const Lecture motifs = [](const Charge& c) {
        return c.description.nombreDeMotifs;
    };
    const Lecture traces = [](const Charge& c) {
        return c.description.nombreDeTraces;
    };
    const Lecture plume = [](const Charge& c) {
        return c.description.largeurDePlume;
    };
    const Lecture dessin = [](const Charge& c) {
        return c.description.tailleDessin;
    };
    const Lecture fonte = [](const Charge& c) {
        return c.description.tailleFonte;
    };
    const Lecture qualite = [](const Charge& c) {
        return c.reglages.qualiteJpeg;
    };
    const Lecture vif = [](const Charge& c) {
        return c.reglages.numeroVif;
    };
    const Lecture bitmap = [](const Charge& c) {
        // Braces accept bool to int because nothing is lost. A stored 2 loads as true and so reads
        // as 1 here, not 2.
        return int{c.reglages.ImageBitmap};
    };
    struct Cas {
        const char* nom;
        int stocke;
        Lecture lecture;
        int attendu;
    };
    // Rows sit on both sides of a bound. A value out of bounds is replaced by the default, not
    // pulled to the nearest limit: a width of 8000 stays 8000, but 8001 gives 720. The counter has
    // no such range: -3 and the largest int both load unchanged. Changing a bound or a default in
    // the loader means changing the matching rows.
    const Cas cas[] = {
        {"LargeurEcran", 4, largeur, 720},
        {"LargeurEcran", 5, largeur, 5},
        {"LargeurEcran", 8000, largeur, 8000},
        {"LargeurEcran", 8001, largeur, 720},
        {"LargeurEcran", -100000, largeur, 720},
        {"HauteurEcran", 4, hauteur, 576},
        {"HauteurEcran", 6000, hauteur, 6000},
        {"HauteurEcran", 6001, hauteur, 576},
        {"nombreDeMotifs", 0, motifs, 1},
        {"nombreDeMotifs", 100, motifs, 100},
        {"nombreDeMotifs", 101, motifs, 1},
        {"nombreDeTraces", 0, traces, 9},
        {"nombreDeTraces", 100, traces, 100},
        {"largeurDePlume", 30, plume, 30},
        {"largeurDePlume", 31, plume, 2},
        {"tailleDessin", 300, dessin, 300},
        {"tailleDessin", 301, dessin, 15},
        {"tailleFonte", 11, fonte, 250},
        {"tailleFonte", 12, fonte, 12},
        {"tailleFonte", 401, fonte, 250},
        {"Qualité Jpeg", 11, qualite, 100},
        {"Qualité Jpeg", 12, qualite, 12},
        {"Qualité Jpeg", 101, qualite, 100},
        {"numeroVif", -3, vif, -3},
        {"numeroVif", 2147483647, vif, 2147483647},
        {"ImageBitmap", 2, bitmap, 1},
        {"ImageBitmap", 0, bitmap, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.nom) + " = " + std::to_string(c.stocke));
        MagasinReglagesMemoire magasin;
        // The key must be decoded as UTF-8 because of the accent in "Qualité Jpeg". Read as
        // Latin-1, the é would become two characters, the loader would not find the key, and the
        // row storing 12 would get 100.
        magasin.valeurs[QString::fromUtf8(c.nom)] = c.stocke;
        const Charge charge = charger(magasin);
        EXPECT_EQ(c.lecture(charge), c.attendu);
    }
}

TEST(ChargerReglages, SessionPrecedenteSuitLesValeursChargees) {
    MagasinReglagesMemoire magasin;
    // A mix of values to keep and values to replace: the height 9999 is over 6000 and the quality
    // 5 is under 12. The session must hold 576 and 100 for them, which shows it is filled after
    // the bounds are applied and not from the raw store.
    magasin.valeurs = {{QStringLiteral("LargeurEcran"), 1280},
                       {QStringLiteral("HauteurEcran"), 9999},
                       {QStringLiteral("tailleDessin"), 40},
                       {QStringLiteral("Qualité Jpeg"), 5},
                       {QStringLiteral("ImageBitmap"), 1},
                       {QStringLiteral("NomVif"), QStringLiteral("Couleurs vives")},
                       {QStringLiteral("NomFonte"), QStringLiteral("DejaVu Sans")}};
    const Charge c = charger(magasin);
    const SessionReglages& s = c.reglages.SessionPrecedente;
    EXPECT_EQ(s.LargeurEcran, 1280);
    EXPECT_EQ(s.HauteurEcran, 576);
    EXPECT_EQ(s.tailleDessin, 40);
    EXPECT_EQ(s.qualiteJpeg, 100);
    EXPECT_TRUE(s.ImageBitmap);
    EXPECT_EQ(s.NomVif, QStringLiteral("Couleurs vives"));
    EXPECT_EQ(s.NomFonte, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(c.description.NomFonte, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(c.reglages.NomVif, s.NomVif);
    EXPECT_TRUE(c.reglages.ImageBitmap);
}

TEST(ChargerReglages, NomDeFonteVideGardeLaFonteCourante) {
    MagasinReglagesMemoire magasin;
    // The key is present but holds an empty string. The session reports it as stored, while the
    // description keeps the font it was constructed with.
    magasin.valeurs[QStringLiteral("NomFonte")] = QString();
    const Charge c = charger(magasin);
    EXPECT_EQ(c.description.NomFonte, QStringLiteral("Vistrelle1"));
    EXPECT_EQ(c.reglages.SessionPrecedente.NomFonte, QString());
}

namespace {
// The current values that a session may replace, side by side with those it must leave alone.
struct Courantes {
    Reglages reglages;
    DescriptionDessin description;
};

// Every field of the settings that the session touches or must not touch, in one comparable
// value.
auto ChampsDesReglages(const Reglages& r) {
    // make_tuple copies the fields, and comparing two tuples compares them all in turn.
    // SessionPrecedente is left out, so a change to it goes unnoticed here. A field added to
    // Reglages must be added to this list too, or the test below cannot see it being touched.
    return std::make_tuple(r.CheminDesFichiers, r.NomNoirEtBlanc, r.NomVif, r.NomPastel,
                           r.numeroNetB, r.numeroVif, r.numeroPastel, r.ImageBitmap, r.qualiteJpeg,
                           r.choixPrefixe, r.mesures);
}
} // namespace

// Each part of the session values replaces exactly its own fields: the picture size, the five
// drawing values with the font name, the file settings, the quality. The counters, the prefix
// in use, the colours and the measures are never taken; an empty font name keeps the current
// one.
TEST(AppliquerSession, ChaquePartieRemplaceSesChampsSeulement) {
    // Each value differs from what depart() gives the same field, for example 42 against 80 for
    // the quality. If two were equal, a field that was wrongly copied or wrongly skipped would not
    // show.
    SessionReglages session;
    session.LargeurEcran = 1920;
    session.HauteurEcran = 1080;
    session.nombreDeMotifs = 3;
    session.nombreDeTraces = 4;
    session.largeurDePlume = 5;
    session.tailleDessin = 6;
    session.tailleFonte = 70;
    session.qualiteJpeg = 42;
    session.ImageBitmap = true;
    session.CheminDesFichiers = QStringLiteral("/session/");
    session.NomNoirEtBlanc = QStringLiteral("A");
    session.NomVif = QStringLiteral("B");
    session.NomPastel = QStringLiteral("C");
    session.NomFonte = QStringLiteral("DejaVu Serif");

    // Builds the same starting state on every call, once for the function under test and once for
    // the expected result. The counter, the prefix choice, the distance and the colour get values
    // of their own, so resetting one to its default would be caught as well as overwriting it.
    const auto depart = [] {
        Courantes c;
        c.reglages.CheminDesFichiers = QStringLiteral("/courant/");
        c.reglages.numeroVif = 12;
        c.reglages.qualiteJpeg = 80;
        c.reglages.choixPrefixe = 3;
        c.reglages.mesures.distanceCm = 40;
        c.description.couleur1 = 0x123456;
        c.description.NomFonte = QStringLiteral("DejaVu Sans");
        return c;
    };
    // This lambda and the next three restate by hand which fields each part owns. They share no
    // code with AppliquerSession, so moving a field to another part there makes a row fail until
    // it is moved here as well.
    const auto taille = [&session](Courantes& c) {
        c.description.LargeurEcran = session.LargeurEcran;
        c.description.HauteurEcran = session.HauteurEcran;
    };
    const auto dessin = [&session](Courantes& c) {
        c.description.nombreDeMotifs = session.nombreDeMotifs;
        c.description.nombreDeTraces = session.nombreDeTraces;
        c.description.largeurDePlume = session.largeurDePlume;
        c.description.tailleDessin = session.tailleDessin;
        c.description.tailleFonte = session.tailleFonte;
        c.description.NomFonte = session.NomFonte;
    };
    const auto fichiers = [&session](Courantes& c) {
        c.reglages.ImageBitmap = session.ImageBitmap;
        c.reglages.CheminDesFichiers = session.CheminDesFichiers;
        c.reglages.NomNoirEtBlanc = session.NomNoirEtBlanc;
        c.reglages.NomVif = session.NomVif;
        c.reglages.NomPastel = session.NomPastel;
    };
    const auto qualite = [&session](Courantes& c) {
        c.reglages.qualiteJpeg = session.qualiteJpeg;
    };
    // Each row pairs the flags passed in with the lambdas that build the expected state. Flags not
    // named in the braces keep their default, and the "rien" row relies on those defaults
    // selecting nothing. Designated initializers must follow the order in which PartiesSession
    // declares its members, or the table does not compile.
    const struct {
        const char* nom;
        PartiesSession parties;
        std::vector<std::function<void(Courantes&)>> attendues;
    } cas[] = {
        {"rien", {}, {}},
        {"taille de l'image", {.tailleImage = true}, {taille}},
        {"valeurs du dessin", {.valeursDessin = true}, {dessin}},
        {"fichiers", {.fichiers = true}, {fichiers}},
        {"qualité", {.qualiteJpeg = true}, {qualite}},
        {"retour à la séance précédente",
         {.tailleImage = true, .fichiers = true},
         {taille, fichiers}},
        {"tout, au chargement",
         {.tailleImage = true, .valeursDessin = true, .fichiers = true, .qualiteJpeg = true},
         {taille, dessin, fichiers, qualite}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Courantes obtenues = depart();
        AppliquerSession(session, c.parties, obtenues.reglages, obtenues.description);
        Courantes attendues = depart();
        // The order of these calls does not matter, since no two of the four lambdas write the
        // same field.
        for (const auto& a : c.attendues)
            a(attendues);
        EXPECT_EQ(ChampsDesReglages(obtenues.reglages), ChampsDesReglages(attendues.reglages));
        EXPECT_TRUE(obtenues.description == attendues.description);
    }

    // An empty font name in the session keeps the current font, the other values are taken.
    session.NomFonte.clear();
    // The expected values are spelled out here because the dessin lambda copies the font name even
    // when it is empty. The size of 70 proves that the drawing part was really applied and that
    // only the name was held back.
    Courantes c = depart();
    AppliquerSession(session, {.valeursDessin = true}, c.reglages, c.description);
    EXPECT_EQ(c.description.NomFonte, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(c.description.tailleFonte, 70);
}

// A stored prefix loads without its leading and trailing blanks, each of the three in its own
// slot, in the current values and in the previous session's; blanks inside it stay.
TEST(ChargerReglages, PrefixesSansBlancsAuxBouts) {
    // The row of three blanks loads as an empty prefix and not as the default: the key is present,
    // so its trimmed value counts even when nothing is left of it.
    const struct {
        const char* stocke;
        const char* charge;
    } cas[] = {{"  Noir et blanc 1", "Noir et blanc 1"},
               {"Vif  ", "Vif"},
               {"\t Pastel \r\n", "Pastel"},
               {"   ", ""},
               {"Sans blanc", "Sans blanc"}};
    const char* noms[] = {"NomNoirEtBlanc", "NomVif", "NomPastel"};
    for (const auto& c : cas) {
        // Plants one key at a time, so each of the five texts is tried in each of the three slots,
        // each time in a new store.
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(std::string(noms[k]) + " = '" + c.stocke + "'");
            MagasinReglagesMemoire magasin;
            magasin.valeurs[QString::fromLatin1(noms[k])] = QString::fromLatin1(c.stocke);
            const Charge charge = charger(magasin);
            const Reglages& r = charge.reglages;
            const SessionReglages& s = r.SessionPrecedente;
            const QString courants[] = {r.NomNoirEtBlanc, r.NomVif, r.NomPastel};
            const QString precedents[] = {s.NomNoirEtBlanc, s.NomVif, s.NomPastel};
            const QString defauts[] = {QStringLiteral("NetB"), QStringLiteral("Vif"),
                                       QStringLiteral("Pastel")};
            for (int j = 0; j < 3; ++j) {
                // Only the planted slot k may change; the other two must still show their
                // defaults. With k = 1 and "Vif  ", the slots read "NetB", "Vif" and "Pastel".
                const QString attendu = j == k ? QString::fromLatin1(c.charge) : defauts[j];
                EXPECT_EQ(courants[j], attendu) << j;
                EXPECT_EQ(precedents[j], attendu) << j;
            }
        }
    }
}

// A value of the wrong type counts as absent, in memory and in the real store.
TEST(ChargerReglages, ValeurDuMauvaisTypeCommeAbsente) {
    MagasinReglagesMemoire memoire;
    // The memory store keeps typed variants, and the type decides. The text "300" would do as a
    // font size if it were a number, yet 250 comes back; likewise the number 12 is not turned into
    // the prefix "12".
    memoire.valeurs = {{QStringLiteral("LargeurEcran"), QStringLiteral("abc")},
                       {QStringLiteral("tailleFonte"), QStringLiteral("300")},
                       {QStringLiteral("NomVif"), 12},
                       {QStringLiteral("numeroNetB"), QStringLiteral("x")},
                       {QStringLiteral("ImageBitmap"), QStringLiteral("oui")}};
    const Charge m = charger(memoire);
    EXPECT_EQ(m.description.LargeurEcran, 720);
    EXPECT_EQ(m.description.tailleFonte, 250);
    EXPECT_EQ(m.reglages.NomVif, QStringLiteral("Vif"));
    EXPECT_EQ(m.reglages.numeroNetB, 0);
    EXPECT_FALSE(m.reglages.ImageBitmap);

    // The settings file keeps no types: a number is its decimal text, anything else is absent.
    MagasinTemporaire temporaire;
    {
        // The block ends this object before the load below; its destructor writes pending changes
        // to the file.
        QSettings cle = temporaire.cle();
        cle.setValue(QStringLiteral("LargeurEcran"), QStringLiteral("abc"));
        cle.setValue(QStringLiteral("HauteurEcran"), QStringLiteral("1080"));
        // A decimal is refused whole, not cut down: the result is the default 15, not 12.
        cle.setValue(QStringLiteral("tailleDessin"), QStringLiteral("12.5"));
        // Made only of digits, but over 2147483647, the largest 32-bit int. It counts as absent
        // and gives 0 instead of a wrapped number.
        cle.setValue(QStringLiteral("numeroVif"), QStringLiteral("99999999999"));
        // A list of two strings is not a single text, so the prefix falls back to its default and
        // is not joined from the two or taken from the first.
        cle.setValue(QStringLiteral("NomVif"),
                     QStringList{QStringLiteral("a"), QStringLiteral("b")});
        // Only a number switches this flag on, so even the word "true" leaves it off.
        cle.setValue(QStringLiteral("ImageBitmap"), QStringLiteral("true"));
    }
    const Charge q = charger(MagasinReglagesQt());
    EXPECT_EQ(q.description.LargeurEcran, 720);
    EXPECT_EQ(q.description.HauteurEcran, 1080);
    EXPECT_EQ(q.description.tailleDessin, 15);
    EXPECT_EQ(q.reglages.numeroVif, 0);
    EXPECT_EQ(q.reglages.NomVif, QStringLiteral("Vif"));
    EXPECT_FALSE(q.reglages.ImageBitmap);
}

// A run that never opens picture making writes back what it loaded, after bounds and defaults;
// loading that again gives the same state.
TEST(EnregistrerReglages, EcritCeQuiAEteCharge) {
    MagasinTemporaire temporaire;
    {
        // Combines values that must be replaced (8001, a text for the height, 11, an empty font
        // name) with values that must survive both the load and the save (-3, the path, 40).
        QSettings cle = temporaire.cle();
        cle.setValue(QStringLiteral("LargeurEcran"), 8001);
        cle.setValue(QStringLiteral("HauteurEcran"), QStringLiteral("n'importe quoi"));
        cle.setValue(QStringLiteral("tailleFonte"), 11);
        cle.setValue(QStringLiteral("numeroVif"), -3);
        cle.setValue(QStringLiteral("NomFonte"), QString());
        cle.setValue(QStringLiteral("CheminDesFichiers"), QStringLiteral("/tmp/mes images/"));
        cle.setValue(QStringLiteral("Qualité Jpeg"), 40);
    }
    const Charge premier = charger(MagasinReglagesQt());
    {
        // The save uses its own store object, destroyed at the end of the block, so the checks
        // below read what it left in the settings.
        MagasinReglagesQt magasin;
        EnregistrerReglages(magasin, premier.reglages, premier.description);
    }

    QSettings cle = temporaire.cle();
    EXPECT_EQ(cle.value(QStringLiteral("LargeurEcran")).toInt(), 720);
    EXPECT_EQ(cle.value(QStringLiteral("HauteurEcran")).toInt(), 576);
    EXPECT_EQ(cle.value(QStringLiteral("tailleFonte")).toInt(), 250);
    EXPECT_EQ(cle.value(QStringLiteral("numeroVif")).toInt(), -3);
    EXPECT_EQ(cle.value(QStringLiteral("numeroNetB")).toInt(), 0);
    // The empty name is not written back. The save takes the font from the description, where the
    // load kept "Vistrelle1", and not from the session, which still holds the empty string.
    EXPECT_EQ(cle.value(QStringLiteral("NomFonte")).toString(), QStringLiteral("Vistrelle1"));
    EXPECT_EQ(cle.value(QStringLiteral("CheminDesFichiers")).toString(),
              QStringLiteral("/tmp/mes images/"));
    EXPECT_EQ(cle.value(QStringLiteral("Qualité Jpeg")).toInt(), 40);
    EXPECT_EQ(cle.value(QStringLiteral("ImageBitmap")).toInt(), 0);
    // Counts all the keys, so one written by accident or forgotten is noticed. Nine hold the path,
    // the three prefixes, the three counters, the bitmap flag and the quality; eight hold the
    // drawing values with the font name. A setting newly written by default changes this number.
    EXPECT_EQ(cle.allKeys().size(), 17);

    // The stored values are now all acceptable, so a second load has nothing to replace and must
    // end in the same state as the first.
    const Charge second = charger(MagasinReglagesQt());
    EXPECT_EQ(second.description, premier.description);
    EXPECT_EQ(second.reglages.numeroVif, -3);
    EXPECT_EQ(second.reglages.CheminDesFichiers, premier.reglages.CheminDesFichiers);
    EXPECT_EQ(second.reglages.qualiteJpeg, 40);
}

// Saving applies no bounds: a quality of 5 and a width of 100000 are stored as they stand. It is
// the next load that would replace them with 100 and 720.
TEST(EnregistrerReglages, ValeursCourantesSansBornes) {
    Reglages r;
    DescriptionDessin d;
    r.qualiteJpeg = 5;
    r.ImageBitmap = true;
    r.numeroPastel = 17;
    d.LargeurEcran = 100000;
    MagasinReglagesMemoire magasin;
    EnregistrerReglages(magasin, r, d);
    EXPECT_EQ(magasin.valeurs.at(QStringLiteral("Qualité Jpeg")), QVariant(5));
    // The flag is stored as the integer 1, the form in which the loader reads it. The keys are
    // looked up with at(), which throws for a missing one, whereas the square brackets would add
    // it.
    EXPECT_EQ(magasin.valeurs.at(QStringLiteral("ImageBitmap")), QVariant(1));
    EXPECT_EQ(magasin.valeurs.at(QStringLiteral("numeroPastel")), QVariant(17));
    EXPECT_EQ(magasin.valeurs.at(QStringLiteral("LargeurEcran")), QVariant(100000));
    // A save closes the store once, after however many values it wrote.
    EXPECT_EQ(magasin.fermetures, 1);

    MagasinReglagesMemoire ferme;
    // With a store that refuses writing, the save must leave no value behind, not even a part of
    // them.
    ferme.inscriptible = false;
    EnregistrerReglages(ferme, r, d);
    EXPECT_TRUE(ferme.valeurs.empty());
}

TEST(CheminPourEtiquette, BlancsSoulignesEtCoupureTousLes45Caracteres) {
    // 89 letters and a slash make 90 characters, exactly two groups of 45. A space follows each
    // full group, the last one included: 45 letters, a space, 44 letters with the slash, a space,
    // so 92 in all.
    const QString chemin90 = QString(89, QLatin1Char('a')) + QLatin1Char('/');
    const QString prepare = CheminPourEtiquette(chemin90);
    EXPECT_EQ(prepare.size(), 92);
    EXPECT_EQ(prepare, QString(45, QLatin1Char('a')) + QLatin1Char(' ') +
                           QString(44, QLatin1Char('a')) + QStringLiteral("/ "));
    // One character short of a full group, so no space is added.
    EXPECT_EQ(CheminPourEtiquette(QString(44, QLatin1Char('b'))), QString(44, QLatin1Char('b')));
    // Blanks already in the path become underscores, so they are not mistaken for the spaces put
    // in as places to break the line.
    EXPECT_EQ(CheminPourEtiquette(QStringLiteral("/home/mes images/")),
              QStringLiteral("/home/mes_images/"));
    EXPECT_EQ(CheminPourEtiquette(QString()), QString());
}

TEST(DossierDuFichier, JusquAuDernierSeparateur) {
    // The separator itself is kept, so the result can be joined directly with a file name. A name
    // without any separator gives an empty string, not the current folder.
    EXPECT_EQ(DossierDuFichier(QStringLiteral("/home/a b/_")), QStringLiteral("/home/a b/"));
    EXPECT_EQ(DossierDuFichier(QStringLiteral("/")), QStringLiteral("/"));
    EXPECT_EQ(DossierDuFichier(QStringLiteral("fichier")), QString());
}

// The recent files: the newest first, each file once however it is written, at most 8.
TEST(FichiersRecents, AjouterTableDeCas) {
    // Cleaned first, so that the paths built from it are already in the form the list is expected
    // to hold. A temporary folder ending in a slash would otherwise give double slashes in the
    // expected values.
    const QString d = QDir::cleanPath(QDir::tempPath());
    const auto f = [&d](const char* nom) {
        return d + QLatin1Char('/') + QLatin1String(nom);
    };
    QStringList huit;
    // Counts down so that the list runs from f8 to f1, newest first, and is exactly full.
    for (int i = 8; i >= 1; --i)
        huit << f(QStringLiteral("f%1.jop").arg(i).toLatin1().constData());
    struct Cas {
        const char* quoi;
        QStringList avant;
        QString ajoute;
        QStringList apres;
    };
    // In the row with "/x/../b.jop" the list ends up with the cleaned path, not the text that was
    // passed in. In the row with the ninth file, f9 goes in front of the first seven entries, f8
    // to f2, and f1 drops out.
    const Cas cas[] = {
        {"first of an empty list", {}, f("a.jop"), {f("a.jop")}},
        {"the newest goes first", {f("a.jop")}, f("b.jop"), {f("b.jop"), f("a.jop")}},
        {"a file met again moves first, once",
         {f("a.jop"), f("b.jop"), f("c.jop")},
         f("c.jop"),
         {f("c.jop"), f("a.jop"), f("b.jop")}},
        {"the same file written otherwise is the same",
         {f("a.jop"), f("b.jop")},
         d + QStringLiteral("/x/../b.jop"),
         {f("b.jop"), f("a.jop")}},
        {"the ninth pushes the oldest out", huit, f("f9.jop"),
         QStringList{f("f9.jop")} + huit.mid(0, 7)},
        {"an empty path changes nothing", {f("a.jop")}, QString(), {f("a.jop")}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        EXPECT_EQ(AjouterFichierRecent(c.avant, c.ajoute), c.apres);
    }
    // Removing has to recognise a file by the same cleaned path as adding does, or an entry
    // written with "/./" could not be taken out.
    EXPECT_EQ(RetirerFichierRecent({f("a.jop"), f("b.jop")}, d + QStringLiteral("/./a.jop")),
              QStringList{f("b.jop")});
}

// Written to the store and read back by a new store object; what a hand-edited key holds that
// is empty, of another type or twice is skipped; a key that cannot be written is left alone.
TEST(FichiersRecents, GardesDansLeMagasin) {
    MagasinTemporaire temporaire;
    const QStringList liste{QStringLiteral("/d/b.jop"), QStringLiteral("/d/a.jop")};
    {
        // The list goes through one store object and is read by another, so the result cannot come
        // from something the writer kept in its own members.
        MagasinReglagesQt magasin;
        ASSERT_TRUE(EcrireFichiersRecents(magasin, liste));
    }
    EXPECT_EQ(LireFichiersRecents(MagasinReglagesQt()), liste);
    // Writing the settings at the end of a run leaves the list alone.
    {
        MagasinReglagesQt magasin;
        EnregistrerReglages(magasin, Reglages(), DescriptionDessin());
    }
    EXPECT_EQ(LireFichiersRecents(MagasinReglagesQt()), liste);
    // A shorter list empties the entries past its end.
    {
        MagasinReglagesQt magasin;
        // One entry replaces two. If the second slot kept its old text, "/d/a.jop" would come back
        // in the next read.
        ASSERT_TRUE(EcrireFichiersRecents(magasin, {QStringLiteral("/d/c.jop")}));
    }
    EXPECT_EQ(LireFichiersRecents(MagasinReglagesQt()), QStringList{QStringLiteral("/d/c.jop")});

    MagasinReglagesMemoire memoire;
    // The first entry is kept, the second is empty, the third is a number, the fourth repeats the
    // first and the fifth is kept. Reading therefore goes on past a gap instead of stopping there.
    // The ninth is beyond the eight slots and is ignored, though its text is a valid one.
    memoire.valeurs = {{QStringLiteral("FichierRecent1"), QStringLiteral("/d/a.jop")},
                       {QStringLiteral("FichierRecent2"), QString()},
                       {QStringLiteral("FichierRecent3"), 12},
                       {QStringLiteral("FichierRecent4"), QStringLiteral("/d/a.jop")},
                       {QStringLiteral("FichierRecent5"), QStringLiteral("/d/e.jop")},
                       {QStringLiteral("FichierRecent9"), QStringLiteral("/d/neuf.jop")}};
    EXPECT_EQ(LireFichiersRecents(memoire),
              (QStringList{QStringLiteral("/d/a.jop"), QStringLiteral("/d/e.jop")}));

    MagasinReglagesMemoire ferme;
    ferme.inscriptible = false;
    // The refusal is reported to the caller, and the store is not closed, since nothing was
    // written to it.
    EXPECT_FALSE(EcrireFichiersRecents(ferme, liste));
    EXPECT_TRUE(ferme.valeurs.empty());
    EXPECT_EQ(ferme.fermetures, 0);
}

// The measures' values: absent from an old store (which stays as it was when written back),
// bounded when loaded, kept across a run, and a pupil's own distance before everyone's.
TEST(ReglagesMesures, AbsentsBornesEtGardes) {
    MagasinReglagesMemoire ancien;
    ancien.valeurs[QStringLiteral("LargeurEcran")] = 800;
    Charge c = charger(ancien);
    EXPECT_EQ(c.reglages.mesures, ReglagesMesures{});
    // With neither a distance for this pupil nor a common one, the built-in 57 applies.
    EXPECT_DOUBLE_EQ(c.reglages.mesures.Distance(QStringLiteral("Léa")), 57.0);
    MagasinReglagesMemoire reecrit;
    EnregistrerReglages(reecrit, c.reglages, c.description);
    // Measures that were never set add no key of their own, so a store that lacked them still
    // lacks them after a save.
    for (const char* cle :
         {"PixelsParMm", "DistanceVision", "DistancesEleves", "PiedDePageMesures"})
        EXPECT_EQ(reecrit.valeurs.count(QString::fromLatin1(cle)), 0u) << cle;

    struct Cas {
        const char* pixels;
        const char* distance;
        // An empty optional means the text was refused and the measure stays unset; no default
        // number is put in its place.
        std::optional<double> pixelsLus, distanceLue;
    };
    // Both measures are kept as text, and a comma is accepted as the decimal sign: "4,2" reads as
    // 4.2. Each row checks two separate values, so when one fails, the text printed with it tells
    // which.
    const Cas cas[] = {{"3.78", "57", 3.78, 57.0},
                       {"4,2", "120.5", 4.2, 120.5},
                       {"0.1", "5", std::nullopt, std::nullopt}, // under the bounds
                       {"abc", "", std::nullopt, std::nullopt},
                       {"1e2", "-3", std::nullopt, std::nullopt}};
    for (const Cas& k : cas) {
        MagasinReglagesMemoire m;
        m.valeurs[QStringLiteral("PixelsParMm")] = QString::fromUtf8(k.pixels);
        m.valeurs[QStringLiteral("DistanceVision")] = QString::fromUtf8(k.distance);
        // A new object for each row, because a refused value leaves the optional empty and one
        // left from the row before could hide that.
        ReglagesMesures r;
        ChargerMesures(m, r);
        EXPECT_EQ(r.pixelsParMm, k.pixelsLus) << k.pixels;
        EXPECT_EQ(r.distanceCm, k.distanceLue) << k.distance;
    }

    c.reglages.mesures.pixelsParMm = 4.25;
    c.reglages.mesures.distanceCm = 40;
    // Two pupils with distances unlike the common 40, so a lookup that fell back to the common
    // value would show.
    c.reglages.mesures.distancesEleves = {{QStringLiteral("Léa Martin"), 33.5},
                                          {QStringLiteral("Tom"), 80}};
    c.reglages.mesures.piedDePage = true;
    MagasinReglagesMemoire apres;
    EnregistrerReglages(apres, c.reglages, c.description);
    // A line that does not read is skipped, the others load.
    apres.valeurs[QStringLiteral("DistancesEleves")] =
        apres.valeurs[QStringLiteral("DistancesEleves")].toString() + QStringLiteral("Zoé\tloin\n");
    // The added line has a word where the distance should be. It stands as a line of its own
    // because the saved text ends with a newline; without that it would run into the last pupil's
    // line, and the count of 2 below would fail.
    const Charge relu = charger(apres);
    const ReglagesMesures& m = relu.reglages.mesures;
    EXPECT_EQ(m.pixelsParMm, 4.25);
    EXPECT_EQ(m.distanceCm, 40.0);
    EXPECT_TRUE(m.piedDePage);
    EXPECT_EQ(m.distancesEleves.size(), 2u);
    EXPECT_DOUBLE_EQ(m.Distance(QStringLiteral("Léa Martin")), 33.5);
    // The skipped line leaves this pupil without a distance, so the common 40 is used, and an
    // empty name gets the same. The order is thus the pupil's own value, then the common one, then
    // 57.
    EXPECT_DOUBLE_EQ(m.Distance(QStringLiteral("Zoé")), 40.0);
    EXPECT_DOUBLE_EQ(m.Distance(QString()), 40.0);
}
