#include "core/commun/fichier_atomique.h"
#include "core/journal/journal_seances.h"
#include "core/journal/tableau_seances.h"
#include "fichiers_test.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
// Reads a CSV file as French spreadsheets do: UTF-8 after its byte-order mark, ";" between
// fields, quoted fields with doubled quotes, CRLF between lines.
std::vector<QStringList> LireCsv(const QByteArray& octets) {
    // A missing mark is reported but three bytes are still cut off, so the first header would then
    // fail to match too.
    EXPECT_TRUE(octets.startsWith("\xEF\xBB\xBF"));
    const QString texte = QString::fromUtf8(octets.mid(3));
    std::vector<QStringList> lignes;
    QStringList champs;
    QString champ;
    bool cite = false;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        // Between quotes, separators and line ends are plain text, and only a quote has a meaning:
        // two in a row stand for one, a single one closes the field. So "a ""b"".bmp" reads as a
        // "b".bmp.
        if (cite) {
            if (c == QLatin1Char('"') && i + 1 < texte.size() && texte[i + 1] == QLatin1Char('"'))
                champ += texte[++i];
            else if (c == QLatin1Char('"'))
                cite = false;
            else
                champ += c;
        } else if (c == QLatin1Char('"')) {
            cite = true;
        } else if (c == QLatin1Char(';')) {
            // Two separators in a row give an empty field, so absent values keep their column.
            champs << champ;
            champ.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < texte.size() &&
                   texte[i + 1] == QLatin1Char('\n')) {
            // Only CR followed by LF ends a row; a lone LF outside quotes falls through to the
            // last branch and stays in the field.
            champs << champ;
            champ.clear();
            lignes.push_back(champs);
            champs.clear();
            ++i;
        } else {
            champ += c;
        }
    }
    // Rows are stored only at their line end, so anything left over here is a last row without
    // one, which would be missing from the result.
    EXPECT_TRUE(champ.isEmpty() && champs.isEmpty()) << "dernière ligne sans fin";
    return lignes;
}

// "12,345" as 12345 milliseconds.
qint64 Millisecondes(const QString& secondes) {
    const QStringList parties = secondes.split(QLatin1Char(','));
    EXPECT_EQ(parties.size(), 2) << secondes.toStdString();
    // Three decimals are required because the digits are read as a whole number: "1,5" would come
    // out as 1005 milliseconds.
    EXPECT_EQ(parties.value(1).size(), 3) << secondes.toStdString();
    // The sign is taken from the text and not from this number: "-0" converts to 0 and loses it.
    // For "-0,005" the sum is 0 + -1 × 5 = -5, for "-1,250" it is -1000 - 250 = -1250.
    const qint64 entier = parties.value(0).toLongLong();
    return entier * 1000 +
           (secondes.startsWith(QLatin1Char('-')) ? -1 : 1) * parties.value(1).toLongLong();
}

Seance Fabriquer(const QString& eleve, const QDateTime& debut, qint64 duree,
                 std::optional<qint64> delai, int clavier, const QString& fond) {
    Seance s;
    s.eleve = eleve;
    s.debut = debut;
    s.dureeMs = duree;
    s.delaiPremierDeplacementMs = delai;
    s.compteurs.deplacementsClavier = clavier;
    // With 0 for clavier the five counters are 0, 1, 3, 4 and 5, all different, so two swapped
    // columns are noticed.
    s.compteurs.deplacementsSouris = clavier * 2 + 1;
    s.compteurs.selections = 3;
    s.compteurs.agrandissements = 4;
    s.compteurs.reductions = 5;
    s.fond = fond;
    // The quotes test the doubling in quoted fields and the accents test the encoding.
    s.images = {QStringLiteral("Pictures/Sprite1.bmp"), QStringLiteral("a \"b\".bmp"),
                QStringLiteral("été.bmp")};
    s.mode = QStringLiteral("B");
    s.fin = FinSeance::autreEleve;
    return s;
}
} // namespace

// The fraction is padded to three digits, the minus sign survives a whole part of 0, and long
// durations stay in seconds without grouping.
TEST(TableauSeances, SecondesAvecVirguleDecimale) {
    const struct {
        qint64 ms;
        const char* texte;
    } cas[] = {{0, "0,000"},      {5, "0,005"},   {12345, "12,345"},
               {60000, "60,000"}, {-5, "-0,005"}, {3723004, "3723,004"}};
    for (const auto& c : cas)
        EXPECT_EQ(SecondesDecimales(c.ms), QString::fromUtf8(c.texte)) << c.ms;
}

// Sessions written to the log, read back, exported and read as a spreadsheet would: every value
// comes back, special characters included.
TEST(TableauSeances, LeCsvRelitLesMemesValeurs) {
    QTemporaryDir dossier;
    JournalSeances journal;
    ASSERT_EQ(journal.Ouvrir(dossier.filePath(QStringLiteral("journal.sqlite"))), QString());
    const QString eleve = QStringLiteral("Zoé; \"la grande\"");
    const std::vector<Seance> ecrites = {
        Fabriquer(eleve, QDateTime(QDate(2026, 1, 5), QTime(14, 7, 59)), 61234, 1500, 5,
                  QStringLiteral("C:\\Images\\fond;1.jpg")),
        Fabriquer(eleve, QDateTime(QDate(2026, 12, 31), QTime(23, 59)), 999, std::nullopt, 0,
                  QStringLiteral("ligne\nsuivante.jpg")),
    };
    // The first as a switch user's, the second as a row older than the access columns.
    std::vector<Seance> avecAcces = ecrites;
    avecAcces[0].modeAcces = QStringLiteral("un-contacteur");
    avecAcces[0].reglagesAcces = QStringLiteral("pas=50;intervalle_ms=800;antirebond_ms=0;"
                                                "maintien_ms=0;fixation_ms=1500;rayon_px=20;"
                                                "verrouille=1");
    for (const Seance& s : avecAcces)
        ASSERT_GT(journal.AjouterSeance(s), 0);
    const QString chemin = dossier.filePath(QStringLiteral("export.csv"));
    ASSERT_TRUE(ExporterSeances(journal.Seances(eleve), chemin).ok);

    const std::vector<QStringList> lignes = LireCsv(LireOctets(chemin));
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[0], EnTetesSeances());
    // The columns of the earlier exports first, in their order; the access ones after them.
    EXPECT_EQ(lignes[0],
              (QStringList{"Date", "Durée (s)", "Délai avant le premier déplacement (s)",
                           "Déplacements au clavier", "Déplacements à la souris",
                           "Déplacements par contacteur", "Déplacements par le regard",
                           "Sélections", "Agrandissements", "Réductions", "Mode", "Fin", "Fond",
                           "Image 1", "Image 2", "Image 3", "Mode d'accès", "Réglages d'accès"}));
    ASSERT_EQ(lignes[1].size(), ColonneSeance::Nombre);
    EXPECT_EQ(lignes[1][ColonneSeance::ModeAcces], QStringLiteral("Un contacteur"));
    EXPECT_EQ(lignes[1][ColonneSeance::ReglagesAcces], avecAcces[0].reglagesAcces);
    ASSERT_EQ(lignes[2].size(), ColonneSeance::Nombre);
    EXPECT_EQ(lignes[2][ColonneSeance::ModeAcces], QString());
    EXPECT_EQ(lignes[2][ColonneSeance::ReglagesAcces], QString());
    for (size_t i = 0; i < ecrites.size(); ++i) {
        SCOPED_TRACE(i);
        const Seance& s = ecrites[i];
        const QStringList& l = lignes[i + 1];
        ASSERT_EQ(l.size(), ColonneSeance::Nombre);
        const QDateTime date =
            QDateTime::fromString(l[ColonneSeance::Date], QStringLiteral("dd/MM/yyyy HH:mm"));
        EXPECT_EQ(date,
                  QDateTime(s.debut.date(), QTime(s.debut.time().hour(), s.debut.time().minute())));
        EXPECT_EQ(Millisecondes(l[ColonneSeance::Duree]), s.dureeMs);
        if (s.delaiPremierDeplacementMs)
            EXPECT_EQ(Millisecondes(l[ColonneSeance::Delai]), *s.delaiPremierDeplacementMs);
        else
            EXPECT_EQ(l[ColonneSeance::Delai], QString());
        EXPECT_EQ(l[ColonneSeance::Clavier].toInt(), s.compteurs.deplacementsClavier);
        EXPECT_EQ(l[ColonneSeance::Souris].toInt(), s.compteurs.deplacementsSouris);
        EXPECT_EQ(l[ColonneSeance::Selections].toInt(), s.compteurs.selections);
        EXPECT_EQ(l[ColonneSeance::Agrandissements].toInt(), s.compteurs.agrandissements);
        EXPECT_EQ(l[ColonneSeance::Reductions].toInt(), s.compteurs.reductions);
        EXPECT_EQ(l[ColonneSeance::Mode], s.mode);
        EXPECT_EQ(l[ColonneSeance::Fin], s.fin);
        EXPECT_EQ(l[ColonneSeance::Fond], s.fond);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(l[ColonneSeance::Image1 + k], s.images[static_cast<size_t>(k)]);
    }
}

// Each access mode is told in the words of the main window's access box, through its key in the
// log; a row older than the column, or a key this version does not know, shows nothing.
TEST(TableauSeances, LeModeDAccesEnMots) {
    const struct {
        ModeAcces mode;
        const char* cle;
        const char* mots;
    } cas[] = {{ModeAcces::clavierSouris, "clavier-souris", "Clavier et souris"},
               {ModeAcces::unContacteur, "un-contacteur", "Un contacteur"},
               {ModeAcces::deuxContacteurs, "deux-contacteurs", "Deux contacteurs"},
               {ModeAcces::defilementAutomatique, "defilement", "Défilement automatique"},
               {ModeAcces::regard, "regard", "Regard (pointage maintenu)"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cle);
        EXPECT_EQ(CleModeAcces(c.mode), QString::fromUtf8(c.cle));
        Seance s;
        s.modeAcces = CleModeAcces(c.mode);
        EXPECT_EQ(TexteCellule(s, ColonneSeance::ModeAcces), QString::fromUtf8(c.mots));
        EXPECT_EQ(TexteAffiche(s, ColonneSeance::ModeAcces), QString::fromUtf8(c.mots));
    }
    EXPECT_EQ(CleModeAcces(static_cast<ModeAcces>(5)), QString());
    for (const char* cle : {"", "Regard", "balayage"})
        EXPECT_EQ(ModeAccesEnMots(QString::fromUtf8(cle)), QString()) << cle;
    // The progress window shows every column but the settings.
    EXPECT_EQ(EnTetesAffiches().size(), ColonneSeance::ReglagesAcces);
    EXPECT_EQ(EnTetesAffiches().last(), QStringLiteral("Mode d'accès"));
}

// The export goes through the whole-file writer: a folder that cannot take it is told by name.
TEST(TableauSeances, ExportImpossibleNommeLeFichier) {
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("absent/export.csv"));
    const Resultat r = ExporterSeances({}, chemin);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains(chemin)) << r.message.toStdString();
}

#ifdef Q_OS_UNIX
// The export names pupils: it is 0600 whatever the umask and another account cannot read it; a
// link at the chosen name is refused, and what it leads to is left as it was.
TEST(TableauSeances, ExportPriveEtJamaisATraversUnLien) {
    const UmaskTemporaire umask(022);
    const std::vector<Seance> seances = {
        Fabriquer(QStringLiteral("Léa"), QDateTime(QDate(2026, 3, 1), QTime(9, 0)), 1200,
                  std::nullopt, 1, QStringLiteral("Pictures/Fond1.jpg"))};
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("export.csv"));
    ASSERT_TRUE(ExporterSeances(seances, chemin).ok);
    EXPECT_EQ(ModeDe(chemin), 0600);
    if (PeutEssayerAutreCompte()) {
        ASSERT_TRUE(OuvrirDossiersAuxAutres(dossier.path()));
        EXPECT_FALSE(LisibleParAutreCompte(chemin));
    }

    const QString notes = dossier.filePath(QStringLiteral("notes.txt"));
    EcrireOctets(notes, "mes notes");
    ASSERT_EQ(::chmod(QFile::encodeName(notes).constData(), 0644), 0);
    const QString lien = dossier.filePath(QStringLiteral("lien.csv"));
    ASSERT_TRUE(QFile::link(notes, lien));
    const Resultat r = ExporterSeances(seances, lien);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, MessageLienRefuse(lien));
    EXPECT_EQ(LireOctets(notes), QByteArray("mes notes"));
    EXPECT_EQ(ModeDe(notes), 0644);
}
#endif

// Paths and words that a spreadsheet would run as formulas are exported as text, the rest as
// they are: a picture chosen from a folder named "=..." must not become a formula on opening.
TEST(TableauSeances, UnTexteQuiCommenceCommeUneFormuleResteDuTexte) {
    const struct {
        const char* fond;
        const char* exporte;
    } cas[] = {
        {"=HYPERLINK(\"http://x\")", "'=HYPERLINK(\"http://x\")"},
        {"+33 fond.jpg", "'+33 fond.jpg"},
        {"-fond.jpg", "'-fond.jpg"},
        {"@fond.jpg", "'@fond.jpg"},
        {"\tfond.jpg", "'\tfond.jpg"},
        {"Pictures/Fond=1.jpg", "Pictures/Fond=1.jpg"},
        {"", ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fond);
        Seance s = Fabriquer(QStringLiteral("Léa"), QDateTime(QDate(2026, 3, 1), QTime(9, 0)), -5,
                             std::nullopt, 1, QString::fromUtf8(c.fond));
        const std::vector<QStringList> lignes = LireCsv(CsvSeances({s}));
        ASSERT_EQ(lignes.size(), 2u);
        EXPECT_EQ(lignes[1][ColonneSeance::Fond], QString::fromUtf8(c.exporte));
        // A negative number stays a number.
        EXPECT_EQ(lignes[1][ColonneSeance::Duree], QStringLiteral("-0,005"));
    }
}

// The progress window reads durations as a person says them; the export keeps seconds.
TEST(TableauSeances, DureesLisibles) {
    // Fractions are cut, not rounded, so 59999 gives "59,9 s" and never "60,0 s". Tenths disappear
    // from one minute on and seconds from one hour on: 1029 s is 17 × 60 + 9, and 3720 s is 1 h
    // 02. Negative durations read as zero.
    const std::pair<qint64, const char*> cas[] = {
        {0, "0,0 s"},
        {9570, "9,5 s"},
        {59999, "59,9 s"},
        {60000, "1 min 00 s"},
        {1029000, "17 min 09 s"},
        {3599999, "59 min 59 s"},
        {3600000, "1 h 00 min"},
        {3720000, "1 h 02 min"},
        {-5, "0,0 s"},
    };
    for (const auto& [ms, texte] : cas)
        EXPECT_EQ(DureeLisible(ms), QString::fromUtf8(texte)) << ms;
}

// The export's dates are the table's (TexteCellule, local time) on either side of each change of
// offset of a year, in zones that change by an hour, by half an hour, and at odd minutes of UTC.
TEST(TableauSeances, LesDatesDuCsvSuiventLesChangementsDHeure) {
    const QByteArray tzAvant = qgetenv("TZ");
    for (const char* zone : {"Europe/Paris", "Australia/Lord_Howe", "America/St_Johns"}) {
        SCOPED_TRACE(zone);
        qputenv("TZ", zone);
        std::vector<Seance> seances;
        const QDateTime debut(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC);
        for (qint64 minutes = 0; minutes < 366 * 24 * 60; minutes += 17) {
            Seance s;
            s.debut = debut.addSecs(60 * minutes);
            seances.push_back(s);
        }
        const std::vector<QStringList> lignes = LireCsv(CsvSeances(seances));
        ASSERT_EQ(lignes.size(), seances.size() + 1);
        int fausses = 0;
        for (size_t i = 0; i < seances.size(); ++i)
            fausses +=
                lignes[i + 1][ColonneSeance::Date] != TexteCellule(seances[i], ColonneSeance::Date);
        EXPECT_EQ(fausses, 0);
    }
    if (tzAvant.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", tzAvant);
}
