/*
 * Reads one pupil's sessions through a read-only connection of its own, apart from the log's
 * writer. Rows are ordered by the key (debut_epoch_ms, id), and a page is found from the key of
 * its first row rather than by its distance from the start. PagesSeances takes the count and the
 * page keys from LireSommaire, then fetches pages with LirePage as rows are asked for and holds a
 * limited number of them. LireCourbes reduces a long history to a bounded number of points, and
 * ExporterSeances passes rows on one at a time. Ouvrir comes first; a failed read leaves its
 * French reason in erreur_.
 */
#include "core/journal/lecture_seances.h"

#include "core/journal/fichier_journal.h"
#include "core/journal/journal_seances.h"
#include "core/journal/lignes_journal.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

namespace {
// The rows of one pupil from the key (debut_epoch_ms, id) on: the index finds the first start,
// the second test drops the few rows of that start with a smaller id.
const QString depuisCle =
    QStringLiteral("eleve = ? AND debut_epoch_ms >= ? AND (debut_epoch_ms > ? OR id >= ?) "
                   "ORDER BY debut_epoch_ms, id");

const QString requeteNombre = QStringLiteral("SELECT COUNT(*) FROM seances WHERE eleve = ?");
const QString requetePremiereCle = QStringLiteral(
    "SELECT debut_epoch_ms, id FROM seances WHERE eleve = ? ORDER BY debut_epoch_ms, id LIMIT 1");
// The key `taillePage` rows after a key: a skip through the index alone, never the rows.
const QString requeteCleSuivante =
    QStringLiteral("SELECT debut_epoch_ms, id FROM seances WHERE %1 LIMIT 1 OFFSET ?")
        .arg(depuisCle);
// The LIMIT is in the inner query because COUNT(*) gives a single row: placed outside, it would
// not stop the count at one page.
const QString requeteFinDePage =
    QStringLiteral("SELECT COUNT(*) FROM (SELECT id FROM seances WHERE %1 LIMIT ?)").arg(depuisCle);
// The two that read whole rows, made at their first use: ColonnesLues is another file's, not
// ready while this file's constants are made.
const QString& RequetePage() {
    static const QString requete =
        QStringLiteral("SELECT %1 FROM seances WHERE %2 LIMIT ?").arg(ColonnesLues(), depuisCle);
    return requete;
}
const QString& RequeteParcours() {
    static const QString requete =
        QStringLiteral("SELECT %1 FROM seances WHERE eleve = ? ORDER BY debut_epoch_ms, id LIMIT ?")
            .arg(ColonnesLues());
    return requete;
}
// The count stops at the limit, so finding out that a pupil has many sessions does not mean going
// through them all.
const QString requetePeuDeSeances =
    QStringLiteral("SELECT COUNT(*) FROM (SELECT id FROM seances WHERE eleve = ? LIMIT ?)");
const QString requetePoints =
    QStringLiteral("SELECT debut_epoch_ms, duree_ms, delai_premier_deplacement_ms FROM seances "
                   "WHERE eleve = ? ORDER BY debut_epoch_ms, id");
const QString requetePremierDebut =
    QStringLiteral("SELECT MIN(debut_epoch_ms) FROM seances WHERE eleve = ?");
const QString requeteDernierDebut =
    QStringLiteral("SELECT MAX(debut_epoch_ms) FROM seances WHERE eleve = ?");
// The upper bound is excluded, so neighbouring spans never count a session twice. AVG skips NULL
// delays, and is NULL itself when the span has no delay at all.
const QString requeteTranche = QStringLiteral(
    "SELECT COUNT(*), AVG(debut_epoch_ms), AVG(duree_ms), AVG(delai_premier_deplacement_ms) "
    "FROM seances WHERE eleve = ? AND debut_epoch_ms >= ? AND debut_epoch_ms < ?");

// Binds `valeurs` to the placeholders of the prepared `q`, in order, and runs it.
bool Executer(QSqlQuery& q, std::initializer_list<QVariant> valeurs) {
    // Positions start at 0 and nothing checks the number of values. A query built on depuisCle
    // takes the pupil, the start twice, the id, then its limit or offset.
    int i = 0;
    for (const QVariant& v : valeurs)
        q.bindValue(i++, v);
    return q.exec();
}

bool Preparer(QSqlQuery& q, const QString& sql) {
    // Set before prepare, as Qt asks; rows already passed are then not kept in memory, which
    // matters for a long walk.
    q.setForwardOnly(true);
    return q.prepare(sql);
}

// A read transaction: every query inside sees the log of one instant. Ended when it goes.
class Instantane {
public:
    explicit Instantane(QSqlDatabase& base)
        : base_(base)
        , ok_(base.transaction()) {}
    // Commits only a transaction that began. The methods declare it before their queries, so those
    // are destroyed first and no statement is still reading at the commit.
    ~Instantane() {
        if (ok_)
            base_.commit();
    }
    Instantane(const Instantane&) = delete;
    Instantane& operator=(const Instantane&) = delete;
    [[nodiscard]] bool ok() const { return ok_; }

private:
    QSqlDatabase& base_;
    bool ok_;
};

std::optional<double> Reel(const QVariant& v) {
    if (v.isNull())
        return std::nullopt;
    return v.toDouble();
}
} // namespace

// Qt's connection names are shared by the whole process, and adding one already in use replaces
// it; a fresh UUID lets several readers live side by side.
LectureSeances::LectureSeances()
    : nomConnexion_(QStringLiteral("lecture-seances-") +
                    QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

LectureSeances::~LectureSeances() {
    Fermer();
}

void LectureSeances::Fermer() {
    if (base_.isValid()) {
        base_.close();
        // Qt wants no copy of the connection left when its name is removed, so the member is
        // emptied first.
        base_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(nomConnexion_);
    }
}

QString LectureSeances::Ouvrir(const QString& chemin) {
    Fermer();
    chemin_ = chemin;
    erreur_.clear();
    // Only the path is filled in here; the reason takes the remaining place at each failure.
    const QString echec =
        QStringLiteral("Le journal des séances %1 ne peut pas être lu : %2.").arg(chemin);
    base_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nomConnexion_);
    if (!base_.isValid())
        return echec.arg(QStringLiteral("le module SQLite de Qt (libqt6sql6-sqlite) est absent"));
    base_.setDatabaseName(chemin);
    // Read-only also means that a missing file is an error instead of being created empty.
    base_.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1")
                                .arg(JournalSeances::delaiOccupeParDefautMs));
    QString raison;
    if (!base_.open()) {
        raison = RaisonSql(base_.lastError());
    } else {
        // Lives in this block only, so that it is gone before the Fermer below removes its
        // connection.
        QSqlQuery q(base_);
        // SQLite reads the file at the first query rather than at open, so a file that is not a
        // database is found out here. With versionSchema at 2, a file marked 3 is refused while 1
        // and 2 are accepted.
        if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
            raison = RaisonSql(q.lastError());
        else if (q.value(0).toInt() > JournalSeances::versionSchema)
            raison = QStringLiteral("il a été écrit par une version plus récente du programme");
    }
    if (raison.isEmpty())
        return {};
    // Closes but leaves erreur_ to be set after it, so later reads can still tell why the log is
    // not open.
    Fermer();
    erreur_ = echec.arg(raison);
    return erreur_;
}

bool LectureSeances::Pret() {
    if (base_.isOpen())
        return true;
    // A reason left by a failed Ouvrir says more than this general one and is kept.
    if (erreur_.isEmpty())
        erreur_ = QStringLiteral("Le journal des séances %1 n'est pas ouvert.").arg(chemin_);
    return false;
}

void LectureSeances::Echouer(const QSqlError& erreur) {
    erreur_ = QStringLiteral("Le journal des séances %1 ne peut pas être lu : %2.")
                  .arg(chemin_, RaisonSql(erreur));
}

qint64 LectureSeances::NombreSeances(const QString& eleve) {
    if (!Pret())
        return -1;
    QSqlQuery q(base_);
    if (!Preparer(q, requeteNombre) || !Executer(q, {eleve}) || !q.next()) {
        Echouer(q.lastError());
        // -1 tells a failed read from a pupil without sessions, who gets 0.
        return -1;
    }
    return q.value(0).toLongLong();
}

// Finds the first key of each page by jumping one page at a time, then counts the last page alone.
// With pages of 100 and 250 sessions, the keys are those of rows 0, 100 and 200, the last page
// holds 50, and the total is 2 * 100 + 50 = 250.
std::optional<SommaireSeances> LectureSeances::LireSommaire(const QString& eleve, int taillePage) {
    if (!Pret())
        return std::nullopt;
    SommaireSeances sommaire;
    // A size of 0 would make the OFFSET return the same key for ever.
    sommaire.taillePage = std::max(taillePage, 1);
    // Keys and count must come from one state of the log: a session added between two queries
    // would make the total disagree with the pages.
    const Instantane instant(base_);
    QSqlQuery q(base_);
    if (!instant.ok() || !Preparer(q, requetePremiereCle) || !Executer(q, {eleve})) {
        // When the transaction did not begin, no query has run and the reason is on the
        // connection.
        Echouer(instant.ok() ? q.lastError() : base_.lastError());
        return std::nullopt;
    }
    // No session: a valid summary without keys, which is not a failure. Past this point there is
    // at least one key, which the size() - 1 below relies on.
    if (!q.next())
        return sommaire;
    CleSeance cle{q.value(0).toLongLong(), q.value(1).toLongLong()};
    q.finish();
    // Prepared once; the loop only binds the next key and runs it again.
    if (!Preparer(q, requeteCleSuivante)) {
        Echouer(q.lastError());
        return std::nullopt;
    }
    // Each key is taillePage steps of the index after the one before.
    for (;;) {
        sommaire.debutsDePage.push_back(cle);
        if (!Executer(q,
                      {eleve, cle.debutEpochMs, cle.debutEpochMs, cle.id, sommaire.taillePage})) {
            Echouer(q.lastError());
            return std::nullopt;
        }
        if (!q.next())
            break;
        cle = {q.value(0).toLongLong(), q.value(1).toLongLong()};
    }
    // next() returns false both at the end of the rows and on an error, and only the first may be
    // taken for the last page.
    if (q.lastError().isValid()) {
        Echouer(q.lastError());
        return std::nullopt;
    }
    q.finish();
    QSqlQuery fin(base_);
    if (!Preparer(fin, requeteFinDePage) ||
        !Executer(fin, {eleve, cle.debutEpochMs, cle.debutEpochMs, cle.id, sommaire.taillePage}) ||
        !fin.next()) {
        Echouer(fin.lastError());
        return std::nullopt;
    }
    // Pages before the last are full by construction. With 200 sessions and pages of 100 there are
    // two keys, the last page counts 100, and the total is 1 * 100 + 100 = 200.
    sommaire.nombre = static_cast<qint64>(sommaire.debutsDePage.size() - 1) * sommaire.taillePage +
                      fin.value(0).toLongLong();
    return sommaire;
}

std::vector<Seance> LectureSeances::LirePage(const QString& eleve, const CleSeance& premiere,
                                             int taille) {
    std::vector<Seance> seances;
    if (!Pret())
        return seances;
    QSqlQuery q(base_);
    if (!Preparer(q, RequetePage()) ||
        !Executer(q, {eleve, premiere.debutEpochMs, premiere.debutEpochMs, premiere.id, taille})) {
        Echouer(q.lastError());
        return seances;
    }
    // Caps only the memory reserved in advance; the query's LIMIT is still `taille`, and the
    // vector grows if more rows come.
    seances.reserve(static_cast<size_t>(std::clamp(taille, 0, 4096)));
    while (q.next())
        seances.push_back(LireSeance(q));
    return seances;
}

// Hands each session to `visiter` as it is read, oldest first, without gathering them. False means
// a failed read only: a visitor that stops the walk by returning false still gives true.
bool LectureSeances::Parcourir(const QString& eleve, qint64 limite, const VisiteSeance& visiter) {
    if (limite == 0)
        return true;
    if (!Pret())
        return false;
    QSqlQuery q(base_);
    // SQLite takes LIMIT -1 as no limit, so any negative `limite` walks every session.
    if (!Preparer(q, RequeteParcours()) || !Executer(q, {eleve, limite < 0 ? -1 : limite})) {
        Echouer(q.lastError());
        return false;
    }
    while (q.next())
        if (!visiter(LireSeance(q)))
            return true;
    if (q.lastError().isValid()) {
        Echouer(q.lastError());
        return false;
    }
    return true;
}

// Up to pointsMax sessions give one point each; beyond that, each point is the mean of a span of
// time and carries the number of sessions in it.
std::optional<CourbesSeances> LectureSeances::LireCourbes(const QString& eleve, int pointsMax) {
    if (!Pret())
        return std::nullopt;
    pointsMax = std::max(pointsMax, 1);
    CourbesSeances courbes;
    // The choice between the two forms, the bounds and the means must all rest on the same rows.
    const Instantane instant(base_);
    QSqlQuery q(base_);
    auto echec = [&](const QSqlError& erreur) {
        Echouer(erreur);
        return std::nullopt;
    };
    if (!instant.ok())
        return echec(base_.lastError());
    // Few sessions: one point each.
    if (!Preparer(q, requetePeuDeSeances) || !Executer(q, {eleve, pointsMax + 1}) || !q.next())
        return echec(q.lastError());
    // The capped count reaches at most pointsMax + 1, which is enough to know that there are too
    // many.
    if (q.value(0).toLongLong() <= pointsMax) {
        if (!Preparer(q, requetePoints) || !Executer(q, {eleve}))
            return echec(q.lastError());
        while (q.next())
            courbes.points.push_back(
                {q.value(0).toLongLong(), q.value(1).toDouble(), Reel(q.value(2)), 1});
        // The rows came in date order, so the first and last points are the bounds; with no
        // session, both stay as the structure sets them.
        if (!courbes.points.empty()) {
            courbes.premierDebutMs = courbes.points.front().epochMs;
            courbes.dernierDebutMs = courbes.points.back().epochMs;
        }
        return courbes;
    }
    // Many: the means of equal spans of time, each span one search of the index.
    for (auto [requete, debut] : {std::pair{&requetePremierDebut, &courbes.premierDebutMs},
                                  std::pair{&requeteDernierDebut, &courbes.dernierDebutMs}}) {
        if (!Preparer(q, *requete) || !Executer(q, {eleve}) || !q.next())
            return echec(q.lastError());
        *debut = q.value(0).toLongLong();
    }
    // The + 1 keeps the width above zero when all sessions start together, and the spans within
    // pointsMax. For starts from 0 to 1000 and 10 points, the width is 101 and the last span
    // begins at 909; a width of 100 would need an eleventh span for 1000.
    const qint64 largeur = (courbes.dernierDebutMs - courbes.premierDebutMs) / pointsMax + 1;
    courbes.largeurTrancheMs = largeur;
    if (!Preparer(q, requeteTranche))
        return echec(q.lastError());
    for (qint64 bas = courbes.premierDebutMs; bas <= courbes.dernierDebutMs; bas += largeur) {
        if (!Executer(q, {eleve, bas, bas + largeur}) || !q.next())
            return echec(q.lastError());
        const qint64 nombre = q.value(0).toLongLong();
        // An empty span gives no point, so a long break shows as a gap and not as zeros. The point
        // stands at the mean start of its sessions, not in the middle of the span.
        if (nombre > 0)
            courbes.points.push_back({std::llround(q.value(1).toDouble()), q.value(2).toDouble(),
                                      Reel(q.value(3)), nombre});
    }
    return courbes;
}

// Gives SQLite's own plan for each query above, to check that they go through the index. A query
// that cannot be prepared or run is left out of the list.
QStringList LectureSeances::PlansDesRequetes() {
    QStringList plans;
    if (!base_.isOpen())
        return plans;
    const std::pair<const char*, const QString*> requetes[] = {
        {"nombre", &requeteNombre},
        {"première clé", &requetePremiereCle},
        {"clé suivante", &requeteCleSuivante},
        {"fin de page", &requeteFinDePage},
        {"page", &RequetePage()},
        {"parcours", &RequeteParcours()},
        {"peu de séances", &requetePeuDeSeances},
        {"points", &requetePoints},
        {"premier début", &requetePremierDebut},
        {"dernier début", &requeteDernierDebut},
        {"tranche", &requeteTranche},
    };
    for (const auto& [nom, sql] : requetes) {
        QSqlQuery q(base_);
        if (!q.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + *sql))
            continue;
        // The values do not matter, since EXPLAIN QUERY PLAN does not run the query; each
        // placeholder just gets one.
        for (qsizetype i = 0; i < sql->count(QLatin1Char('?')); ++i)
            q.bindValue(static_cast<int>(i), 0);
        if (!q.exec())
            continue;
        // The fourth column of a plan row is its readable text.
        while (q.next())
            plans << QStringLiteral("%1: %2").arg(QString::fromUtf8(nom), q.value(3).toString());
    }
    return plans;
}

// Both sizes are at least 1: Ligne divides by the page size, and PageTenue needs one place to
// fill.
PagesSeances::PagesSeances(LectureSeances& lecture, int taillePage, int pagesTenues)
    : lecture_(lecture)
    , taillePage_(std::max(taillePage, 1))
    , pagesMax_(std::max(pagesTenues, 1)) {}

void PagesSeances::Vider() {
    eleve_.clear();
    sommaire_ = {};
    pages_.clear();
    pagesLues_ = 0;
}

bool PagesSeances::Charger(const QString& eleve) {
    // Emptied before the read, so a failure leaves no rows rather than those of the previous
    // pupil.
    Vider();
    std::optional<SommaireSeances> sommaire = lecture_.LireSommaire(eleve, taillePage_);
    if (!sommaire)
        return false;
    eleve_ = eleve;
    sommaire_ = std::move(*sommaire);
    return true;
}

size_t PagesSeances::lignesTenues() const {
    size_t lignes = 0;
    for (const Page& page : pages_)
        lignes += page.lignes.size();
    return lignes;
}

// With pages of 100, rank 250 is row 50 of page 2. The reference points into a held page, so use
// or copy it before asking for another row, which may replace that page.
const Seance& PagesSeances::Ligne(qint64 rang) {
    if (rang < 0 || rang >= sommaire_.nombre)
        return vide_;
    const Page& page = PageTenue(rang / taillePage_);
    const auto dans = static_cast<size_t>(rang % taillePage_);
    // A page can come back shorter than the summary promised, after a failed read or a removal
    // since Charger; the blank row stands in for what is missing.
    return dans < page.lignes.size() ? page.lignes[dans] : vide_;
}

PagesSeances::Page& PagesSeances::PageTenue(qint64 numero) {
    // A counter, not a time: each request gets a higher number, so the smallest `usage` marks the
    // page left unused the longest.
    ++horloge_;
    for (Page& page : pages_)
        if (page.numero == numero) {
            page.usage = horloge_;
            return page;
        }
    Page* place = nullptr;
    if (static_cast<int>(pages_.size()) < pagesMax_)
        place = &pages_.emplace_back();
    else
        place = &*std::min_element(pages_.begin(), pages_.end(),
                                   [](const Page& a, const Page& b) { return a.usage < b.usage; });
    place->numero = numero;
    place->usage = horloge_;
    // Frees the old rows before the new ones are read, so that the page being replaced and its
    // successor are never both held.
    place->lignes.clear();
    // The caller has checked the rank, so `numero` has its key. Starting from that key, sessions
    // added before this page since Charger do not shift it.
    place->lignes =
        lecture_.LirePage(eleve_, sommaire_.debutsDePage[static_cast<size_t>(numero)], taillePage_);
    ++pagesLues_;
    return *place;
}

Resultat ExporterSeances(LectureSeances& lecture, const QString& eleve, qint64 limite,
                         const QString& chemin) {
    return ExporterSeancesEnFlux(
        [&](const VisiteSeance& visiter) {
            // erreur() is read only after a failed walk, when it holds that walk's reason; a walk
            // stopped by the export itself counts here as a good read.
            if (lecture.Parcourir(eleve, limite, visiter))
                return Resultat{};
            return Resultat{.ok = false, .message = lecture.erreur()};
        },
        chemin);
}
