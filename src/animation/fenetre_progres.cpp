/*
 * Shows one pupil's sessions as a table and a chart, and exports them to a CSV file. Montrer and
 * Suivre both go through Charger, which has Lire refill the page cache and return the chart's
 * points, then redraws the title and the chart. The table model holds no rows of its own: it reads
 * the cache shared with the window, so the cache is refilled only inside a model reset. Everything
 * comes from the log's file, so writes still queued are waited for before it is opened. When a
 * read fails, the table and the chart are both left empty and the message is shown last.
 */
#include "animation/fenetre_progres.h"

#include "controls/controles_nommes.h"
#include "controls/dialogues.h"
#include "core/journal/journal_seances.h"
#include "core/journal/tableau_seances.h"

#include <QAbstractButton>
#include <QAbstractTableModel>
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableView>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <functional>
#include <limits>

namespace {
// Past this number of sessions, the chart shows means over spans of time.
constexpr int pointsMaxGraphique = 400;

// The length of the spans of the chart's means: "17 jours", or "5 h 36 min" under a day.
QString TexteLargeur(qint64 ms) {
    // 24 × 60 × 60 × 1000 milliseconds.
    constexpr qint64 msParJour = 86400000;
    if (ms < msParJour)
        return DureeLisible(ms);
    // Adding half a day rounds to the nearest day: 1.4 days gives 1 and 1.5 days gives 2. As
    // shorter spans have already returned, the result is at least 1.
    const qint64 jours = (ms + msParJour / 2) / msParJour;
    return jours == 1 ? QStringLiteral("1 jour") : QStringLiteral("%1 jours").arg(jours);
}
} // namespace

// The sessions as the table shows them: the cells of the export, durations read as a person
// says them, the access settings in the tooltip of the access mode. The rows come from the page
// cache, read as the view asks for them.
class ModeleSeances final : public QAbstractTableModel {
public:
    // The page cache is held by reference and belongs to the caller, so it must stay in place as
    // long as views query the model.
    ModeleSeances(PagesSeances& pages, QObject* parent)
        : QAbstractTableModel(parent)
        , entetes_(EnTetesAffiches())
        , pages_(pages) {}

    // Lets `lire` load other rows into the page cache, the views told before and after.
    void Recharger(const std::function<void()>& lire) {
        // A reset makes the views drop their indexes and ask for the row count again. Changing the
        // cache outside this pair would leave them pointing at rows of the former pupil.
        beginResetModel();
        lire();
        endResetModel();
    }
    int rowCount(const QModelIndex& parent) const override {
        // A table has no child rows, so a valid parent counts zero. The size is capped because Qt
        // counts rows in int, which is narrower than size_t on 64-bit systems.
        return parent.isValid() ? 0
                                : static_cast<int>(std::min<size_t>(
                                      pages_.size(), std::numeric_limits<int>::max()));
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : colonnesAffichees;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid())
            return {};
        // Answered before the row is fetched, so asking for the alignment never makes the cache
        // read the file. The columns up to Reductions are set to the right, so the order of
        // ColonneSeance matters here.
        if (role == Qt::TextAlignmentRole)
            return index.column() <= ColonneSeance::Reductions
                       ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                       : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
            return {};
        const Seance& seance = pages_.Ligne(index.row());
        // The access settings are too long for a column: the mode's tooltip gives them.
        if (role == Qt::ToolTipRole && index.column() == ColonneSeance::ModeAcces &&
            !seance.reglagesAcces.isEmpty())
            return QStringLiteral("%1 : %2").arg(TexteAffiche(seance, index.column()),
                                                 seance.reglagesAcces);
        // Also serves as the tooltip of the other cells, which lets a text cut by a narrow column
        // be read in full.
        return TexteAffiche(seance, index.column());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        // Rows are numbered from 1 for the reader: row 0 shows 1.
        if (orientation == Qt::Vertical)
            return section + 1;
        return entetes_.value(section);
    }

private:
    QStringList entetes_;
    PagesSeances& pages_;
};

// Builds an empty window; the sessions arrive with the first call to Charger. The Qt::Window flag
// keeps it a separate window even when it has a parent.
TFProgres::TFProgres(JournalSeances& journal, Dialogues& dialogues, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , journal_(journal)
    , dialogues_(dialogues) {
    setObjectName(QStringLiteral("TFProgres"));
    setWindowTitle(QStringLiteral("Progrès de l'élève"));
    resize(960, 640);
    auto* pile = new QVBoxLayout(this);
    titre_ = Etiquette(QString(), "LabelEleve", this);
    QFont grand = titre_->font();
    grand.setPointSize(grand.pointSize() + 3);
    grand.setBold(true);
    titre_->setFont(grand);
    pile->addWidget(titre_);

    auto* partage = new QSplitter(Qt::Vertical, this);
    table_ = new QTableView(partage);
    table_->setObjectName(QStringLiteral("TableSeances"));
    table_->setAccessibleName(QStringLiteral("Séances de l'élève, de la plus ancienne à la plus "
                                             "récente"));
    table_->setToolTip(QStringLiteral("Une ligne par séance d'animation : date, durée, images, "
                                      "mode et déplacements"));
    // The button in the table's corner is made by QTableView itself and has no accessor, hence the
    // search by type.
    if (auto* coin = table_->findChild<QAbstractButton*>()) {
        coin->setAccessibleName(QStringLiteral("Sélectionner toutes les séances"));
        coin->setToolTip(QStringLiteral("Sélectionne toutes les séances du tableau"));
    }
    modele_ = new ModeleSeances(pages_, table_);
    table_->setModel(modele_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Columns sized on the first rows only: measuring 10 000 rows of text would be slow.
    table_->horizontalHeader()->setResizeContentsPrecision(50);
    // One height for all rows, taken from the font, so no row has to be measured.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    vueGraphique_ = new QChartView(partage);
    vueGraphique_->setObjectName(QStringLiteral("GraphiqueSeances"));
    vueGraphique_->setAccessibleName(
        QStringLiteral("Graphique : durée des séances et délai avant le premier déplacement"));
    vueGraphique_->setToolTip(QStringLiteral("La durée de chaque séance et le délai avant le "
                                             "premier déplacement, au fil des dates"));
    // The drawing surface inside the view takes the focus too.
    vueGraphique_->viewport()->setAccessibleName(QStringLiteral("Tracé du graphique des séances"));
    vueGraphique_->viewport()->setToolTip(vueGraphique_->toolTip());
    vueGraphique_->setRenderHint(QPainter::Antialiasing);
    vueGraphique_->setMinimumHeight(240);
    partage->addWidget(table_);
    partage->addWidget(vueGraphique_);
    pile->addWidget(partage, 1);

    auto* bas = new QHBoxLayout;
    auto* exporter = Bouton(QStringLiteral("&Exporter…"), "BoutonExporter", this);
    exporter->setAccessibleName(QStringLiteral("Exporter les séances"));
    exporter->setToolTip(QStringLiteral("Écrire les séances affichées dans un fichier CSV pour "
                                        "un tableur"));
    auto* fermer = Bouton(QStringLiteral("&Fermer"), "BoutonFermerProgres", this);
    fermer->setAccessibleName(QStringLiteral("Fermer la fenêtre des progrès"));
    fermer->setToolTip(QStringLiteral("Ferme cette fenêtre (Échap)"));
    // Escape and Ctrl+W close the window, as in the other windows of the desktop.
    for (const QKeySequence& touche :
         {QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)}) {
        auto* raccourci = new QShortcut(touche, this);
        connect(raccourci, &QShortcut::activated, this, &QWidget::close);
    }
    connect(exporter, &QPushButton::clicked, this, &TFProgres::Exporter);
    connect(fermer, &QPushButton::clicked, this, &QWidget::close);
    bas->addWidget(exporter);
    bas->addStretch(1);
    bas->addWidget(fermer);
    pile->addLayout(bas);
}

TFProgres::~TFProgres() = default;

// Fills the window for one pupil. The title is set after the reload, because it shows the new
// number of rows.
void TFProgres::Charger(const QString& eleve) {
    eleve_ = eleve;
    QString message;
    CourbesSeances courbes;
    modele_->Recharger([&] { courbes = Lire(message); });
    titre_->setText(QStringLiteral("%1 : %2 séance(s)").arg(eleve).arg(pages_.size()));
    setWindowTitle(QStringLiteral("Progrès de %1").arg(eleve));
    RemplirGraphique(courbes);
    // Shown last: the dialog then appears over a window that already matches what was read.
    if (!message.isEmpty())
        dialogues_.Erreur(this, message);
}

// Refills pages_ and returns the chart's points. On failure it returns no points and puts the
// reason in message; a log out of service gives no points and no message. Call it only from inside
// the model's reset.
CourbesSeances TFProgres::Lire(QString& message) {
    // Emptied first, so that an early return cannot leave the previous pupil's rows on screen.
    pages_.Vider();
    // A log out of service shows nothing, as its own reads give nothing.
    if (!journal_.enService()) {
        lecture_.Fermer();
        return {};
    }
    // The sessions the log has queued go to the file first: the window reads only the file.
    (void)journal_.AttendreEcritures();
    // Opened again each time: the log may have started a new file under the same name.
    message = lecture_.Ouvrir(journal_.chemin());
    if (!message.isEmpty())
        return {};
    std::optional<CourbesSeances> courbes;
    // The curves are read only if the rows could be loaded. Either failure leaves courbes without
    // a value and ends in the common error path below.
    if (pages_.Charger(eleve_))
        courbes = lecture_.LireCourbes(eleve_, pointsMaxGraphique);
    if (courbes)
        return std::move(*courbes);
    // The rows may have loaded before the curves failed; they are dropped so that the table does
    // not disagree with the empty chart.
    pages_.Vider();
    message = lecture_.erreur();
    return {};
}

// Follows a pupil whose name changes while the window shows them. A hidden window needs nothing,
// since Montrer loads again when it is opened.
void TFProgres::Suivre(const QString& ancien, const QString& nouveau) {
    if (isVisible() && eleve_ == ancien)
        Charger(nouveau);
}

// The rows are loaded before the columns are sized, as the widths depend on their text. The table
// runs from oldest to newest, so scrolling to the bottom shows the latest sessions.
void TFProgres::Montrer(const QString& eleve) {
    Charger(eleve);
    table_->resizeColumnsToContents();
    if (!pages_.empty())
        table_->scrollToBottom();
    show();
    raise();
    activateWindow();
}

// Builds a whole new chart on each load, with durations in minutes on the left axis and delays in
// seconds on the right, both over the same dates.
void TFProgres::RemplirGraphique(const CourbesSeances& courbes) {
    auto* duree = new QLineSeries;
    duree->setName(QStringLiteral("Durée de la séance (min)"));
    auto* delai = new QLineSeries;
    delai->setName(QStringLiteral("Délai avant le premier déplacement (s)"));
    QList<QPointF> points;
    QList<QPointF> pointsDelai;
    points.reserve(static_cast<qsizetype>(courbes.points.size()));
    // Starting the maxima at 1 keeps the axes from collapsing when there are no points or all
    // values are zero: they then run from 0 to 1.1.
    double dureeMax = 1.0;
    double delaiMax = 1.0;
    for (const PointSeances& p : courbes.points) {
        const auto x = static_cast<double>(p.epochMs);
        const double minutes = p.dureeMs / 60000.0;
        points.append(QPointF(x, minutes));
        dureeMax = std::max(dureeMax, minutes);
        // A point without a delay is left out of that series rather than drawn as zero, so the
        // delay line can have fewer points than the duration line.
        if (p.delaiMs) {
            const double secondes = *p.delaiMs / 1000.0;
            pointsDelai.append(QPointF(x, secondes));
            delaiMax = std::max(delaiMax, secondes);
        }
    }
    // Replaces all the points in one step, which spares the series a signal for each point.
    duree->replace(points);
    delai->replace(pointsDelai);
    // From 200 points on, the markers are dropped and only the line is drawn.
    duree->setPointsVisible(points.size() < 200);
    delai->setPointsVisible(pointsDelai.size() < 200);

    auto* graphique = new QChart;
    graphique->setLocalizeNumbers(true);
    graphique->setLocale(QLocale(QLocale::French, QLocale::France));
    graphique->addSeries(duree);
    graphique->addSeries(delai);
    auto* axeTemps = new QDateTimeAxis;
    axeTemps->setFormat(QStringLiteral("dd/MM/yyyy"));
    axeTemps->setTitleText(QStringLiteral("Date de la séance"));
    if (courbes.points.empty()) {
        // No dates to show: the axis shows the last week rather than 1970.
        const QDateTime maintenant = QDateTime::currentDateTime();
        axeTemps->setRange(maintenant.addDays(-7), maintenant);
        graphique->setTitle(QStringLiteral("Aucune séance enregistrée pour cet élève"));
    } else {
        // A width above zero means that the points are means over spans of time; the title says
        // so, with the length of a span.
        if (courbes.largeurTrancheMs > 0)
            graphique->setTitle(QStringLiteral("Moyennes des séances par période de %1")
                                    .arg(TexteLargeur(courbes.largeurTrancheMs)));
        const QDateTime premier = QDateTime::fromMSecsSinceEpoch(courbes.premierDebutMs);
        const QDateTime dernier = QDateTime::fromMSecsSinceEpoch(courbes.dernierDebutMs);
        // An hour is added on each side, so a single session gets an axis two hours wide instead
        // of one with no width.
        axeTemps->setRange(premier.addSecs(-3600), dernier.addSecs(3600));
    }
    auto* axeDuree = new QValueAxis;
    axeDuree->setTitleText(QStringLiteral("Durée (min)"));
    // A tenth of headroom above the highest value: a longest session of 30 minutes gives an axis
    // up to 33.
    axeDuree->setRange(0, dureeMax * 1.1);
    axeDuree->setLabelFormat(QStringLiteral("%.1f"));
    auto* axeDelai = new QValueAxis;
    axeDelai->setTitleText(QStringLiteral("Délai (s)"));
    axeDelai->setRange(0, delaiMax * 1.1);
    axeDelai->setLabelFormat(QStringLiteral("%.1f"));
    // An axis must belong to the chart before a series can be attached to it, so the axes are
    // added first, as the series were above.
    graphique->addAxis(axeTemps, Qt::AlignBottom);
    graphique->addAxis(axeDuree, Qt::AlignLeft);
    graphique->addAxis(axeDelai, Qt::AlignRight);
    duree->attachAxis(axeTemps);
    duree->attachAxis(axeDuree);
    delai->attachAxis(axeTemps);
    delai->attachAxis(axeDelai);
    graphique->legend()->setAlignment(Qt::AlignBottom);
    // setChart hands the former chart back to the caller, so it is deleted here, along with the
    // series and axes it owns. It goes only after the view has taken the new one.
    QChart* ancien = vueGraphique_->chart();
    vueGraphique_->setChart(graphique);
    delete ancien;
}

// Exports the sessions of the pupil on display, read through lecture_ as opened by the last load,
// not from the rows the table has cached.
void TFProgres::Exporter() {
    OptionsFichier options;
    options.titre = QStringLiteral("Exporter les séances de %1").arg(eleve_);
    options.dossierInitial = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    options.nomFichier = QStringLiteral("séances %1.csv").arg(eleve_);
    options.filtre = QStringLiteral("Fichier CSV pour tableur (*.csv)");
    options.doitExister = false;
    QString chemin = dialogues_.EnregistrerFichier(this, options);
    // An empty path means that the dialog was cancelled.
    if (chemin.isEmpty())
        return;
    // Adds the extension only where none was typed: "mai" becomes "mai.csv", while "mai.txt" is
    // kept as it is.
    if (QFileInfo(chemin).suffix().isEmpty())
        chemin += QStringLiteral(".csv");
    // Sent before the writing starts and after the extension is settled, so listeners get the path
    // really used.
    Q_EMIT ecritureCommencee(chemin);
    // A few seconds for a million sessions: the pointer says the program is busy.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const Resultat r =
        ExporterSeances(lecture_, eleve_, static_cast<qint64>(pages_.size()), chemin);
    // Restored before any error is shown, so the dialog does not appear under the waiting pointer.
    // Qt stacks override cursors, so each one set needs its own restore.
    QGuiApplication::restoreOverrideCursor();
    if (!r.ok)
        dialogues_.Erreur(this, r.message);
}
