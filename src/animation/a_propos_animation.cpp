#include "animation/a_propos_animation.h"

#include "ressources_vistrelle.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TAboutBox2::TAboutBox2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    ChargerRessourcesVistrelle();
    setObjectName(QStringLiteral("TAboutBox2"));
    setWindowTitle(QStringLiteral("A propos"));
    setFixedSize(298, 213);

    auto* disposition = new QVBoxLayout(this);
    auto* panneau = new QFrame(this);
    panneau->setObjectName(QStringLiteral("Panel1"));
    panneau->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* contenu = new QVBoxLayout(panneau);

    auto* icone = new QLabel(panneau);
    icone->setObjectName(QStringLiteral("ProgramIcon"));
    icone->setPixmap(QPixmap(QStringLiteral(":/vistrelle/icone.png"))
                         .scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    icone->setFixedSize(64, 64);
    contenu->addWidget(icone, 0, Qt::AlignHCenter);

    auto* produit = new QLabel(
        QStringLiteral("Réalisation d'images d'Vistrelle, animation à la souris, ou au clavier."),
        panneau);
    produit->setObjectName(QStringLiteral("ProductName"));
    produit->setWordWrap(true);
    QFont gras = produit->font();
    gras.setBold(true);
    produit->setFont(gras);
    contenu->addWidget(produit);

    auto* version = new QLabel(QStringLiteral("Version 1.7.5"), panneau);
    version->setObjectName(QStringLiteral("Version"));
    contenu->addWidget(version);
    auto* credit =
        new QLabel(QStringLiteral("Un programme d'exercices pour le travail de la vue."), panneau);
    credit->setObjectName(QStringLiteral("Copyright"));
    credit->setWordWrap(true);
    contenu->addWidget(credit);
    disposition->addWidget(panneau, 1);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    disposition->addWidget(ok, 0, Qt::AlignHCenter);
}

void TAboutBox2::showEvent(QShowEvent* event) {
    // Centred on the screen.
    if (const QScreen* ecran = screen())
        move(ecran->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}
