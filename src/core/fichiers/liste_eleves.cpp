#include "core/fichiers/liste_eleves.h"

#include "core/commun/entier_decimal.h"
#include "core/commun/fichier_atomique.h"
#include "core/commun/texte_8bits.h"
#include "core/fichiers/acces_eleves.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <numeric>

namespace {
const QChar tab = QLatin1Char('\t');

// Pupils are numbered from 1, and TrierEleves moves entry 0 without a test, so the table must hold
// that entry even when there are no pupils.
void AssurerEntreeZero(ListeEleves& liste) {
    if (liste.tableEleves.empty())
        liste.tableEleves.resize(1);
}

QString MessageReel(const QString& texte) {
    return QStringLiteral("'%1' n'est pas une valeur en virgule flottante correcte").arg(texte);
}

// A whole number of the file: blanks (space, TAB, CR, LF, VT, FF) may stand around it, as a
// hand-edited file may have them. A NUL character ends the field, as it always has here.
bool LireEntier(QStringView texte, qint32& valeur) {
    // Cut before the blanks are trimmed, so that blanks standing just before the NUL go too: "12
    // ", NUL, "x" reads as 12.
    if (const qsizetype nul = texte.indexOf(QChar(u'\0')); nul >= 0)
        texte.truncate(nul);
    const auto blanc = [](QChar c) {
        return c == QLatin1Char(' ') || (c.unicode() >= u'\t' && c.unicode() <= u'\r');
    };
    while (!texte.isEmpty() && blanc(texte.front()))
        texte = texte.sliced(1);
    while (!texte.isEmpty() && blanc(texte.back()))
        texte.chop(1);
    // valeur is written only on success; a failed conversion leaves the caller's number as it was.
    const std::optional<int> v = EntierDecimal(texte);
    if (v)
        valeur = *v;
    return v.has_value();
}

// Blanks around the number are accepted, but an empty field is not a number and gives false.
bool LireReel(const QString& texte, double& valeur) {
    // "." only: a comma is never taken for a group separator.
    QLocale c = QLocale::c();
    // Without this option "1,234" would be read as 1234; with it the field is refused.
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double v = c.toDouble(texte.trimmed(), &ok);
    if (ok)
        valeur = v;
    return ok;
}

// Stores field k (1..11) of a line; false with the message when a number does not convert.
bool StockerChamp(TEleve& e, int k, const QString& texte, QString& message) {
    // Text fields 1 to 5 cannot fail; only the numbers, whole in 6 to 8 and real in 9 to 11, can
    // refuse a line. The numbering must stay that of LigneEleve, which writes the same order.
    switch (k) {
    case 1:
        e.nom = texte;
        return true;
    case 2:
        e.imageArrierePlan = texte;
        return true;
    case 3:
        e.imagePlanMoyen = texte;
        return true;
    case 4:
        e.imageAvantPlan = texte;
        return true;
    case 5:
        e.imageFond = texte;
        return true;
    case 6:
    case 7:
    case 8: {
        qint32& cible = k == 6 ? e.controleLogiciel : (k == 7 ? e.typeTravail : e.modeDeplacement);
        if (LireEntier(texte, cible))
            return true;
        message = MessageEntierIncorrect(texte);
        return false;
    }
    default: {
        double& cible = k == 9 ? e.reel1 : (k == 10 ? e.reel2 : e.reel3);
        if (LireReel(texte, cible))
            return true;
        message = MessageReel(texte);
        return false;
    }
    }
}

// Serves for ordering only; whether two names count as the same is decided by NomsEgaux, which has
// its own, narrower rule on case.
QCollator CollateurNoms() {
    QCollator collateur{QLocale(QLocale::French, QLocale::France)};
    collateur.setCaseSensitivity(Qt::CaseInsensitive);
    return collateur;
}
} // namespace

// Only the letters A to Z are folded (adding 32 gives the lower-case letter): "DUPONT" equals
// "dupont", but "É" differs from "é". Folding never changes the length, so names of different
// sizes can be told apart at once.
bool NomsEgaux(const QString& a, const QString& b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a.at(i).unicode();
        char16_t y = b.at(i).unicode();
        if (x >= u'A' && x <= u'Z')
            x = static_cast<char16_t>(x + 32);
        if (y >= u'A' && y <= u'Z')
            y = static_cast<char16_t>(y + 32);
        if (x != y)
            return false;
    }
    return true;
}

// Goes from the last entry down, so among equal names the highest index is returned. Entry 0 is
// compared as well: 0 is a find, and only -1 means absent.
int ChercherEleve(const ListeEleves& liste, const QString& nom) {
    for (int i = static_cast<int>(liste.tableEleves.size()) - 1; i >= 0; --i)
        if (NomsEgaux(liste.tableEleves[static_cast<size_t>(i)].nom, nom))
            return i;
    return -1;
}

// Fifteen significant digits keep a value such as 0.1 short, where seventeen would show its binary
// rounding. The exponent form appears below 1e-4 and from 1e15 up, and LireReel reads it back.
QString TexteReel(double valeur) {
    QString texte = QString::number(valeur, 'g', 15);
    const qsizetype e = texte.indexOf(QLatin1Char('e'));
    if (e < 0)
        return texte;
    // "1e+20" -> "1E20", "1.5e-07" -> "1.5E-7"
    QString mantisse = texte.left(e);
    QString exposant = texte.mid(e + 1);
    QString signe;
    if (exposant.startsWith(QLatin1Char('-')))
        signe = QStringLiteral("-");
    exposant.remove(
        0, exposant.startsWith(QLatin1Char('-')) || exposant.startsWith(QLatin1Char('+')) ? 1 : 0);
    while (exposant.size() > 1 && exposant.startsWith(QLatin1Char('0')))
        exposant.remove(0, 1);
    return mantisse + QLatin1Char('E') + signe + exposant;
}

namespace {
// A text field as written: a TAB or a line break inside it would split the line into other
// fields or other pupils, so each becomes a space.
QString ChampTexte(const QString& texte) {
    QString champ = texte;
    for (QChar& c : champ)
        if (c == tab || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return champ;
}
} // namespace

// The order of the fields is the file format: position k here is case k of StockerChamp. The line
// ends with a number, so the trimming in DecoderLignes never eats an empty text field of a line
// written here.
QString LigneEleve(const TEleve& e) {
    const QStringList champs = {ChampTexte(e.nom),
                                ChampTexte(e.imageArrierePlan),
                                ChampTexte(e.imagePlanMoyen),
                                ChampTexte(e.imageAvantPlan),
                                ChampTexte(e.imageFond),
                                QString::number(e.controleLogiciel),
                                QString::number(e.typeTravail),
                                QString::number(e.modeDeplacement),
                                TexteReel(e.reel1),
                                TexteReel(e.reel2),
                                TexteReel(e.reel3)};
    return champs.join(tab);
}

// Entry 0 gives no line. Refused lines of a loaded file vanish from lignesEleves here, since they
// have no record.
void RemplirLignes(ListeEleves& liste) {
    liste.lignesEleves.clear();
    liste.lignesEleves.reserve(liste.nombre());
    for (size_t i = 1; i < liste.tableEleves.size(); ++i)
        liste.lignesEleves.append(LigneEleve(liste.tableEleves[i]));
}

// Needs at least n lines and n + 1 table entries, which DecoderEtTrier prepares. Returns the
// refused lines, numbered from 1 as in the file, and leaves lignesEleves itself untouched.
std::vector<LigneIgnoree> DecoderLignes(ListeEleves& liste, int n) {
    std::vector<LigneIgnoree> ignorees;
    // Entries are compacted in place: entry j moves down over the lines left out before it.
    size_t garde = 1;
    for (int j = 1; j <= n; ++j) {
        QString ligne = liste.lignesEleves.at(j - 1);
        // Trailing spaces, TABs and control characters are dropped, so trailing empty fields
        // are not reached and keep their value.
        qsizetype fin = ligne.size();
        // "Ana" followed by three TABs becomes "Ana": only the name is stored and the loop below
        // ends at its first field.
        while (fin > 0 && ligne.at(fin - 1).unicode() <= 32)
            --fin;
        ligne.truncate(fin);
        // Decoded into a copy, so that a line left out half-way changes nothing.
        TEleve eleve = liste.tableEleves[static_cast<size_t>(j)];
        qsizetype debut = 0;
        QString message;
        // For "Ana", TAB, "fond.bmp": the first turn takes 3 characters from 0, the second finds
        // no further TAB and takes 8 from position 4, then stops. Anything after an eleventh TAB
        // is not read.
        for (int k = 1; k <= 11; ++k) {
            qsizetype suivant = ligne.indexOf(tab, debut);
            const bool dernier = suivant < 0;
            if (dernier)
                suivant = ligne.size();
            if (!StockerChamp(eleve, k, ligne.mid(debut, suivant - debut), message))
                break;
            if (dernier)
                break;
            debut = suivant + 1;
        }
        // The message doubles as the failure flag, as only a refused field fills it.
        if (!message.isEmpty()) {
            ignorees.push_back({.ligne = j, .message = message});
            continue;
        }
        // garde never passes j, so no entry still to be decoded is overwritten. With three lines
        // and the second refused, entry 3 moves to 2 and the table is cut to 3 entries, the filler
        // included.
        liste.tableEleves[garde++] = std::move(eleve);
    }
    liste.tableEleves.resize(garde);
    return ignorees;
}

// One refused line gets a sentence of its own; for more, the count comes first, then ten at most:
// with 14 refused, ten are listed and 4 are announced as further lines.
QString MessageLignesIgnorees(const QString& fichier, const std::vector<LigneIgnoree>& ignorees) {
    // Ten lines say enough; a file wrong throughout is not listed whole.
    constexpr size_t lignesMontrees = 10;
    // EnregistrerEleves builds this same name, with its folder, when it writes the copy; the
    // suffix must change in both places or the message would name the wrong file.
    const QString copie = QFileInfo(fichier).fileName() + QStringLiteral(".bak");
    const QString fin = QStringLiteral("Les autres élèves sont chargés. Le fichier tel qu'il "
                                       "était sera gardé sous le nom %1 à la fin de la session.")
                            .arg(copie);
    // The reason and the ending go in through a single arg call, so a "%4" inside the refused
    // field's text is shown as it is and not replaced by the ending.
    if (ignorees.size() == 1)
        return QStringLiteral("Fichier des élèves %1, ligne %2 : %3.\nCette ligne est ignorée. %4")
            .arg(fichier)
            .arg(ignorees.front().ligne)
            .arg(ignorees.front().message, fin);
    QString texte = QStringLiteral("Fichier des élèves %1 : %2 lignes sont ignorées.\n")
                        .arg(fichier)
                        .arg(ignorees.size());
    for (size_t i = 0; i < ignorees.size() && i < lignesMontrees; ++i)
        texte += QStringLiteral("ligne %1 : %2\n").arg(ignorees[i].ligne).arg(ignorees[i].message);
    if (ignorees.size() > lignesMontrees)
        texte += QStringLiteral("(et %1 autres lignes)\n").arg(ignorees.size() - lignesMontrees);
    return texte + fin;
}

// Returns where each entry came from: ordre[p] is the old index of the pupil now at p + 1. With
// "Zoé" at 1 and "Ana" at 2 the result is {2, 1}. Callers use it to follow a pupil through the
// sort.
std::vector<int> TrierEleves(ListeEleves& liste) {
    AssurerEntreeZero(liste);
    const int n = liste.nombre();
    std::vector<int> ordre(static_cast<size_t>(n));
    std::iota(ordre.begin(), ordre.end(), 1);
    const QCollator collateur = CollateurNoms();
    // One key per name, computed once instead of at each comparison. Entry 0 gets a key too, so
    // that a key has the same index as its entry.
    std::vector<QCollatorSortKey> cles;
    cles.reserve(static_cast<size_t>(n) + 1);
    for (const TEleve& e : liste.tableEleves)
        cles.push_back(collateur.sortKey(e.nom));
    // Stable, so pupils whose names sort as equal keep their relative order from one sort to the
    // next.
    std::stable_sort(ordre.begin(), ordre.end(), [&](int a, int b) {
        return cles[static_cast<size_t>(a)].compare(cles[static_cast<size_t>(b)]) < 0;
    });
    // The records are moved out of the old table, which is sound because ordre holds each index
    // exactly once.
    std::vector<TEleve> triee;
    triee.reserve(liste.tableEleves.size());
    triee.push_back(std::move(liste.tableEleves[0]));
    for (int i : ordre)
        triee.push_back(std::move(liste.tableEleves[static_cast<size_t>(i)]));
    liste.tableEleves = std::move(triee);
    RemplirLignes(liste);
    return ordre;
}

// Empty lines are kept, so that line numbers in messages match the file: "a", CR LF, "b", LF, LF,
// "c" gives "a", "b", "" and "c".
QStringList LignesDuContenu(const QByteArray& contenu) {
    const QString texte = DecoderTexte8Bits(contenu);
    QStringList lignes;
    qsizetype debut = 0;
    const qsizetype taille = texte.size();
    for (qsizetype i = 0; i < taille; ++i) {
        const QChar c = texte.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lignes.append(texte.mid(debut, i - debut));
        // A CR LF pair is one break; without this step it would add an empty line after each real
        // one.
        if (c == QLatin1Char('\r') && i + 1 < taille && texte.at(i + 1) == QLatin1Char('\n'))
            ++i;
        debut = i + 1;
    }
    // A break at the very end starts no further line, so the final CR LF that EnregistrerEleves
    // writes adds no pupil.
    if (debut < taille)
        lignes.append(texte.mid(debut));
    return lignes;
}

namespace {
// Steps 2 onwards of a load, once lignesEleves holds the lines; contenu is what they came from
// and fichier the path named in the message.
Resultat DecoderEtTrier(ListeEleves& liste, const QByteArray& contenu, const QString& fichier) {
    AssurerEntreeZero(liste);
    const int n = static_cast<int>(liste.lignesEleves.size());
    liste.tableEleves.resize(static_cast<size_t>(n) + 1);
    const std::vector<LigneIgnoree> ignorees = DecoderLignes(liste, n);
    // This rebuilds lignesEleves from the accepted records, after which only contenu still holds
    // the refused lines.
    TrierEleves(liste);
    if (ignorees.empty())
        return {};
    // The whole file is kept for the next write, bad lines included.
    liste.lignesIgnorees = true;
    liste.contenuLu = contenu;
    // ok is false although the accepted pupils are loaded and usable; the result warns, it does
    // not mean an empty list.
    return {.ok = false,
            .message = MessageLignesIgnorees(fichier, ignorees),
            .ligne = ignorees.front().ligne};
}
} // namespace

Resultat ChargerElevesDepuis(ListeEleves& liste, const QByteArray& contenu,
                             const QString& fichier) {
    liste.lignesEleves = LignesDuContenu(contenu);
    return DecoderEtTrier(liste, contenu, fichier);
}

namespace {
QString MessageFichierIllisible(const QString& fichier) {
    return QStringLiteral("Impossible de lire le fichier %1 : la liste des élèves ne sera pas "
                          "enregistrée, pour ne pas remplacer ce fichier.")
        .arg(fichier);
}

// The link among the pupil list and its access file, empty when neither is one.
QString LienParmiLesFichiers(const QString& fichier) {
    for (const QString& chemin : {fichier, FichierAcces(fichier)})
        if (EstLienSymbolique(chemin))
            return chemin;
    return {};
}

// Why the list is not written: a link at one of its files, or a file that could not be read.
QString MessageNonEnregistree(const QString& fichier) {
    const QString lien = LienParmiLesFichiers(fichier);
    return lien.isEmpty() ? MessageFichierIllisible(fichier) : MessageLienRefuse(lien);
}

// A failed write of `chemin`, as the pupil list reports it: the refusal of a link, or that the
// file could not be created.
Resultat EchecEcriture(const Resultat& ecrit, const QString& chemin) {
    return {.ok = false,
            .message =
                EstLienSymbolique(chemin) ? ecrit.message : MessageCreationImpossible(chemin)};
}
} // namespace

Resultat ChargerEleves(ListeEleves& liste, const QString& fichier) {
    // A link is never read as the pupils' list, lest the file it leads to be replaced by one.
    const QString lien = LienParmiLesFichiers(fichier);
    if (!lien.isEmpty()) {
        AssurerEntreeZero(liste);
        liste.fichierIllisible = true;
        return {.ok = false, .message = MessageLienRefuse(lien)};
    }
    QFile f;
    if (OuvrirSansSuivreLien(f, fichier)) {
        liste.fichierIllisible = false;
        const Resultat r = ChargerElevesDepuis(liste, f.readAll(), fichier);
        for (size_t i = 1; i < liste.tableEleves.size(); ++i)
            liste.tableEleves[i].acces = ReglagesAcces{};
        QFile acces;
        if (OuvrirSansSuivreLien(acces, FichierAcces(fichier)))
            LireAcces(liste, acces.readAll());
        return r;
    }
    if (QFileInfo::exists(fichier)) {
        // The run goes on with an empty list (its unnamed entry 0 included) and never writes it.
        AssurerEntreeZero(liste);
        liste.fichierIllisible = true;
        return {.ok = false, .message = MessageFichierIllisible(fichier)};
    }
    // Missing: the lines stay as they were.
    QString texte;
    for (const QString& ligne : std::as_const(liste.lignesEleves))
        texte += ligne + QStringLiteral("\r\n");
    return DecoderEtTrier(liste, EncoderTexte8Bits(texte), fichier);
}

Resultat EnregistrerEleves(ListeEleves& liste, const QString& fichier) {
    RemplirLignes(liste);
    if (liste.fichierIllisible)
        return {.ok = false, .message = MessageNonEnregistree(fichier)};
    (void)CreerDossierPrive(QFileInfo(fichier).absolutePath());
    if (liste.lignesIgnorees) {
        const QString copie = fichier + QStringLiteral(".bak");
        if (const Resultat r = EcrireFichierPrive(liste.contenuLu, copie); !r)
            return EchecEcriture(r, copie);
        liste.lignesIgnorees = false;
        liste.contenuLu.clear();
    }
    QString texte;
    for (const QString& ligne : std::as_const(liste.lignesEleves)) {
        texte += ligne;
        texte += QStringLiteral("\r\n");
    }
    // Whichever step fails, the pupil list says it could not create the file, or that it is a
    // link it does not write through.
    if (const Resultat r = EcrireFichierPrive(EncoderTexte8Bits(texte), fichier); !r)
        return EchecEcriture(r, fichier);
    const QString acces = FichierAcces(fichier);
    if (AccesAEcrire(liste, acces))
        if (const Resultat r = EcrireFichierPrive(TexteAcces(liste), acces); !r)
            return EchecEcriture(r, acces);
    return {};
}

// Adding and renaming both pass through here, so names are compared and stored in the same trimmed
// form.
QString NomSaisi(const QString& texte) {
    return texte.trimmed();
}

QString MessageChoisirEleve() {
    return QStringLiteral("Aucun élève n'est choisi : choisissez d'abord dans la liste des élèves "
                          "celui dont le nom est à remplacer.");
}

QString MessageNomVide() {
    return QStringLiteral("Le nouveau nom est vide, le nom n'est pas remplacé");
}

Resultat AjouterEleve(ListeEleves& liste, const QString& nom) {
    AssurerEntreeZero(liste);
    const QString propre = NomSaisi(nom);
    if (ChercherEleve(liste, propre) >= 0)
        return {.ok = false, .message = QStringLiteral("Ce nom existe déjà, il n'est pas ajouté")};
    TEleve nouveau;
    nouveau.nom = propre;
    nouveau.modeDeplacement = 2;
    liste.tableEleves.push_back(std::move(nouveau));
    // Taken before the sort, while the new pupil is still last. Adding "Luc" to "Ana" and "Zoé"
    // gives 3; ordre becomes {1, 3, 2}, 3 stands at position 1, and the returned index is 2.
    const int ancien = liste.nombre();
    const std::vector<int> ordre = TrierEleves(liste);
    const auto position = std::find(ordre.begin(), ordre.end(), ancien) - ordre.begin();
    return {.index = static_cast<int>(position) + 1};
}

// Index 0 means that no pupil is chosen and has its own message; other indexes outside the list
// fail without one. On success the index returned is the place after sorting, which may differ
// from the one given.
Resultat RenommerEleve(ListeEleves& liste, int index, const QString& nom) {
    AssurerEntreeZero(liste);
    if (index == 0)
        return {.ok = false, .message = MessageChoisirEleve(), .index = 0};
    if (index < 0 || index > liste.nombre())
        return {.ok = false};
    const QString propre = NomSaisi(nom);
    if (propre.isEmpty())
        return {.ok = false, .message = MessageNomVide(), .index = index};
    // The pupil's own entry is skipped, so "dupont" can become "Dupont". ChercherEleve would not
    // do: it returns a single match, which could be this very entry and hide another.
    for (int i = 1; i <= liste.nombre(); ++i)
        if (i != index && NomsEgaux(liste.tableEleves[static_cast<size_t>(i)].nom, propre))
            return {.ok = false,
                    .message = QStringLiteral("Ce nom existe déjà, le nom n'est pas remplacé"),
                    .index = index};
    liste.tableEleves[static_cast<size_t>(index)].nom = propre;
    const std::vector<int> ordre = TrierEleves(liste);
    const auto position = std::find(ordre.begin(), ordre.end(), index) - ordre.begin();
    return {.index = static_cast<int>(position) + 1};
}

Resultat RetirerEleve(ListeEleves& liste, int index) {
    if (index < 1 || index > liste.nombre())
        return {.ok = false,
                .message =
                    QStringLiteral("Impossible de supprimer ce nom, il n'est pas dans le tableau")};
    // Removal keeps the order, so no sort is needed. The returned index now designates the next
    // pupil, or one past the end when the last was removed.
    liste.tableEleves.erase(liste.tableEleves.begin() + index);
    RemplirLignes(liste);
    return {.index = index};
}

Resultat RemettreEleve(ListeEleves& liste, int index, const TEleve& eleve) {
    if (liste.tableEleves.empty())
        liste.tableEleves.emplace_back();
    // One past the end is allowed, which is what putting back a removed last pupil takes.
    if (index < 1 || index > liste.nombre() + 1)
        return {.ok = false,
                .message =
                    QStringLiteral("Impossible de remettre ce nom à la place %1").arg(index)};
    // Inserted at exactly this place, with no sort and no search for an equal name: the caller
    // answers for both.
    liste.tableEleves.insert(liste.tableEleves.begin() + index, eleve);
    RemplirLignes(liste);
    return {.index = index};
}
