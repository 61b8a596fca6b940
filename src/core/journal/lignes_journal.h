#pragma once

#include "core/journal/seance.h"

#include <QString>

#include <span>

class QSqlQuery;

// The SQL of the log's rows (schema in docs/journal.md): its statements, how a row is bound to
// them and read back. Plain functions of a query: they run on the connection's thread.

// The statements that create the schema of the current version (JournalSeances::versionSchema),
// in order (CREATE ... IF NOT EXISTS).
[[nodiscard]] std::span<const QString> SchemaJournal();
// The statements that take a log of schema `version` to the current one, in order: the whole
// schema for an empty file (0), the added columns for version 1, none from the current one on.
// Run in one transaction with the version's update, so that a migration cut short leaves the
// file as it was.
[[nodiscard]] std::span<const QString> MiseANiveauJournal(int version);
// The columns LireSeance reads, in its order, for a SELECT.
[[nodiscard]] const QString& ColonnesLues();
// INSERT of a whole row, bound by LierInsertion.
[[nodiscard]] const QString& InstructionInsertion();
// UPDATE of a row's duration, mode, counts, delay and end by its id, bound by LierMiseAJour.
[[nodiscard]] const QString& InstructionMiseAJour();

// Binds every column of `seance` but its id (the access mode and settings as given, a start in
// local time with its offset, an empty end and no delay as NULL).
void LierInsertion(QSqlQuery& q, const Seance& seance);
// Binds the duration, mode, counts, delay, end and id of `seance`.
void LierMiseAJour(QSqlQuery& q, const Seance& seance);
// The row on which `q` stands, read through ColonnesLues; its start in UTC.
[[nodiscard]] Seance LireSeance(const QSqlQuery& q);
