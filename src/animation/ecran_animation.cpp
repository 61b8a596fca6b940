#include "animation/ecran_animation.h"

#include "core/acces/marque_acces.h"
#include "core/commun/chemins.h"
#include "core/fichiers/lecture_image.h"
#include "core/journal/journal_seances.h"
#include "ressources_vistrelle.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QtMath>

#include <algorithm>

namespace {
QCursor CreerCurseurInvisible() {
    ChargerRessourcesVistrelle();
    const QPixmap image(QStringLiteral(":/vistrelle/invisible.png"));
    if (image.isNull())
        return QCursor(Qt::BlankCursor);
    return QCursor(image, 0, 0);
}
} // namespace

TFEcran::TFEcran(TableSprites& sprites, const Chemins& chemins, ChargeurImages& chargeur,
                 PointeurSysteme* pointeur, JournalSeances* journal, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint)
    , sprites_(sprites)
    , chemins_(chemins)
    , chargeur_(chargeur)
    , pointeurQt_(pointeur == nullptr ? std::make_unique<PointeurQt>() : nullptr)
    , pointeur_(pointeur == nullptr ? *pointeurQt_ : *pointeur)
    , animation_(sprites)
    , journal_(journal)
    , enregistrement_(new QTimer(this))
    , curseurInvisible_(CreerCurseurInvisible())
    , minuterieAcces_(new QTimer(this))
    , attenteRelache_(new QTimer(this)) {
    if (journal_ != nullptr)
        animation_.UtiliserHorloge(journal_->horloge());
    enregistrement_->setInterval(intervalleEnregistrementMs);
    enregistrement_->setObjectName(QStringLiteral("MinuterieJournal"));
    connect(enregistrement_, &QTimer::timeout, this, &TFEcran::EnregistrerSeanceEnCours);
    minuterieAcces_->setSingleShot(true);
    minuterieAcces_->setObjectName(QStringLiteral("MinuterieAcces"));
    connect(minuterieAcces_, &QTimer::timeout, this, &TFEcran::TicAcces);
    // Long enough for the press of a repeat pair to arrive, short enough to act in one frame.
    attenteRelache_->setSingleShot(true);
    attenteRelache_->setInterval(15);
    connect(attenteRelache_, &QTimer::timeout, this, &TFEcran::AppliquerRelacheDifferee);
    setObjectName(QStringLiteral("TFEcran"));
    setWindowTitle(QStringLiteral("Animation"));
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent covers every pixel it is asked for: Qt need not fill the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(animation_.largeurSurface(), animation_.hauteurSurface());
    flagsCadre_ = windowFlags();
}

TFEcran::~TFEcran() = default;

QRect TFEcran::GeometrieEcran() const {
    const QScreen* ecranQt = screen();
    if (ecranQt == nullptr)
        ecranQt = QGuiApplication::primaryScreen();
    return ecranQt != nullptr ? ecranQt->geometry() : QRect(QPoint(0, 0), size());
}

QSize ConvertirTailleEnPixelsAppareil(QSize logique, qreal ratio) {
    return {std::max(1, qRound(logique.width() * ratio)),
            std::max(1, qRound(logique.height() * ratio))};
}

QPoint ConvertirPointEnPixelsAppareil(QPointF logique, qreal ratio) {
    return {qFloor(logique.x() * ratio), qFloor(logique.y() * ratio)};
}

QPointF ConvertirPointEnLogique(QPoint appareil, qreal ratio) {
    return {appareil.x() / ratio, appareil.y() / ratio};
}

void PeindreEnPixelsAppareil(QPainter& peintre, const QImage& image, qreal ratio) {
    // The painter of a scaled window multiplies by `ratio`: dividing first leaves each pixel of
    // the image on one device pixel, drawn without smoothing.
    peintre.scale(1.0 / ratio, 1.0 / ratio);
    peintre.setRenderHint(QPainter::SmoothPixmapTransform, false);
    peintre.drawImage(0, 0, image);
}

QRegion ConvertirZoneEnLogique(const QRegion& appareil, qreal ratio) {
    QRegion logique;
    for (const QRect& r : appareil) {
        const QRectF f(r.x() / ratio, r.y() / ratio, r.width() / ratio, r.height() / ratio);
        logique += f.toAlignedRect();
    }
    return logique;
}

void PeindreZoneEnPixelsAppareil(QPainter& peintre, const QImage& image, qreal ratio,
                                 const QRegion& logique) {
    peintre.scale(1.0 / ratio, 1.0 / ratio);
    peintre.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // Only the rectangles asked are copied, each as one block of the image.
    QRegion reste;
    for (const QRect& r : logique) {
        const QRect appareil =
            QRectF(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio)
                .toAlignedRect();
        const QRect copie = appareil.intersected(image.rect());
        if (!copie.isEmpty())
            peintre.drawImage(copie.topLeft(), image, copie);
        reste += QRegion(appareil).subtracted(QRegion(image.rect()));
    }
    // The window is painted opaque: a part the image does not cover is filled in white.
    for (const QRect& r : reste)
        peintre.fillRect(r, Qt::white);
}

// The surface covers its screen from the screen's top-left corner: the pointer's position on
// the desktop less that corner is its position on the surface, on any screen of the desktop.
QPoint TFEcran::LirePositionPointeur() const {
    const QPoint surEcran = pointeur_.Position() - GeometrieEcran().topLeft();
    return ConvertirPointEnPixelsAppareil(QPointF(surEcran), devicePixelRatioF());
}

void TFEcran::PlacerPointeur(QPoint appareil) {
    const QPointF surEcran = ConvertirPointEnLogique(appareil, devicePixelRatioF());
    pointeur_.Placer(surEcran.toPoint() + GeometrieEcran().topLeft());
}

void TFEcran::UtiliserEcran(QScreen* ecran) {
    if (ecran == nullptr || ecran == screen())
        return;
    // A window shown on another screen is hidden first: the window system places it anew.
    if (isVisible())
        hide();
    setScreen(ecran);
}

void TFEcran::PreparerAnimation() {
    // The background needs no more pixels than the surface it will be stretched over: the whole
    // screen once shown (or the window, if it is larger). A large photo is decoded reduced.
    const qreal ratio = devicePixelRatioF();
    const QSize surface =
        ConvertirTailleEnPixelsAppareil(GeometrieEcran().size().expandedTo(size()), ratio);
    chargeur_.ChargerImage(chemins_.Resoudre(sprites_[0].fichier), false, surface);
    const QImage fond = chargeur_.bitmapTravail();
    std::array<QImage, 3> mobiles;
    for (int s = 1; s <= 3; ++s) {
        chargeur_.ChargerImage(chemins_.Resoudre(sprites_[static_cast<size_t>(s)].fichier), true);
        mobiles[static_cast<size_t>(s - 1)] = chargeur_.bitmapTravail();
    }
    animation_.PreparerAnimation(fond, mobiles);
    AfficherFrame();
}

void TFEcran::Demarrer(int modeDeplacement, const QString& eleve, const ReglagesAcces& acces) {
    if (journal_ != nullptr && journal_->seanceOuverte())
        TerminerSeance(journal_->eleveSeanceOuverte() == eleve ? FinSeance::relance
                                                               : FinSeance::autreEleve);
    animation_.modeDeplacement = modeDeplacement;
    PreparerAnimation();
    if (disposer_) {
        // Laid out over the screen as it will be shown, not the window as it is now.
        const QSize surface =
            ConvertirTailleEnPixelsAppareil(GeometrieEcran().size(), devicePixelRatioF());
        animation_.DisposerAuCentre(surface.width(), surface.height());
        disposer_ = false;
    }
    CommencerAcces(acces);
    // The session starts when the screen is shown: the loading of the pictures is not part of
    // the pupil's time.
    animation_.RemettreCompteursAZero();
    enRetrait_ = false;
    if (journal_ != nullptr) {
        std::array<QString, 3> images;
        for (size_t s = 1; s <= 3; ++s)
            images[s - 1] = sprites_[s].fichier;
        journal_->CommencerSeance(eleve, sprites_[0].fichier, images, modeDeplacement, acces);
        if (journal_->seanceOuverte())
            enregistrement_->start();
    }
    // Full screen, and over the screen's whole geometry too: without a window manager the
    // full-screen state is only a wish that nobody grants, and the window would keep its size.
    AppliquerVerrouillage();
    setGeometry(GeometrieEcran());
    showFullScreen();
    raise();
    activateWindow();
    if (verrouille_)
        grabKeyboard();
}

void TFEcran::EnregistrerSeanceEnCours() {
    if (journal_ != nullptr)
        journal_->EnregistrerSeance(animation_.compteurs(), animation_.modeDeplacement);
}

void TFEcran::TerminerSeance(const QString& fin) {
    enregistrement_->stop();
    if (journal_ != nullptr)
        journal_->TerminerSeance(animation_.compteurs(), animation_.modeDeplacement, fin);
}

void TFEcran::closeEvent(QCloseEvent* event) {
    // Alt+F4 and the window system's close do nothing while the screen is locked.
    if (verrouille_) {
        event->ignore();
        return;
    }
    minuterieAcces_->stop();
    TerminerSeance(FinSeance::ecranFerme);
    QWidget::closeEvent(event);
}

void TFEcran::AfficherFrame() {
    const QRegion modifiee = animation_.PrendreZoneModifiee();
    // The gaze's targets and ring and the lock's countdown are painted on the whole frame.
    if (acces_.mode != ModeAcces::clavierSouris || verrouille_) {
        update();
        return;
    }
    // Otherwise only what changed is painted again, with the highlight as last painted and as
    // it is now: its bands take their order from the pixels around it.
    QRegion zone = modifiee;
    zone += cadrePeint_;
    zone += LireZoneCadre();
    update(ConvertirZoneEnLogique(zone, devicePixelRatioF()));
}

QRect TFEcran::LireZoneCadre() const {
    const int s = animation_.modeDeplacement == 0 ? animation_.spriteSelectionne : 0;
    if (s < 1 || s > 3)
        return {};
    const Rectangle32& r = sprites_[static_cast<size_t>(s)].rectCible;
    const qint64 marge = 2 * largeurBandeCadre + 1;
    const qint64 gauche = std::max<qint64>(qint64{r.left} - marge, 0);
    const qint64 haut = std::max<qint64>(qint64{r.top} - marge, 0);
    const qint64 droite = std::min<qint64>(qint64{r.right} + marge, animation_.largeurSurface());
    const qint64 bas = std::min<qint64>(qint64{r.bottom} + marge, animation_.hauteurSurface());
    if (gauche >= droite || haut >= bas)
        return {};
    return QRect(static_cast<int>(gauche), static_cast<int>(haut),
                 static_cast<int>(droite - gauche), static_cast<int>(bas - haut));
}

void TFEcran::AppliquerCurseur(Animation::Curseur curseur) {
    if (curseur == Animation::Curseur::Inchange)
        return;
    curseurInvisibleActif_ = curseur == Animation::Curseur::Invisible;
    setCursor(curseurInvisibleActif_ ? curseurInvisible_ : QCursor(Qt::ArrowCursor));
}

void TFEcran::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The surface is the drawing area as shown: maximised, the background fills the screen.
    const QSize surface = ConvertirTailleEnPixelsAppareil(size(), devicePixelRatioF());
    animation_.ChangerSurface(surface.width(), surface.height());
    update();
}

void TFEcran::paintEvent(QPaintEvent* event) {
    QPainter peintre(this);
    PeindreZoneEnPixelsAppareil(peintre, animation_.composition(), devicePixelRatioF(),
                                event->region());
    DessinerAcces(peintre);
    cadrePeint_ = LireZoneCadre();
}
