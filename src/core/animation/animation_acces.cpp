// The moves of the animation asked by the switch and gaze machines, the hit test and the
// counts of the session.
#include "core/animation/animation.h"

#include <algorithm>

namespace {
// Whether a and b are at least Animation::ecartRegard pixels apart.
bool SontEloignes(QPoint a, QPoint b) {
    const QPoint d = a - b;
    return qint64{d.x()} * d.x() + qint64{d.y()} * d.y() >=
           qint64{Animation::ecartRegard} * Animation::ecartRegard;
}
} // namespace

void Animation::RemettreCompteursAZero() {
    compteurs_ = CompteursSeance{};
    regard_ = SuiviRegard{};
}

void Animation::NoterDeplacement(Entree entree) {
    switch (entree) {
    case Entree::Clavier:
        ++compteurs_.deplacementsClavier;
        break;
    case Entree::Souris:
        ++compteurs_.deplacementsSouris;
        break;
    case Entree::Contacteur:
        ++compteurs_.deplacementsContacteur;
        break;
    case Entree::Regard:
        ++compteurs_.deplacementsRegard;
        break;
    }
    if (compteurs_.instantPremierDeplacement < 0)
        compteurs_.instantPremierDeplacement = horloge_->Millisecondes();
}

int Animation::ImageSous(QPoint p) const {
    int n = 0;
    for (size_t k = 1; k <= 3; ++k)
        if (table_[k].rectCible.Contient(p.x(), p.y()))
            n = static_cast<int>(k);
    return n;
}

QPoint Animation::BornerCoin(int s, qint64 x, qint64 y) const {
    // A picture larger than the surface keeps its top-left corner at 0 on that axis.
    const TSprite& t = table_[static_cast<size_t>(s)];
    return {static_cast<int>(
                std::clamp<qint64>(x, 0, std::max<qint64>(0, largeurSurface_ - qint64{t.largeur}))),
            static_cast<int>(std::clamp<qint64>(
                y, 0, std::max<qint64>(0, hauteurSurface_ - qint64{t.hauteur})))};
}

void Animation::Selectionner(int s, QPoint prise, Entree entree) {
    spriteSelectionne = s;
    ++compteurs_.selections;
    TSprite& t = Slot(s);
    t.priseX = Borne32(qint64{prise.x()} - t.rectCible.left);
    t.priseY = Borne32(qint64{prise.y()} - t.rectCible.top);
    if (entree == Entree::Regard)
        CommencerRegard(s);
    Redessiner(s);
}

void Animation::AppliquerAction(const ActionAcces& action, Entree entree,
                                std::optional<QPoint> prise) {
    const int s = action.image;
    if (s < 1 || s > 3)
        return;
    switch (action.genre) {
    case ActionAcces::Genre::selectionner:
        Selectionner(s, prise.value_or(LireCoin(s)), entree);
        break;
    case ActionAcces::Genre::deplacer: {
        TSprite& t = Slot(s);
        const QPoint coin = BornerCoin(s, qint64{t.rectCible.left} + action.delta.x(),
                                       qint64{t.rectCible.top} + action.delta.y());
        if (coin == LireCoin(s))
            return;
        t.rectCible = RectangleEn(coin.x(), coin.y(), t.largeur, t.hauteur);
        // A gaze move is counted by its rest (EvaluerRegard), not by the action.
        if (entree == Entree::Regard)
            EvaluerRegard();
        else
            NoterDeplacement(entree);
        Redessiner(s);
        break;
    }
    case ActionAcces::Genre::agrandir:
    case ActionAcces::Genre::reduire: {
        spriteSelectionne = s;
        TSprite& t = Slot(s);
        const qint64 largeurAvant = t.largeur, hauteurAvant = t.hauteur;
        Redimensionner(s, action.genre == ActionAcces::Genre::agrandir ? facteurAgrandir
                                                                       : facteurReduire);
        // By gaze the held point keeps its place within the picture, so that the pointer coming
        // back from a target "+" or "−" finds the picture under it.
        if (entree == Entree::Regard && largeurAvant > 0 && hauteurAvant > 0) {
            t.priseX = Borne32(qint64{t.priseX} * t.largeur / largeurAvant);
            t.priseY = Borne32(qint64{t.priseY} * t.hauteur / hauteurAvant);
        }
        break;
    }
    case ActionAcces::Genre::deposer:
        if (regard_.image == s)
            EvaluerRegard();
        regard_.image = 0;
        spriteSelectionne = 0;
        Redessiner(s);
        break;
    }
}

QPoint Animation::SelectionnerSuivante() {
    // Held by its centre, so that the arrows move it on from its place.
    const int s = spriteSelectionne % 3 + 1;
    const Rectangle32& r = Slot(s).rectCible;
    const QPoint p = PointeurLimite(
        QPoint(Borne32((qint64{r.left} + r.right) / 2), Borne32((qint64{r.top} + r.bottom) / 2)), 0,
        0);
    Selectionner(s, p, Entree::Clavier);
    return p;
}

void Animation::CommencerRegard(int s) {
    regard_.image = s;
    regard_.compte = regard_.repos = LireCoin(s);
    regard_.depuis = horloge_->Millisecondes();
}

void Animation::EvaluerRegard() {
    const int s = regard_.image;
    if (s == 0 || s != spriteSelectionne)
        return;
    const qint64 t = horloge_->Millisecondes();
    const QPoint coin = LireCoin(s);
    if (SontEloignes(coin, regard_.repos)) {
        // Still moving: the rest starts again from here.
        regard_.repos = coin;
        regard_.depuis = t;
    }
    if (SontEloignes(regard_.repos, regard_.compte) && t - regard_.depuis >= arretRegardMs) {
        regard_.compte = coin;
        NoterDeplacement(Entree::Regard);
    }
}

std::optional<qint64> Animation::prochainComptageRegard() const {
    if (regard_.image == 0 || regard_.image != spriteSelectionne ||
        !SontEloignes(regard_.repos, regard_.compte))
        return std::nullopt;
    return regard_.depuis + arretRegardMs;
}
