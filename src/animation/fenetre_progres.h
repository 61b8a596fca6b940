#pragma once

#include "core/journal/seance.h"

#include <QWidget>

#include <vector>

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
class TFProgres : public QWidget {
    Q_OBJECT
public:
    TFProgres(JournalSeances& journal, Dialogues& dialogues, QWidget* parent = nullptr);
    ~TFProgres() override;

    // Reads the sessions of `eleve` from the log, fills the table and the chart, and shows the
    // window in front.
    void Montrer(const QString& eleve);
    // The same without showing the window (Montrer's work, for measures).
    void Charger(const QString& eleve);
    // The sessions of `ancien` were renamed `nouveau` or removed: shown, they are read again.
    void Suivre(const QString& ancien, const QString& nouveau);

    [[nodiscard]] const std::vector<Seance>& seances() const { return seances_; }

Q_SIGNALS:
    // "Exporter…" is about to write the file `chemin`.
    void ecritureCommencee(const QString& chemin);

private:
    void RemplirGraphique();
    void Exporter();

    JournalSeances& journal_;
    Dialogues& dialogues_;
    QString eleve_;
    std::vector<Seance> seances_;
    QLabel* titre_ = nullptr;
    QTableView* table_ = nullptr;
    ModeleSeances* modele_ = nullptr;
    QChartView* vueGraphique_ = nullptr;
};
