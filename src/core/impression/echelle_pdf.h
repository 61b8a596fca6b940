#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A PDF that asks to be printed at its true size: its catalogue gains
// /ViewerPreferences << /PrintScaling /None >>, so that viewers do not shrink the page to fit
// the printer's margins by default. Everything else of the file is kept (libqpdf rewrites it
// with the same pages and contents). Empty, with a French line in `erreur`, when `pdf` cannot
// be read as a PDF.
[[nodiscard]] std::optional<QByteArray> PdfAEchelleReelle(const QByteArray& pdf, QString& erreur);

// True when the catalogue of `pdf` carries /PrintScaling /None in its viewer preferences.
[[nodiscard]] bool PdfDemandeEchelleReelle(const QByteArray& pdf);
