#pragma once

#include "core/journal/lecture_seances.h"

#include <QWidget>

class Dialogues;
class JournalSeances;
class ModeleSeances;
class QChart;
class QChartView;
class QLabel;
class QTableView;

// The progress of one pupil: their animation sessions in date order in a table, a chart of
// each session's duration and delay before the first move over time, and "Exporter…", which
// writes the sessions shown as a CSV file for spreadsheets.
//
// The sessions are read through a read-only connection of the window's own on the log's file,
// never all at once: the table reads its rows by pages as they are shown (PagesSeances), the
// chart gets a few hundred points at most (means over spans of time past that), and the export
// writes row by row. A pupil with 1 000 000 sessions opens in a fraction of a second.
class TFProgres : public QWidget {
    Q_OBJECT
public:
    TFProgres(JournalSeances& journal, Dialogues& dialogues, QWidget* parent = nullptr);
    ~TFProgres() override;

    // Counts the sessions of `eleve` in the log, shows the last ones in the table, fills the
    // chart, and shows the window in front.
    void Montrer(const QString& eleve);
    // The same without showing the window (Montrer's work, for measures).
    void Charger(const QString& eleve);
    // The sessions of `ancien` were renamed `nouveau` or removed: shown, they are read again.
    void Suivre(const QString& ancien, const QString& nouveau);

    // The sessions shown, read by pages.
    [[nodiscard]] const PagesSeances& seances() const { return pages_; }

Q_SIGNALS:
    // "Exporter…" is about to write the file `chemin`.
    void ecritureCommencee(const QString& chemin);

private:
    // Counts the pages of eleve_ and reads the chart; with no rows and no points, and the
    // French reason in `message`, when the log cannot be read.
    [[nodiscard]] CourbesSeances Lire(QString& message);
    void RemplirGraphique(const CourbesSeances& courbes);
    void Exporter();

    JournalSeances& journal_;
    Dialogues& dialogues_;
    QString eleve_;
    LectureSeances lecture_;
    PagesSeances pages_{lecture_};
    QLabel* titre_ = nullptr;
    QTableView* table_ = nullptr;
    ModeleSeances* modele_ = nullptr;
    QChartView* vueGraphique_ = nullptr;
};
