/*
 * Turns the memorised patterns and colour sets into a two-section text and back: tab-separated
 * pattern lines, an empty line, then colour lines. Saving keeps the patterns whose line reads back
 * as itself, encodes the text to 8 bits and hands the bytes to a whole-file writer. Loading reads
 * a bounded file, splits the text into views, parses each line into the entries after those
 * already memorised, and then passes the line counts to the memory. Both directions share the
 * numbered entries of MemoireMotifs, where entry k holds a pattern and a colour set that are
 * counted separately. The text must outlive the views cut from it.
 */
#include "core/fichiers/fichier_motifs.h"

#include "core/commun/entier_decimal.h"
#include "core/commun/fichier_atomique.h"
#include "core/commun/texte_8bits.h"
#include "core/dessin/lettre_dessin.h"

#include <QFile>
#include <QFileInfo>

#include <cstdint>

namespace {

// CR is no separator here: DecouperTexteMotifs has already cut the lines at it, and MotifEcrivable
// has to test for it on its own.
bool EstSeparateur(QChar c) {
    return c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

// 1 to 8 hexadecimal digits, either case, as the 32-bit colour value they spell.
std::optional<Couleur> CouleurHexadecimale(QStringView texte) {
    // Eight digits fill the 32 bits exactly, so the shift below never drops one.
    if (texte.isEmpty() || texte.size() > 8)
        return std::nullopt;
    std::uint32_t valeur = 0;
    for (const QChar c : texte) {
        const char16_t u = c.unicode();
        std::uint32_t chiffre;
        if (u >= u'0' && u <= u'9')
            chiffre = u - u'0';
        else if (u >= u'A' && u <= u'F')
            chiffre = u - u'A' + 10;
        else if (u >= u'a' && u <= u'f')
            chiffre = u - u'a' + 10;
        else
            return std::nullopt;
        // Each digit pushes the earlier ones up four bits: "1F" gives 1, then 1 * 16 + 15 = 31.
        valeur = valeur << 4 | chiffre;
    }
    return static_cast<Couleur>(valeur);
}

// Six digits is a minimum width: 255 gives "0000FF", while a value above FFFFFF takes seven or
// eight digits, which CouleurHexadecimale still accepts.
QString Hexadecimal(Couleur couleur) {
    return QStringLiteral("%1")
        .arg(static_cast<std::uint32_t>(couleur), 6, 16, QLatin1Char('0'))
        .toUpper();
}

// Calls `champ(numero, texte)` for each piece ended by a separator, numbered from 1, as long as
// it returns true; then `dernier(texte)` for the piece after the last separator when the line
// does not end with one.
template <typename Champ, typename Dernier>
void DecouperChamps(QStringView ligne, Champ champ, Dernier dernier) {
    qsizetype debut = 0;
    int numero = 0;
    for (qsizetype i = 0; i < ligne.size(); ++i) {
        if (!EstSeparateur(ligne[i]))
            continue;
        ++numero;
        // A refusal ends the whole line, so `dernier` is not called either and the fields after
        // the refused one keep their defaults.
        if (!champ(numero, ligne.sliced(debut, i - debut)))
            return;
        debut = i + 1;
    }
    // An empty line still gives one empty last piece; a line ending with a separator gives none.
    if (debut < ligne.size() || ligne.isEmpty())
        dernier(ligne.sliced(debut));
}

// A name as a message shows it: TAB, CR and LF as the symbols that stand for them.
QString CaracteresVisibles(QString texte) {
    texte.replace(QLatin1Char('\t'), QChar(0x2409));
    texte.replace(QLatin1Char('\r'), QChar(0x240D));
    texte.replace(QLatin1Char('\n'), QChar(0x240A));
    return texte;
}

QString NomSansDossier(const QString& chemin) {
    // With no slash the index is -1, and mid(0) below returns the whole text.
    qsizetype barre = chemin.lastIndexOf(QLatin1Char('/'));
#ifdef Q_OS_WIN
    barre = std::max(barre, chemin.lastIndexOf(QLatin1Char('\\')));
#endif
    return chemin.mid(barre + 1);
}

} // namespace

// No tab follows the vertical offset, because LireLigneMotif takes that value from the piece after
// the last separator. The order of the six fields must match the numbers tested there.
QString LigneMotif(const TMotifCouleur& e) {
    const QChar tab = QLatin1Char('\t');
    return e.NomFonte + tab + TexteDeLettre(e.lettre) + tab + QString::number(e.tailleFonte) + tab +
           QString::number(e.nombreDeMotifs) + tab + QString::number(e.decalageHorizontal) + tab +
           QString::number(e.decalageVertical);
}

QString LigneCouleurs(const TMotifCouleur& e) {
    const QChar tab = QLatin1Char('\t');
    return Hexadecimal(e.couleur1) + tab + Hexadecimal(e.couleur2) + tab + Hexadecimal(e.couleur3);
}

bool MotifEcrivable(const TMotifCouleur& e) {
    if (e.NomFonte.isEmpty() || !e.NomFonte.isValidUtf16())
        return false;
    const QString ligne = LigneMotif(e);
    // The read-back below would not catch a CR, which is no field separator: the name would come
    // back intact from LireLigneMotif, yet DecouperTexteMotifs would cut the line in two there.
    if (ligne.contains(QLatin1Char('\r')) || ligne.contains(QLatin1Char('\n')))
        return false;
    // A TAB in the name or the glyph would move the fields: the line must read back as itself.
    TMotifCouleur relue;
    LireLigneMotif(ligne, relue);
    return MemeMotif(relue, e);
}

// Entries with an empty font name are not listed, although MotifEcrivable refuses them too: they
// are absent from the file and go unreported.
QList<int> MotifsNonEcrivables(const MemoireMotifs& memoire) {
    QList<int> numeros;
    for (int k = 1; k <= entreesMemoire; ++k)
        if (memoire.MotifEnregistre(k) && !memoire.entree(k).NomFonte.isEmpty() &&
            !MotifEcrivable(memoire.entree(k)))
            numeros.append(k);
    return numeros;
}

QString TexteMotifsCouleurs(const MemoireMotifs& memoire) {
    QString texte;
    for (int k = 1; k <= entreesMemoire; ++k)
        if (memoire.MotifEnregistre(k) && MotifEcrivable(memoire.entree(k)))
            texte += LigneMotif(memoire.entree(k)) + QLatin1Char('\n');
    // After the LF of the last pattern, this CR forms the empty line between the sections. With no
    // pattern at all it is the first line, so the text still counts as having its separator.
    texte += QLatin1Char('\r');
    for (int k = 1; k <= entreesMemoire; ++k)
        if (memoire.CouleursEnregistrees(k) && memoire.entree(k).couleur1 >= 0)
            texte += LigneCouleurs(memoire.entree(k)) + QLatin1Char('\n');
    return texte;
}

// Returns views into `texte`, which the caller must keep alive and unchanged while using them.
// Without an empty line the text is declared `vide`, even when it holds pattern lines.
DecoupageMotifs DecouperTexteMotifs(QStringView texte) {
    DecoupageMotifs decoupage;
    qsizetype position = 0;
    // The next line, or nothing at the end of the text.
    auto ligneSuivante = [&]() -> std::optional<QStringView> {
        // A line ending at the very end of the text yields no extra empty line, so "x" followed by
        // one LF has no separator.
        if (position >= texte.size())
            return std::nullopt;
        qsizetype fin = position;
        while (fin < texte.size() && texte[fin] != QLatin1Char('\r') &&
               texte[fin] != QLatin1Char('\n'))
            ++fin;
        const QStringView ligne = texte.sliced(position, fin - position);
        position = fin;
        if (position < texte.size()) {
            const bool cr = texte[position] == QLatin1Char('\r');
            ++position;
            // CR LF is one line ending; taken as two, it would make an empty line after the first
            // pattern and close the section. LF CR stays two endings, which the separator written
            // by TexteMotifsCouleurs relies on.
            if (cr && position < texte.size() && texte[position] == QLatin1Char('\n'))
                ++position;
        }
        return ligne;
    };
    for (;;) {
        const std::optional<QStringView> ligne = ligneSuivante();
        if (!ligne)
            break;
        if (ligne->isEmpty()) {
            decoupage.vide = false;
            break;
        }
        // Lines beyond the capacity are not kept but are still counted, so that the message can
        // tell how many were left out.
        if (decoupage.motifs.size() < entreesMemoire)
            decoupage.motifs.append(*ligne);
        ++decoupage.lignesMotifs;
    }
    if (decoupage.vide) {
        decoupage.motifs.clear();
        decoupage.lignesMotifs = 0;
        return decoupage;
    }
    // Empty lines no longer end anything here: each counts as a colour line and takes a place.
    for (;;) {
        const std::optional<QStringView> ligne = ligneSuivante();
        if (!ligne)
            break;
        if (decoupage.couleurs.size() < entreesMemoire)
            decoupage.couleurs.append(*ligne);
        ++decoupage.lignesCouleurs;
    }
    return decoupage;
}

// Sets the six pattern fields and leaves the colours of `e` alone, since the same entry may hold a
// colour set. The last piece is always the vertical offset, however few fields there are: "F",
// "b", "40" gives font F, glyph b, vertical offset 40 and size 0.
void LireLigneMotif(QStringView ligne, TMotifCouleur& e) {
    e.NomFonte = QStringLiteral("Vistrelle1");
    e.lettre = 'a';
    e.tailleFonte = e.nombreDeMotifs = e.decalageHorizontal = e.decalageVertical = 0;
    DecouperChamps(
        ligne,
        [&e](int numero, QStringView champ) {
            if (numero == 1) {
                e.NomFonte = champ.toString();
                return true;
            }
            if (numero == 2) {
                const std::optional<char> octet = OctetDeLettre(champ);
                if (octet)
                    e.lettre = *octet;
                // A glyph that does not convert stops the reading: the font name is kept, the
                // glyph stays 'a' and the four numbers stay 0.
                return octet.has_value();
            }
            // Extra fields are skipped without stopping, so the last piece still reaches the
            // vertical offset.
            if (numero > 5)
                return true;
            const std::optional<int> valeur = EntierDecimal(champ);
            if (!valeur)
                return false;
            (numero == 3   ? e.tailleFonte
             : numero == 4 ? e.nombreDeMotifs
                           : e.decalageHorizontal) = *valeur;
            return true;
        },
        [&e](QStringView dernier) {
            if (const std::optional<int> valeur = EntierDecimal(dernier))
                e.decalageVertical = *valeur;
        });
}

// Works on a local array so that a refused line leaves `e` untouched. A field that is not
// hexadecimal takes a fallback colour, whereas a missing one stays 0.
bool LireLigneCouleurs(QStringView ligne, TMotifCouleur& e) {
    Couleur couleurs[3] = {0, 0, 0};
    DecouperChamps(
        ligne,
        [&couleurs](int numero, QStringView champ) {
            if (numero <= 2)
                couleurs[numero - 1] =
                    CouleurHexadecimale(champ).value_or(numero == 1 ? 0xBBBBBB : 0xCCCCCC);
            return true;
        },
        [&couleurs](QStringView dernier) {
            couleurs[2] = CouleurHexadecimale(dernier).value_or(0xAAAAAA);
        });
    // Catches lines with no separator: "FF0000" alone goes to the third colour and leaves the
    // first two at 0. A line that spells 0 for both is refused as well.
    if (couleurs[0] == 0 && couleurs[1] == 0)
        return false;
    e.couleur1 = couleurs[0];
    e.couleur2 = couleurs[1];
    e.couleur3 = couleurs[2];
    return true;
}

ResultatDe<LectureMotifs> LireTexteMotifs(QStringView texte, MemoireMotifs& memoire,
                                          const QString& chemin) {
    const DecoupageMotifs decoupage = DecouperTexteMotifs(texte);
    if (decoupage.vide)
        return Resultat{.ok = false, .message = messageFichierVide, .fichier = chemin};
    const int motifs = memoire.nombreMotifsMemorises();
    const int couleurs = memoire.nombreCouleursMemorisees();
    // Lines whose entry would pass 500 are left out; the views hold the first 500 lines of each
    // section, which is all that an empty memory can take. A colour line that stores nothing
    // leaves its entry as it is but keeps its place: the next line goes to the next entry.
    for (int i = 1; motifs + i <= entreesMemoire && i <= decoupage.lignesMotifs; ++i)
        LireLigneMotif(decoupage.motifs[i - 1], memoire.entree(motifs + i));
    for (int j = 1; couleurs + j <= entreesMemoire && j <= decoupage.lignesCouleurs; ++j)
        (void)LireLigneCouleurs(decoupage.couleurs[j - 1], memoire.entree(couleurs + j));
    const auto laissees = [](int presentes, qint64 lues) {
        // With 490 patterns present and 30 lines read, 490 + 30 - 500 = 20 are left out. The
        // 64-bit parameter keeps the sum from overflowing.
        return int(std::max<qint64>(0, presentes + lues - entreesMemoire));
    };
    LectureMotifs lecture{.lignesMotifs = decoupage.lignesMotifs,
                          .lignesCouleurs = decoupage.lignesCouleurs,
                          .motifsLaisses = laissees(motifs, decoupage.lignesMotifs),
                          .couleursLaissees = laissees(couleurs, decoupage.lignesCouleurs)};
    lecture.remarque = MessageLignesLaissees(chemin, lecture);
    return lecture;
}

QString MessageLignesLaissees(const QString& chemin, const LectureMotifs& lecture) {
    if (lecture.motifsLaisses == 0 && lecture.couleursLaissees == 0)
        return {};
    const auto lignes = [](int n) {
        return QStringLiteral("%1 ligne%2").arg(n).arg(n > 1 ? QStringLiteral("s") : QString());
    };
    QStringList laissees;
    if (lecture.motifsLaisses > 0)
        laissees << QStringLiteral("les %1 dernières lignes de motifs").arg(lecture.motifsLaisses);
    if (lecture.couleursLaissees > 0)
        laissees
            << QStringLiteral("les %1 dernières lignes de couleurs").arg(lecture.couleursLaissees);
    return QStringLiteral("Fichier %1 : la mémoire garde au plus %2 motifs et %2 jeux de "
                          "couleurs.\nLues : %3 de motifs sur %4, %5 de couleurs sur %6.\n"
                          "Laissées de côté : %7.")
        .arg(chemin)
        .arg(entreesMemoire)
        .arg(lignes(lecture.lignesMotifs - lecture.motifsLaisses))
        .arg(lecture.lignesMotifs)
        .arg(lignes(lecture.lignesCouleurs - lecture.couleursLaissees))
        .arg(lecture.lignesCouleurs)
        .arg(laissees.join(QStringLiteral(", ")));
}

// Passes on the full line counts, lines left out included. It must follow LireTexteMotifs, which
// uses the counts from before the load to choose the entries.
void AjusterMaxima(const LectureMotifs& lecture, MemoireMotifs& memoire) {
    memoire.AjouterLignesLues(lecture.lignesMotifs, lecture.lignesCouleurs);
}

ResultatDe<QString> LireFichierMotifs(const QString& chemin) {
    const Resultat illisible{.ok = false,
                             .message =
                                 QStringLiteral("Impossible de lire le fichier %1").arg(chemin),
                             .fichier = chemin};
    if (QFileInfo(chemin).isDir())
        return illisible;
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly))
        return illisible;
    // Read with a bound, so that a device or a growing file cannot exhaust the memory.
    const QByteArray octets = fichier.read(octetsFichierMotifsMax + 1);
    // read() returns an empty array on failure as well as for an empty file; the error state tells
    // them apart.
    if (fichier.error() != QFileDevice::NoError)
        return illisible;
    // One byte more than the limit was requested, so a file of exactly the limit passes and any
    // longer one is detected without reading the rest.
    if (octets.size() > octetsFichierMotifsMax)
        return Resultat{.ok = false,
                        .message = QStringLiteral("Le fichier %1 est trop grand pour un fichier de "
                                                  "motifs et couleurs (plus de %2 Mo)")
                                       .arg(chemin)
                                       .arg(octetsFichierMotifsMax >> 20),
                        .fichier = chemin};
    return DecoderTexte8Bits(octets);
}

namespace {
// LireTexteMotifs then AjusterMaxima on `texte`, which becomes `texteLu` first.
ResultatDe<LectureMotifs> LireEtCompter(const QString& chemin, QString texte,
                                        MemoireMotifs& memoire, QString& texteLu) {
    // The views are cut from `texteLu`, so the move comes first. The caller's text is replaced
    // even when the parsing then fails.
    texteLu = std::move(texte);
    ResultatDe<LectureMotifs> lecture = LireTexteMotifs(texteLu, memoire, chemin);
    if (lecture)
        AjusterMaxima(*lecture, memoire);
    return lecture;
}
} // namespace

// An unreadable file returns before `texteLu` or `memoire` is touched.
ResultatDe<LectureMotifs> ChargerMotifsCouleurs(const QString& chemin, MemoireMotifs& memoire,
                                                QString& texteLu) {
    ResultatDe<QString> texte = LireFichierMotifs(chemin);
    if (!texte)
        return texte.echec();
    return LireEtCompter(chemin, std::move(*texte), memoire, texteLu);
}

// Unlike ChargerMotifsCouleurs, an unreadable file is handled as an empty text: `texteLu` becomes
// empty and the failure is messageFichierVide, not the reading error.
ResultatDe<LectureMotifs> ChargerFichierParDefaut(const QString& fichierMotifsDefaut,
                                                  MemoireMotifs& memoire, QString& texteLu) {
    ResultatDe<QString> texte = LireFichierMotifs(fichierMotifsDefaut);
    return LireEtCompter(fichierMotifsDefaut, texte ? std::move(*texte) : QString(), memoire,
                         texteLu);
}

ResultatDe<MotifsSerie> LireMotifsSerie(const QString& chemin) {
    // A local memory gives the series the same parsing and limits as a normal load without
    // changing the shared one.
    MemoireMotifs memoire;
    memoire.InitialiserMemoire(QString(), 0, 0);
    QString texte;
    const ResultatDe<LectureMotifs> lecture = ChargerMotifsCouleurs(chemin, memoire, texte);
    if (!lecture)
        return lecture.echec();
    MotifsSerie serie{.lecture = *lecture};
    // The entries as they are: a pattern line with an empty font name still gives a pattern.
    for (int k = 1; k <= memoire.nombreMotifsMemorises(); ++k) {
        TMotifCouleur motif = memoire.entree(k);
        // The pattern and the colour set of one entry are unrelated lines of the file. Only the
        // copy is reset, so the loop below still finds the colours in the memory.
        AppliquerCouleurs(motif, JeuCouleurs{});
        serie.motifs.append(motif);
    }
    for (int k = 1; k <= memoire.nombreCouleursMemorisees(); ++k)
        serie.couleurs.append(CouleursDe(memoire.entree(k)));
    return serie;
}

QString CheminMotifsAvecExtension(const QString& chemin) {
    // Only the file name is examined: "v1.2/motifs" receives the extension, "motifs.txt" is kept.
    if (NomSansDossier(chemin).contains(QLatin1Char('.')))
        return chemin;
    return chemin + extensionMotifs;
}

bool EstFichierSysteme(const QString& chemin) {
    return NomSansDossier(chemin) == nomMotifsSysteme;
}

// A failed result does not always mean that no file was written: when patterns had to be left out,
// the file exists and the message lists them.
Resultat SauverMotifsCouleurs(const MemoireMotifs& memoire, const QString& chemin, bool prive) {
    const QString complet = CheminMotifsAvecExtension(chemin);
    // The name is checked as chosen and as written: "motifs178919681917" would become it.
    if (EstFichierSysteme(chemin) || EstFichierSysteme(complet))
        return {.ok = false, .message = messageFichierSysteme};
    const QByteArray texte = EncoderTexte8Bits(TexteMotifsCouleurs(memoire));
    const Resultat ecrit =
        prive ? EcrireFichierPrive(texte, complet) : EcrireFichierEntier(texte, complet);
    const QList<int> laisses = MotifsNonEcrivables(memoire);
    // A writing failure takes precedence over the list of patterns left out.
    if (!ecrit || laisses.isEmpty())
        return ecrit;
    // Written, but without the patterns that could not be read back: said, naming each.
    QStringList noms;
    for (const int k : laisses)
        noms << QStringLiteral("n° %1 (police « %2 », glyphe « %3 »)")
                    .arg(k)
                    .arg(CaracteresVisibles(memoire.entree(k).NomFonte),
                         CaracteresVisibles(TexteDeLettre(memoire.entree(k).lettre)));
    return {.ok = false,
            .message = QStringLiteral("Le fichier %1 a été écrit sans %2 %3 : une tabulation ou "
                                      "un retour à la ligne dans le nom de la police ou dans le "
                                      "glyphe ne peut pas être relu depuis un fichier de motifs et "
                                      "couleurs.")
                           .arg(complet,
                                laisses.size() > 1 ? QStringLiteral("les motifs")
                                                   : QStringLiteral("le motif"),
                                noms.join(QStringLiteral(", ")))};
}

QString TexteNomFichierMotifs(const QString& chemin) {
    // The name is cut at its first dot: "vif.ancien.txt" shows as "vif".
    return QStringLiteral("Revenir aux derniers motifs enregistrés dans ") +
           NomSansDossier(chemin).section(QLatin1Char('.'), 0, 0);
}
