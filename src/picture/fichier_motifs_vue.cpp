/*
 * Shows one tab-separated text in two panes, a read-only table above and an editable text pane
 * below. The text pane holds the only copy of the text: AfficherTexte writes into it, Texte reads
 * from it, and its change signal makes RemplirTableau rebuild the whole table. Data flows one way,
 * from text to table, and nothing is written back from the cells. The helpers at the top split the
 * text into lines, recognise colour codes and draw their swatches.
 */
#include "picture/fichier_motifs_vue.h"

#include "controls/controles_nommes.h"
#include "core/couleurs/reglage_couleurs.h"
#include "core/dessin/canevas.h"

#include <QAbstractButton>
#include <QAction>
#include <QFontDatabase>
#include <QHeaderView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The lines of a text as the reader sees them: split at every CR LF pair, lone CR and lone LF;
// a break at the very end begins no further line.
QStringList LignesDuTexte(const QString& texte) {
    // "a\r\n\nb" gives "a", "" and "b": the CR at 1 closes "a" and swallows the LF, the LF at 3
    // closes an empty line, and the rest from 4 is added after the loop.
    QStringList lignes;
    qsizetype debut = 0;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lignes << texte.mid(debut, i - debut);
        // Without this skip a CR LF pair would yield an extra empty line, and RemplirTableau takes
        // the first empty line as the start of the colours.
        if (c == QLatin1Char('\r') && i + 1 < texte.size() && texte[i + 1] == QLatin1Char('\n'))
            ++i;
        debut = i + 1;
    }
    // For "a\n", debut ends at 2, the size of the text, so no further line is added. An empty text
    // gives an empty list, hence a table without rows.
    if (debut < texte.size())
        lignes << texte.mid(debut);
    return lignes;
}

// A field of a colour line that is a colour code: one to six hexadecimal digits.
bool EstCodeCouleur(const QString& champ) {
    if (champ.isEmpty() || champ.size() > 6)
        return false;
    // The ranges are spelled out because QChar::isDigit also accepts digits of other scripts.
    return std::all_of(champ.begin(), champ.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
    });
}

// A small square of the colour, with a dark border so that white shows on white.
QIcon Echantillon(Couleur couleur, int cote) {
    QPixmap carre(cote, cote);
    carre.fill(QColor(VersQRgb(couleur)));
    QPainter peintre(&carre);
    peintre.setPen(Qt::darkGray);
    // With a one-pixel pen, drawRect covers one pixel more than the size given, so cote - 1 keeps
    // the right and bottom edges inside the pixmap.
    peintre.drawRect(0, 0, cote - 1, cote - 1);
    return QIcon(carre);
}
} // namespace

TForm6::TForm6(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TForm6"));
    setWindowTitle(QStringLiteral("Fichier motifs et couleurs (en base 16, sur 3 octets)"));
    const QFont fixe = QFontDatabase::systemFont(QFontDatabase::FixedFont);

    tableau_ = Nomme(new QTableWidget(this), "StringGrid1");
    tableau_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableau_->setFont(fixe);
    tableau_->setAccessibleName(QStringLiteral("Motifs et couleurs en tableau"));
    tableau_->setToolTip(QStringLiteral(
        "Une ligne du fichier par rangée : les motifs (fonte, lettre, taille, nombre, décalages), "
        "puis les couleurs 1, 2 et 3 (bleu, vert, rouge en base 16), chacune avec son "
        "échantillon"));
    // The table's corner button selects all its cells, ready to copy.
    for (QAbstractButton* coin : tableau_->findChildren<QAbstractButton*>()) {
        // QTableWidget offers no accessor for this button, so it is found by its type among the
        // table's children.
        coin->setToolTip(QStringLiteral("Sélectionner tout le tableau, pour le copier"));
        coin->setAccessibleName(QStringLiteral("Tout sélectionner"));
    }
    tableau_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    tableau_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    zoneTexte_ = Nomme(new QPlainTextEdit(this), "RichEdit1");
    zoneTexte_->setLineWrapMode(QPlainTextEdit::NoWrap);
    zoneTexte_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    zoneTexte_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    zoneTexte_->setAccessibleName(QStringLiteral("Texte du fichier motifs et couleurs"));
    zoneTexte_->setToolTip(QStringLiteral(
        "Le texte du fichier, champs séparés par des tabulations ; le modifier ne change pas la "
        "mémoire des motifs et couleurs"));
    // The columns of the text line up on tab stops of a fixed-width font (RemplirTableau sets
    // their distance from the longest field).
    zoneTexte_->setFont(fixe);
    // Typing and AfficherTexte both reach the table through this signal. The slot uses tableau_,
    // which therefore has to be created before the connection.
    connect(zoneTexte_, &QPlainTextEdit::textChanged, this, &TForm6::RemplirTableau);

    auto* partage = new QSplitter(Qt::Vertical, this);
    partage->addWidget(tableau_);
    partage->addWidget(zoneTexte_);
    partage->setStretchFactor(0, 3);
    partage->setStretchFactor(1, 1);
    partage->setChildrenCollapsible(false);

    auto* boutonFermer = Bouton(QStringLiteral("Fermer la fenêtre"), "Button1", this);
    boutonFermer->setToolTip(
        QStringLiteral("Fermer cette fenêtre ; le texte reste jusqu'au prochain "
                       "fichier lu"));
    // Closing only hides the dialog, since no delete-on-close attribute is set here, so the text
    // is still there when it is shown again.
    connect(boutonFermer, &QPushButton::clicked, this, &QDialog::close);

    // The action sits in no menu; adding it to the dialog is what makes its shortcut work.
    auto* aide = new QAction(QStringLiteral("Aide"), this);
    aide->setShortcut(QKeySequence::HelpContents);
    addAction(aide);
    connect(aide, &QAction::triggered, this, &TForm6::aideDemandee);

    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(partage, 1);
    disposition->addWidget(boutonFermer, 0, Qt::AlignRight);
    // The pane starts empty and has signalled no change yet, so this direct call puts the first
    // headers in place.
    RemplirTableau();
    resize(680, 520);
}

void TForm6::AfficherTexte(const QString& texte) {
    zoneTexte_->setPlainText(texte);
}

// QPlainTextEdit keeps the text as blocks and joins them with LF, so a CR LF given to
// AfficherTexte comes back as a single LF.
QString TForm6::Texte() const {
    return zoneTexte_->toPlainText();
}

// Patterns come before the first empty line, colour sets after it; that line shows as a row
// naming the colour section.
void TForm6::RemplirTableau() {
    static const QStringList titres{
        QStringLiteral("Fonte\nCouleur 1"),     QStringLiteral("Lettre\nCouleur 2"),
        QStringLiteral("Taille\nCouleur 3"),    QStringLiteral("Motifs"),
        QStringLiteral("Décalage\nhorizontal"), QStringLiteral("Décalage\nvertical")};
    const QStringList lignes = LignesDuTexte(Texte());
    QList<QStringList> champs;
    qsizetype colonnes = titres.size();
    qsizetype plusLong = 10;
    for (const QString& ligne : lignes) {
        // Splitting an empty line still gives one empty field, so champs gets one entry per line
        // and champs[r] always matches lignes[r].
        champs << ligne.split(QLatin1Char('\t'));
        colonnes = std::max(colonnes, champs.constLast().size());
        for (const QString& champ : champs.constLast())
            plusLong = std::max(plusLong, champ.size());
    }
    // Tab stops past the longest field: the text's columns line up too (up to a long limit).
    const qreal espace = QFontMetricsF(zoneTexte_->font()).horizontalAdvance(QLatin1Char(' '));
    // A longest field of 4 characters keeps the minimum of 10 and puts the stops 12 spaces apart;
    // one of 80 is capped at 60 and gives 62.
    zoneTexte_->setTabStopDistance(espace *
                                   static_cast<qreal>(std::min<qsizetype>(plusLong, 60) + 2));
    // clear() deletes the items and headers but not the spans. Without clearSpans, the old section
    // row would stay merged after an edit moves the empty line.
    tableau_->clear();
    tableau_->clearSpans();
    tableau_->setRowCount(static_cast<int>(lignes.size()));
    tableau_->setColumnCount(static_cast<int>(colonnes));
    QStringList entetes = titres;
    // A line of 8 fields makes colonnes 8, and the loop adds "Champ 7" and "Champ 8" after the six
    // fixed titles.
    for (qsizetype c = titres.size(); c < colonnes; ++c)
        entetes << QStringLiteral("Champ %1").arg(c + 1);
    tableau_->setHorizontalHeaderLabels(entetes);

    const int cote = tableau_->fontMetrics().height() - 2;
    tableau_->setIconSize(QSize(cote, cote));
    bool couleurs = false;
    for (int r = 0; r < tableau_->rowCount(); ++r) {
        const QStringList& ligne = champs[r];
        // Only the first empty line becomes the section row. Later ones find couleurs already true
        // and show as a row with one empty cell.
        if (!couleurs && lignes[r].isEmpty()) {
            couleurs = true;
            auto* separation = new QTableWidgetItem(
                QStringLiteral("Couleurs 1, 2 et 3 : bleu, vert, rouge en base 16"));
            QFont italique = tableau_->font();
            italique.setItalic(true);
            separation->setFont(italique);
            tableau_->setItem(r, 0, separation);
            tableau_->setSpan(r, 0, 1, static_cast<int>(colonnes));
            continue;
        }
        for (int c = 0; c < ligne.size(); ++c) {
            auto* item = new QTableWidgetItem(ligne[c]);
            // The section test matters: a pattern's size such as "20" is also valid hexadecimal
            // and would otherwise get a swatch.
            if (couleurs && EstCodeCouleur(ligne[c])) {
                const Couleur couleur = LireCodeHexa(ligne[c]);
                item->setIcon(Echantillon(couleur, cote));
                // Blue is in the high byte and red in the low one: the value 0xFF8000 reads as
                // blue 255, green 128, red 0.
                item->setToolTip(QStringLiteral("Bleu %1, vert %2, rouge %3")
                                     .arg((couleur >> 16) & 0xFF)
                                     .arg((couleur >> 8) & 0xFF)
                                     .arg(couleur & 0xFF));
            }
            // The table takes ownership of the item, and the next clear() deletes it.
            tableau_->setItem(r, c, item);
        }
    }
}
