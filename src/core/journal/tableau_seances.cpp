#include "core/journal/tableau_seances.h"

#include "core/commun/fichier_atomique.h"

#include <QIODevice>

#include <algorithm>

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
            QStringLiteral("Image 3")};
}

QString SecondesDecimales(qint64 ms) {
    const qint64 absolu = ms < 0 ? -ms : ms;
    return QStringLiteral("%1%2,%3")
        .arg(ms < 0 ? QStringLiteral("-") : QString())
        .arg(absolu / 1000)
        .arg(absolu % 1000, 3, 10, QLatin1Char('0'));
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
    default:
        return {};
    }
}

QStringList EnTetesAffiches() {
    QStringList entetes = EnTetesSeances();
    for (const int c : {int(ColonneSeance::Duree), int(ColonneSeance::Delai)})
        entetes[c].remove(QLatin1String(" (s)"));
    return entetes;
}

QString DureeLisible(qint64 ms) {
    const qint64 secondes = std::max<qint64>(ms, 0) / 1000;
    if (secondes < 60)
        return QStringLiteral("%1,%2 s").arg(secondes).arg(std::max<qint64>(ms, 0) % 1000 / 100);
    if (secondes < 3600)
        return QStringLiteral("%1 min %2 s")
            .arg(secondes / 60)
            .arg(secondes % 60, 2, 10, QLatin1Char('0'));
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
    if (!champ.isEmpty() && debutsFormule.contains(champ.front()))
        return QLatin1Char('\'') + champ;
    return champ;
}

void AjouterChamp(QString& ligne, const QString& champ) {
    const bool citer = champ.contains(QLatin1Char(';')) || champ.contains(QLatin1Char('"')) ||
                       champ.contains(QLatin1Char('\n')) || champ.contains(QLatin1Char('\r'));
    if (!citer) {
        ligne += champ;
        return;
    }
    ligne += QLatin1Char('"');
    ligne += QString(champ).replace(QLatin1String("\""), QLatin1String("\"\""));
    ligne += QLatin1Char('"');
}

void AjouterLigne(QByteArray& csv, const QStringList& champs) {
    QString ligne;
    for (qsizetype i = 0; i < champs.size(); ++i) {
        if (i > 0)
            ligne += QLatin1Char(';');
        AjouterChamp(ligne, champs[i]);
    }
    ligne += QLatin1String("\r\n");
    csv += ligne.toUtf8();
}

// The row of one session: the cells of the export, texts kept from running as formulas.
void AjouterSeance(QByteArray& csv, const Seance& s, QStringList& champs) {
    champs.clear();
    for (int c = 0; c < ColonneSeance::Nombre; ++c)
        champs << (c >= ColonneSeance::Mode ? TexteSansFormule(TexteCellule(s, c))
                                            : TexteCellule(s, c));
    AjouterLigne(csv, champs);
}

// The byte-order mark and the headers.
QByteArray DebutCsv() {
    QByteArray csv("\xEF\xBB\xBF");
    AjouterLigne(csv, EnTetesSeances());
    return csv;
}
} // namespace

QByteArray CsvSeances(const std::vector<Seance>& seances) {
    QByteArray csv = DebutCsv();
    QStringList champs;
    for (const Seance& s : seances)
        AjouterSeance(csv, s, champs);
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
    // The rows go to the device by blocks of about 64 KiB.
    constexpr qsizetype bloc = 64 * 1024;
    return EcrireFichierEnFlux(chemin, [&parcourir](QIODevice& fichier) {
        QByteArray tampon = DebutCsv();
        tampon.reserve(2 * bloc);
        QStringList champs;
        bool ecrit = true;
        auto vider = [&] {
            ecrit = fichier.write(tampon) == tampon.size();
            tampon.resize(0);
            return ecrit;
        };
        const Resultat lu = parcourir([&](const Seance& s) {
            AjouterSeance(tampon, s, champs);
            return tampon.size() < bloc || vider();
        });
        if (!lu)
            return lu;
        return Resultat{.ok = ecrit && vider()};
    });
}
