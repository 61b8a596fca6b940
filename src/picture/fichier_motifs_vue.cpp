#include "picture/fichier_motifs_vue.h"

#include "controls/controles_nommes.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TForm6::TForm6(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TForm6"));
    setWindowTitle(QStringLiteral("Fichier motifs et couleurs (en base 16, sur 3 octets)"));

    richEdit1_ = Nomme(new QPlainTextEdit(this), "RichEdit1");
    richEdit1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    richEdit1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    richEdit1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    richEdit1_->setAccessibleName(QStringLiteral("Texte du fichier motifs et couleurs"));
    // The columns of a file line up on tab stops of a fixed-width font.
    QFont fixe = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    richEdit1_->setFont(fixe);
    richEdit1_->setTabStopDistance(QFontMetricsF(fixe).horizontalAdvance(QLatin1Char(' ')) * 12);

    auto* button1 = Bouton(QStringLiteral("Fermer la fenêtre"), "Button1", this);
    connect(button1, &QPushButton::clicked, this, &QDialog::close);

    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(richEdit1_, 1);
    disposition->addWidget(button1, 0, Qt::AlignRight);
    resize(620, 420);
}

void TForm6::AfficherTexte(const QString& texte) {
    richEdit1_->setPlainText(texte);
}

QString TForm6::Texte() const {
    return richEdit1_->toPlainText();
}
