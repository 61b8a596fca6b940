#include "picture/a_propos_images.h"

#include "ressources_vistrelle.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("TAboutBox"));
    setWindowTitle(QStringLiteral("A propos"));
    setFixedSize(298, 213);

    auto* panneau = new QFrame(this);
    panneau->setObjectName(QStringLiteral("Panel1"));
    panneau->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    // A missing icon leaves the place empty.
    ChargerRessourcesVistrelle();
    auto* icone = new QLabel(panneau);
    icone->setObjectName(QStringLiteral("ProgramIcon"));
    icone->setFixedSize(32, 32);
    icone->setAlignment(Qt::AlignCenter);
    const QPixmap image(QStringLiteral(":/vistrelle/icone.png"));
    if (!image.isNull())
        icone->setPixmap(image.scaled(32, 32, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    auto* produit = new QLabel(QStringLiteral("Réalisation d'images d'vistrelle"), panneau);
    produit->setObjectName(QStringLiteral("ProductName"));
    produit->setWordWrap(true);
    QFont gras = produit->font();
    gras.setBold(true);
    produit->setFont(gras);

    auto* version = new QLabel(QStringLiteral("Version 3.4.0"), panneau);
    version->setObjectName(QStringLiteral("Version"));

    auto* mention = new QLabel(
        QStringLiteral("Un programme de création d'images pour le travail de la vue."), panneau);
    mention->setObjectName(QStringLiteral("Copyright"));
    mention->setWordWrap(true);

    auto* contenu = new QVBoxLayout(panneau);
    contenu->addWidget(icone, 0, Qt::AlignHCenter);
    contenu->addWidget(produit);
    contenu->addWidget(version);
    contenu->addWidget(mention);
    contenu->addStretch();

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(panneau, 1);
    disposition->addWidget(ok, 0, Qt::AlignHCenter);
}
