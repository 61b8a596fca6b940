/*
 * Builds an about box once, in the constructor, from a configuration that is read there and not
 * kept; only the centring choice is stored, for showEvent to use later. The icon and the three
 * text lines are stacked in a sunken panel, and the OK button sits below that panel.
 */
#include "controls/boite_a_propos.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

BoiteAPropos::BoiteAPropos(const ConfigurationAPropos& configuration, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
    , centreeSurEcran_(configuration.centreeSurEcran) {
    setObjectName(configuration.nomObjet);
    setWindowTitle(configuration.titre);
    setFixedSize(configuration.taille);

    auto* panneau = new QFrame(this);
    panneau->setObjectName(QStringLiteral("Panel1"));
    panneau->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    const int cote = configuration.coteIcone;
    auto* icone = new QLabel(panneau);
    icone->setObjectName(QStringLiteral("ProgramIcon"));
    icone->setFixedSize(cote, cote);
    icone->setAlignment(Qt::AlignCenter);
    const QPixmap image(configuration.cheminIcone);
    // A picture that could not be loaded is skipped, and the label keeps its fixed square, so the
    // lines below do not shift.
    if (!image.isNull())
        icone->setPixmap(image.scaled(cote, cote, Qt::KeepAspectRatio, Qt::SmoothTransformation));

    auto* produit = new QLabel(configuration.produit, panneau);
    produit->setObjectName(QStringLiteral("ProductName"));
    produit->setWordWrap(true);
    QFont gras = produit->font();
    gras.setBold(true);
    produit->setFont(gras);

    auto* version = new QLabel(configuration.version, panneau);
    version->setObjectName(QStringLiteral("Version"));

    auto* mention = new QLabel(configuration.mention, panneau);
    mention->setObjectName(QStringLiteral("Copyright"));
    mention->setWordWrap(true);

    auto* contenu = new QVBoxLayout(panneau);
    contenu->addWidget(icone, 0, Qt::AlignHCenter);
    contenu->addWidget(produit);
    contenu->addWidget(version);
    contenu->addWidget(mention);
    if (configuration.lignesEnHaut)
        contenu->addStretch();

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OKButton"));
    ok->setAccessibleName(QStringLiteral("OK, fermer « À propos »"));
    ok->setToolTip(QStringLiteral("Ferme cette fenêtre (Entrée ou Échap)"));
    // Enter needs the default button; Escape needs nothing here, since QDialog closes on it by
    // itself.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(panneau, 1);
    disposition->addWidget(ok, 0, Qt::AlignHCenter);
}

// Runs at each showing, so a box that was moved comes back to the centre. Subtracting the box's
// own centre gives its top left corner: on a free area of 1920 × 1040 at (0, 0), a 300 × 200 box
// goes to (959, 519) - (149, 99) = (810, 420).
void BoiteAPropos::showEvent(QShowEvent* event) {
    if (centreeSurEcran_) {
        if (const QScreen* ecran = screen())
            move(ecran->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}
