/*
 * Holds the SQL of the table seances and carries a Seance into its statements by placeholder name,
 * and back out of a row by column position. A caller prepares InstructionInsertion or
 * InstructionMiseAJour, binds it with LierInsertion or LierMiseAJour, then runs it; both binders
 * share LierCompteurs for the values that change while a session goes on. LireSeance expects a
 * SELECT of ColonnesLues. The accessors return views of constants that live as long as the
 * program, and no state is kept between calls.
 */
#include "core/journal/lignes_journal.h"

#include <QSqlQuery>
#include <QVariant>

namespace {
// The start is stored twice: debut as text with its offset, debut_epoch_ms as the number that is
// indexed. As id is SQLite's rowid, which ends every index entry, rows of one pupil with equal
// starts come out of the index by id without a sort. The two access columns stand last, where
// ALTER TABLE ADD COLUMN puts them in an upgraded file.
const QString schema[] = {
    QStringLiteral("CREATE TABLE IF NOT EXISTS seances ("
                   "id INTEGER PRIMARY KEY,"
                   "eleve TEXT NOT NULL,"
                   "debut TEXT NOT NULL,"
                   "debut_epoch_ms INTEGER NOT NULL,"
                   "duree_ms INTEGER NOT NULL DEFAULT 0,"
                   "fond TEXT NOT NULL DEFAULT '',"
                   "image1 TEXT NOT NULL DEFAULT '',"
                   "image2 TEXT NOT NULL DEFAULT '',"
                   "image3 TEXT NOT NULL DEFAULT '',"
                   "mode TEXT NOT NULL DEFAULT '',"
                   "deplacements_clavier INTEGER NOT NULL DEFAULT 0,"
                   "deplacements_souris INTEGER NOT NULL DEFAULT 0,"
                   "deplacements_contacteur INTEGER NOT NULL DEFAULT 0,"
                   "deplacements_regard INTEGER NOT NULL DEFAULT 0,"
                   "selections INTEGER NOT NULL DEFAULT 0,"
                   "agrandissements INTEGER NOT NULL DEFAULT 0,"
                   "reductions INTEGER NOT NULL DEFAULT 0,"
                   "delai_premier_deplacement_ms INTEGER,"
                   "fin TEXT,"
                   "mode_acces TEXT NOT NULL DEFAULT '',"
                   "reglages_acces TEXT NOT NULL DEFAULT '')"),
    QStringLiteral("CREATE INDEX IF NOT EXISTS seances_eleve_debut "
                   "ON seances (eleve, debut_epoch_ms)"),
};

// From version 1 to 2: how the pupil worked. The rows already there get empty texts.
const QString versionDeux[] = {
    QStringLiteral("ALTER TABLE seances ADD COLUMN mode_acces TEXT NOT NULL DEFAULT ''"),
    QStringLiteral("ALTER TABLE seances ADD COLUMN reglages_acces TEXT NOT NULL DEFAULT ''"),
};

// The order is a contract with LireSeance, which reads by index: id is 0, the images 5 to 7,
// reglages_acces 19. Add a column at the end, and in both places.
const QString colonnesLues = QStringLiteral(
    "id, eleve, debut_epoch_ms, duree_ms, fond, image1, image2, image3, mode, "
    "deplacements_clavier, deplacements_souris, deplacements_contacteur, deplacements_regard, "
    "selections, agrandissements, reductions, delai_premier_deplacement_ms, fin, mode_acces, "
    "reglages_acces");

// The id is left out, so SQLite assigns it.
const QString insertion = QStringLiteral(
    "INSERT INTO seances (eleve, debut, debut_epoch_ms, duree_ms, fond, image1, image2, image3, "
    "mode, deplacements_clavier, deplacements_souris, deplacements_contacteur, "
    "deplacements_regard, selections, agrandissements, reductions, "
    "delai_premier_deplacement_ms, fin, mode_acces, reglages_acces) VALUES (:eleve, :debut, "
    ":epoch, :duree, :fond, :image1, :image2, :image3, :mode, :clavier, :souris, :contacteur, "
    ":regard, :selections, :agrandissements, :reductions, :delai, :fin, :modeAcces, "
    ":reglagesAcces)");

// The pupil, start, background, pictures and access settings are absent: they keep what the INSERT
// wrote.
const QString miseAJour = QStringLiteral(
    "UPDATE seances SET duree_ms = :duree, mode = :mode, deplacements_clavier = :clavier, "
    "deplacements_souris = :souris, deplacements_contacteur = :contacteur, "
    "deplacements_regard = :regard, selections = :selections, "
    "agrandissements = :agrandissements, reductions = :reductions, "
    "delai_premier_deplacement_ms = :delai, fin = :fin WHERE id = :id");

// "2026-03-04T09:05:00.250+01:00": ISO 8601, local time with its offset.
QString TexteDebut(const QDateTime& debut) {
    // The sign is written apart from the digits, since dividing a negative offset would put a
    // minus in both fields. An offset of -12600 s gives 210 minutes, then 3 and 30, hence
    // "-03:30".
    const int decalage = debut.offsetFromUtc();
    const int minutes = std::abs(decalage) / 60;
    return debut.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) +
           (decalage < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// A null text would be bound as NULL; the text columns hold an empty text instead.
QString NonNul(const QString& texte) {
    // The columns' DEFAULT does not cover this case: SQLite applies it when a column is left out
    // of the INSERT, not when NULL is bound, and NOT NULL would then refuse the row.
    return texte.isNull() ? QString(QLatin1String("")) : texte;
}

// Null and empty texts both become NULL, so an open session has a single form in the column fin.
QVariant TexteOuNul(const QString& texte) {
    return texte.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(texte);
}

// The test is on the optional, not on its value: a delay of 0 ms is stored as 0 and stays distinct
// from no move at all.
QVariant DelaiOuNul(const std::optional<qint64>& delai) {
    return delai ? QVariant(*delai) : QVariant(QMetaType::fromType<qint64>());
}

// Binds the placeholders that the INSERT and the UPDATE have in common, so a name changed here
// must change in both statements. instantPremierDeplacement has no column; the delay is what is
// kept of it.
void LierCompteurs(QSqlQuery& q, const Seance& s) {
    const CompteursSeance& c = s.compteurs;
    q.bindValue(QStringLiteral(":duree"), s.dureeMs);
    q.bindValue(QStringLiteral(":mode"), NonNul(s.mode));
    q.bindValue(QStringLiteral(":clavier"), c.deplacementsClavier);
    q.bindValue(QStringLiteral(":souris"), c.deplacementsSouris);
    q.bindValue(QStringLiteral(":contacteur"), c.deplacementsContacteur);
    q.bindValue(QStringLiteral(":regard"), c.deplacementsRegard);
    q.bindValue(QStringLiteral(":selections"), c.selections);
    q.bindValue(QStringLiteral(":agrandissements"), c.agrandissements);
    q.bindValue(QStringLiteral(":reductions"), c.reductions);
    q.bindValue(QStringLiteral(":delai"), DelaiOuNul(s.delaiPremierDeplacementMs));
    q.bindValue(QStringLiteral(":fin"), TexteOuNul(s.fin));
}

} // namespace

std::span<const QString> SchemaJournal() {
    return schema;
}

// CREATE TABLE IF NOT EXISTS leaves an existing table as it is, so version 1 needs the ALTER
// statements to gain its columns. They have no such guard: run twice, they fail on a duplicate
// column. Version 2 and above give an empty span.
std::span<const QString> MiseANiveauJournal(int version) {
    if (version <= 0)
        return schema;
    if (version == 1)
        return versionDeux;
    return {};
}

const QString& ColonnesLues() {
    return colonnesLues;
}

const QString& InstructionInsertion() {
    return insertion;
}

const QString& InstructionMiseAJour() {
    return miseAJour;
}

void LierInsertion(QSqlQuery& q, const Seance& s) {
    q.bindValue(QStringLiteral(":eleve"), NonNul(s.eleve));
    // Text and number are taken from the same instant: the conversion to local time affects the
    // digits and offset written, not the milliseconds bound next.
    q.bindValue(QStringLiteral(":debut"), TexteDebut(s.debut.toLocalTime()));
    q.bindValue(QStringLiteral(":epoch"), s.debut.toMSecsSinceEpoch());
    q.bindValue(QStringLiteral(":fond"), NonNul(s.fond));
    // The placeholders count from 1 and the array from 0: images[0] goes to :image1.
    for (int i = 0; i < 3; ++i)
        q.bindValue(QStringLiteral(":image%1").arg(i + 1),
                    NonNul(s.images[static_cast<size_t>(i)]));
    q.bindValue(QStringLiteral(":modeAcces"), NonNul(s.modeAcces));
    q.bindValue(QStringLiteral(":reglagesAcces"), NonNul(s.reglagesAcces));
    LierCompteurs(q, s);
}

// The id selects the row, so it must be one the database assigned; an id that matches no row
// updates nothing, and SQLite does not treat that as an error.
void LierMiseAJour(QSqlQuery& q, const Seance& s) {
    LierCompteurs(q, s);
    q.bindValue(QStringLiteral(":id"), s.id);
}

Seance LireSeance(const QSqlQuery& q) {
    Seance s;
    s.id = q.value(0).toLongLong();
    s.eleve = q.value(1).toString();
    // Kept in UTC: a local time costs a time-zone look-up per row; shown in local time.
    s.debut = QDateTime::fromMSecsSinceEpoch(q.value(2).toLongLong(), Qt::UTC);
    s.dureeMs = q.value(3).toLongLong();
    s.fond = q.value(4).toString();
    // Columns 5, 6 and 7 are image1 to image3.
    for (int i = 0; i < 3; ++i)
        s.images[static_cast<size_t>(i)] = q.value(5 + i).toString();
    s.mode = q.value(8).toString();
    CompteursSeance& c = s.compteurs;
    c.deplacementsClavier = q.value(9).toInt();
    c.deplacementsSouris = q.value(10).toInt();
    c.deplacementsContacteur = q.value(11).toInt();
    c.deplacementsRegard = q.value(12).toInt();
    c.selections = q.value(13).toInt();
    c.agrandissements = q.value(14).toInt();
    c.reductions = q.value(15).toInt();
    // NULL must be tested before converting, as toLongLong would give 0, which means a move at
    // once.
    if (!q.value(16).isNull())
        s.delaiPremierDeplacementMs = q.value(16).toLongLong();
    // A NULL end becomes an empty text, the mark of a session still open.
    s.fin = q.value(17).toString();
    s.modeAcces = q.value(18).toString();
    s.reglagesAcces = q.value(19).toString();
    return s;
}
