#include "core/journal/tableau_seances.h"

#include "core/commun/fichier_atomique.h"

#include <QIODevice>
#include <QStringEncoder>

#include <algorithm>
#include <future>
#include <limits>

QStringList EnTetesSeances() {
    return {QStringLiteral("Date"),
            QStringLiteral("Durée (s)"),
            QStringLiteral("Délai avant le premier déplacement (s)"),
            QStringLiteral("Déplacements au clavier"),
            QStringLiteral("Déplacements à la souris"),
            QStringLiteral("Déplacements par contacteur"),
            QStringLiteral("Déplacements par le regard"),
            QStringLiteral("Sélections"),
            QStringLiteral("Agrandissements"),
            QStringLiteral("Réductions"),
            QStringLiteral("Mode"),
            QStringLiteral("Fin"),
            QStringLiteral("Fond"),
            QStringLiteral("Image 1"),
            QStringLiteral("Image 2"),
            QStringLiteral("Image 3"),
            QStringLiteral("Mode d'accès"),
            QStringLiteral("Réglages d'accès")};
}

QString SecondesDecimales(qint64 ms) {
    // Written digit by digit: the export writes two of these a row.
    const qint64 absolu = ms < 0 ? -ms : ms;
    const auto millis = static_cast<int>(absolu % 1000);
    QString texte = ms < 0 ? QStringLiteral("-") : QString();
    texte += QString::number(absolu / 1000);
    texte += QLatin1Char(',');
    texte += QLatin1Char(static_cast<char>('0' + millis / 100));
    texte += QLatin1Char(static_cast<char>('0' + millis / 10 % 10));
    texte += QLatin1Char(static_cast<char>('0' + millis % 10));
    return texte;
}

QString TexteCellule(const Seance& s, int colonne) {
    const CompteursSeance& c = s.compteurs;
    switch (colonne) {
    case ColonneSeance::Date:
        return s.debut.toLocalTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    case ColonneSeance::Duree:
        return SecondesDecimales(s.dureeMs);
    case ColonneSeance::Delai:
        return s.delaiPremierDeplacementMs ? SecondesDecimales(*s.delaiPremierDeplacementMs)
                                           : QString();
    case ColonneSeance::Clavier:
        return QString::number(c.deplacementsClavier);
    case ColonneSeance::Souris:
        return QString::number(c.deplacementsSouris);
    case ColonneSeance::Contacteur:
        return QString::number(c.deplacementsContacteur);
    case ColonneSeance::Regard:
        return QString::number(c.deplacementsRegard);
    case ColonneSeance::Selections:
        return QString::number(c.selections);
    case ColonneSeance::Agrandissements:
        return QString::number(c.agrandissements);
    case ColonneSeance::Reductions:
        return QString::number(c.reductions);
    case ColonneSeance::Mode:
        return s.mode;
    case ColonneSeance::Fin:
        return s.fin.isEmpty() ? QStringLiteral("en cours") : s.fin;
    case ColonneSeance::Fond:
        return s.fond;
    case ColonneSeance::Image1:
    case ColonneSeance::Image2:
    case ColonneSeance::Image3:
        return s.images[static_cast<size_t>(colonne - ColonneSeance::Image1)];
    case ColonneSeance::ModeAcces:
        return ModeAccesEnMots(s.modeAcces);
    case ColonneSeance::ReglagesAcces:
        return s.reglagesAcces;
    default:
        return {};
    }
}

QStringList EnTetesAffiches() {
    QStringList entetes = EnTetesSeances();
    for (const int c : {int(ColonneSeance::Duree), int(ColonneSeance::Delai)})
        entetes[c].remove(QLatin1String(" (s)"));
    return entetes.mid(0, colonnesAffichees);
}

QString DureeLisible(qint64 ms) {
    // A negative duration counts as 0.
    const qint64 secondes = std::max<qint64>(ms, 0) / 1000;
    // 9678 ms gives 9 s and 678 / 100 = 6, so "9,6 s". Truncating keeps 59999 ms at "59,9 s",
    // where rounding would show "60,0 s".
    if (secondes < 60)
        return QStringLiteral("%1,%2 s").arg(secondes).arg(std::max<qint64>(ms, 0) % 1000 / 100);
    if (secondes < 3600)
        return QStringLiteral("%1 min %2 s")
            .arg(secondes / 60)
            .arg(secondes % 60, 2, 10, QLatin1Char('0'));
    // 3725 s gives 3725 / 3600 = 1 h and 125 / 60 = 2, so "1 h 02 min"; the last 5 s are dropped.
    return QStringLiteral("%1 h %2 min")
        .arg(secondes / 3600)
        .arg(secondes % 3600 / 60, 2, 10, QLatin1Char('0'));
}

QString TexteAffiche(const Seance& s, int colonne) {
    if (colonne == ColonneSeance::Duree)
        return DureeLisible(s.dureeMs);
    if (colonne == ColonneSeance::Delai)
        return s.delaiPremierDeplacementMs ? DureeLisible(*s.delaiPremierDeplacementMs) : QString();
    return TexteCellule(s, colonne);
}

namespace {
// A text that a spreadsheet would take for a formula (a pupil's picture named "=LIEN(...)")
// is kept as text by a leading apostrophe; numbers and dates are never such texts.
QString TexteSansFormule(const QString& champ) {
    static const QString debutsFormule = QStringLiteral("=+-@\t\r");
    // The empty test comes first because front() must not be called on an empty string.
    if (!champ.isEmpty() && debutsFormule.contains(champ.front()))
        return QLatin1Char('\'') + champ;
    return champ;
}

void AjouterChamp(QString& ligne, const QString& champ) {
    const bool citer = std::any_of(champ.cbegin(), champ.cend(), [](QChar c) {
        return c == u';' || c == u'"' || c == u'\n' || c == u'\r';
    });
    if (!citer) {
        ligne += champ;
        return;
    }
    ligne += QLatin1Char('"');
    ligne += QString(champ).replace(QLatin1String("\""), QLatin1String("\"\""));
    ligne += QLatin1Char('"');
}

// Appends `ligne` to `csv` in UTF-8, without a byte-order mark and without a copy in between.
void AjouterUtf8(QByteArray& csv, const QString& ligne) {
    QStringEncoder utf8(QStringEncoder::Utf8);
    const qsizetype avant = csv.size();
    csv.resize(avant + utf8.requiredSpace(ligne.size()));
    char* fin = utf8.appendToBuffer(csv.data() + avant, ligne);
    csv.resize(fin - csv.constData());
}

void AjouterLigne(QByteArray& csv, const QStringList& champs) {
    QString ligne;
    for (qsizetype i = 0; i < champs.size(); ++i) {
        if (i > 0)
            ligne += QLatin1Char(';');
        AjouterChamp(ligne, champs[i]);
    }
    ligne += QLatin1String("\r\n");
    AjouterUtf8(csv, ligne);
}

// The dates of the export as TexteCellule writes them, without a look-up of the local time
// zone per row (each one reads the zone's file again): the offset from UTC found at both ends
// of a UTC day stands for the whole day; a day with a change of offset is converted row by
// row.
class DatesLocales {
public:
    QString Texte(const QDateTime& debut) {
        const qint64 ms = debut.toMSecsSinceEpoch();
        const qint64 jour = (ms >= 0 ? ms : ms - (msParJour - 1)) / msParJour;
        if (jour != jour_) {
            jour_ = jour;
            const int auDebut = Decalage(jour * msParJour);
            stable_ = auDebut == Decalage((jour + 1) * msParJour - 1);
            decalageMs_ = 1000LL * auDebut;
        }
        const QDateTime local = QDateTime::fromMSecsSinceEpoch(ms + decalageMs_, Qt::UTC);
        const QDate date = local.date();
        if (!stable_ || date.year() < 1000 || date.year() > 9999)
            return TexteCellule(debut, ColonneSeance::Date);
        const QTime heure = local.time();
        // "JJ/MM/AAAA HH:MM", digit by digit.
        char16_t texte[] = u"00/00/0000 00:00";
        auto ecrire = [&texte](int position, int valeur, int chiffres) {
            for (int i = position + chiffres - 1; i >= position; --i, valeur /= 10)
                texte[i] = static_cast<char16_t>(u'0' + valeur % 10);
        };
        ecrire(0, date.day(), 2);
        ecrire(3, date.month(), 2);
        ecrire(6, date.year(), 4);
        ecrire(11, heure.hour(), 2);
        ecrire(14, heure.minute(), 2);
        return QString::fromUtf16(texte, 16);
    }

private:
    static constexpr qint64 msParJour = 86400000;
    static int Decalage(qint64 ms) {
        return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).toLocalTime().offsetFromUtc();
    }
    static QString TexteCellule(const QDateTime& debut, int colonne) {
        Seance s;
        s.debut = debut;
        return ::TexteCellule(s, colonne);
    }
    qint64 jour_ = std::numeric_limits<qint64>::min();
    qint64 decalageMs_ = 0;
    bool stable_ = false;
};

// The row of one session: the cells of the export, texts kept from running as formulas.
// `ligne` is the caller's, kept from row to row so that its memory is reused.
void AjouterSeance(QByteArray& csv, const Seance& s, QString& ligne, DatesLocales& dates) {
    ligne.resize(0);
    for (int c = 0; c < ColonneSeance::Nombre; ++c) {
        if (c > 0)
            ligne += QLatin1Char(';');
        if (c == ColonneSeance::Date)
            AjouterChamp(ligne, dates.Texte(s.debut));
        else if (c >= ColonneSeance::Mode)
            AjouterChamp(ligne, TexteSansFormule(TexteCellule(s, c)));
        else
            AjouterChamp(ligne, TexteCellule(s, c));
    }
    ligne += QLatin1String("\r\n");
    AjouterUtf8(csv, ligne);
}

// The byte-order mark and the headers.
QByteArray DebutCsv() {
    QByteArray csv("\xEF\xBB\xBF");
    AjouterLigne(csv, EnTetesSeances());
    return csv;
}
} // namespace

namespace {
// The rows of `lot`, one after the other.
QByteArray LignesCsv(const std::vector<Seance>& lot) {
    QByteArray csv;
    QString ligne;
    DatesLocales dates;
    for (const Seance& s : lot)
        AjouterSeance(csv, s, ligne, dates);
    return csv;
}
} // namespace

QByteArray CsvSeances(const std::vector<Seance>& seances) {
    QByteArray csv = DebutCsv();
    QString ligne;
    DatesLocales dates;
    for (const Seance& s : seances)
        AjouterSeance(csv, s, ligne, dates);
    return csv;
}

Resultat ExporterSeances(const std::vector<Seance>& seances, const QString& chemin) {
    return ExporterSeancesEnFlux(
        [&seances](const VisiteSeance& visiter) {
            for (const Seance& s : seances)
                if (!visiter(s))
                    break;
            return Resultat{};
        },
        chemin);
}

Resultat ExporterSeancesEnFlux(const ParcoursSeances& parcourir, const QString& chemin) {
    // The caller's thread reads the sessions while another turns the batch before into text, so
    // a long export costs about the longer of the two rather than their sum; two batches at
    // most are in memory.
    constexpr size_t tailleLot = 2048;
    return EcrireFichierPriveEnFlux(chemin, [&parcourir](QIODevice& fichier) {
        const QByteArray debut = DebutCsv();
        bool ecrit = fichier.write(debut) == debut.size();
        std::future<QByteArray> enCours;
        auto ecrireEnCours = [&] {
            if (enCours.valid()) {
                const QByteArray lignes = enCours.get();
                ecrit = ecrit && fichier.write(lignes) == lignes.size();
            }
            return ecrit;
        };
        std::vector<Seance> lot;
        lot.reserve(tailleLot);
        auto lancer = [&] {
            const bool ok = ecrireEnCours();
            enCours = std::async(std::launch::async | std::launch::deferred,
                                 [l = std::move(lot)] { return LignesCsv(l); });
            lot.clear();
            lot.reserve(tailleLot);
            return ok;
        };
        const Resultat lu = parcourir([&](const Seance& s) {
            lot.push_back(s);
            return lot.size() < tailleLot || lancer();
        });
        if (lu && !lot.empty())
            lancer();
        ecrireEnCours();
        if (!lu)
            return lu;
        return Resultat{.ok = ecrit};
    });
}
