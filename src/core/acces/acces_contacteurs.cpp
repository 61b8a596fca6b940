/*
 * Runs the switch access modes: presses, releases and ticks go in with their instants, and actions
 * on one of three pictures come out. Appui records a press; depending on the mode and the hold
 * time it counts at once, at a later Tic, or at its release in Relache. A press that counts either
 * moves the highlight (Avancer) or carries out the highlighted stop (Agir). Both work on the
 * shared stop and picture number, and the deadlines they leave are what prochainTic reports, so
 * its answer may change after any call.
 */
#include "core/acces/acces_contacteurs.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

ReglagesAcces ReglagesAcces::Bornees() const {
    ReglagesAcces r = *this;
    // Compared as a number because an enum variable can hold a value that names no mode; such a
    // value falls back to keyboard and mouse.
    const int m = static_cast<int>(mode);
    if (m < static_cast<int>(ModeAcces::clavierSouris) || m > static_cast<int>(ModeAcces::regard))
        r.mode = ModeAcces::clavierSouris;
    // The distances in 64 bits: a step read near the ends of the int range must not overflow.
    const auto distance = [this](int p) {
        return std::abs(std::int64_t{p} - pas);
    };
    int proche = pasPermis[0];
    // The strict comparison keeps the earlier, smaller step on a tie: 35 is 15 away from both 20
    // and 50 and gives 20, while 12 gives 5.
    for (const int p : pasPermis)
        if (distance(p) < distance(proche))
            proche = p;
    r.pas = proche;
    r.intervalleMs = std::clamp(intervalleMs, intervalleMin, intervalleMax);
    r.antirebondMs = std::clamp(antirebondMs, attenteMin, attenteMax);
    r.maintienMs = std::clamp(maintienMs, attenteMin, attenteMax);
    r.fixationMs = std::clamp(fixationMs, fixationMin, fixationMax);
    r.rayonPx = std::clamp(rayonPx, rayonMin, rayonMax);
    return r;
}

QString NomModeAcces(ModeAcces mode) {
    switch (mode) {
    case ModeAcces::clavierSouris:
        return QStringLiteral("Clavier et souris");
    case ModeAcces::unContacteur:
        return QStringLiteral("Un contacteur");
    case ModeAcces::deuxContacteurs:
        return QStringLiteral("Deux contacteurs");
    case ModeAcces::defilementAutomatique:
        return QStringLiteral("Défilement automatique");
    case ModeAcces::regard:
        return QStringLiteral("Regard (pointage maintenu)");
    }
    return {};
}

QString TexteAction(const ActionAcces& a) {
    switch (a.genre) {
    case ActionAcces::Genre::selectionner:
        return QStringLiteral("sélectionner %1").arg(a.image);
    case ActionAcces::Genre::deplacer:
        return QStringLiteral("déplacer %1 de (%2, %3)")
            .arg(a.image)
            .arg(a.delta.x())
            .arg(a.delta.y());
    case ActionAcces::Genre::agrandir:
        return QStringLiteral("agrandir %1").arg(a.image);
    case ActionAcces::Genre::reduire:
        return QStringLiteral("réduire %1").arg(a.image);
    case ActionAcces::Genre::deposer:
        return QStringLiteral("déposer %1").arg(a.image);
    }
    return {};
}

namespace {
Etape EtapeImage(int image) {
    return image == 2 ? Etape::image2 : image == 3 ? Etape::image3 : Etape::image1;
}
} // namespace

AccesContacteurs::AccesContacteurs(const ReglagesAcces& reglages)
    : reglages_(reglages.Bornees()) {
    // Deadlines count from instant 0 here. On a clock already past one interval, the first Tic in
    // automatic scanning would step at once unless Commencer is called with the current time.
    Commencer(0, 0);
}

void AccesContacteurs::Commencer(qint64 t, int imageSelectionnee) {
    if (imageSelectionnee >= 1 && imageSelectionnee <= 3) {
        image_ = imageSelectionnee;
        etape_ = Etape::droite;
    } else {
        image_ = 1;
        etape_ = Etape::image1;
    }
    // Forgets a press still down, so its later release does nothing, and the next press cannot be
    // taken for a bounce.
    enfonce_ = false;
    accepte_ = false;
    ignore_ = false;
    finDernierAppui_.reset();
    prochainPas_ = t + reglages_.intervalleMs;
}

void AccesContacteurs::Avancer() {
    switch (etape_) {
    case Etape::image1:
    case Etape::image2:
    case Etape::image3:
        // Goes round 1, 2, 3, 1; the stop is derived from the number so that the two always agree.
        image_ = image_ % 3 + 1;
        etape_ = EtapeImage(image_);
        return;
    case Etape::droite:
        etape_ = Etape::bas;
        return;
    case Etape::bas:
        etape_ = Etape::gauche;
        return;
    case Etape::gauche:
        etape_ = Etape::haut;
        return;
    case Etape::haut:
        etape_ = Etape::agrandir;
        return;
    case Etape::agrandir:
        etape_ = Etape::reduire;
        return;
    case Etape::reduire:
        etape_ = Etape::imageSuivante;
        return;
    case Etape::imageSuivante:
        // Stepping past this stop stays with the same picture; only acting on it changes picture.
        etape_ = Etape::droite;
        return;
    }
}

std::vector<ActionAcces> AccesContacteurs::Agir(qint64 t) {
    // Scanning starts again from the stop just used: a pupil who acts again within the
    // interval repeats the same move.
    prochainPas_ = t + reglages_.intervalleMs;
    const int pas = reglages_.pas;
    const auto deplacer = [this](int dx, int dy) {
        return std::vector<ActionAcces>{{ActionAcces::Genre::deplacer, image_, QPoint(dx, dy)}};
    };
    switch (etape_) {
    case Etape::image1:
    case Etape::image2:
    case Etape::image3:
        // The choice leads straight to the moves of the chosen picture; the move and size stops
        // below leave the highlight in place.
        etape_ = Etape::droite;
        return {{ActionAcces::Genre::selectionner, image_, {}}};
    case Etape::droite:
        return deplacer(pas, 0);
    case Etape::bas:
        return deplacer(0, pas);
    case Etape::gauche:
        return deplacer(-pas, 0);
    case Etape::haut:
        return deplacer(0, -pas);
    case Etape::agrandir:
        return {{ActionAcces::Genre::agrandir, image_, {}}};
    case Etape::reduire:
        return {{ActionAcces::Genre::reduire, image_, {}}};
    case Etape::imageSuivante:
        // Nothing for the screen to do yet: the next picture is only highlighted, and a further
        // act selects it.
        image_ = image_ % 3 + 1;
        etape_ = EtapeImage(image_);
        return {};
    }
    return {};
}

std::vector<ActionAcces> AccesContacteurs::Accepter(qint64 t) {
    // Set first so that later ticks during the same press do not count it again.
    accepte_ = true;
    if (reglages_.mode == ModeAcces::deuxContacteurs && contact_ == Contact::avancer) {
        Avancer();
        return {};
    }
    return Agir(t);
}

std::vector<ActionAcces> AccesContacteurs::Appui(Contact contact, qint64 t) {
    // One press at a time: a second key, or the key's own repeat, is not a new press.
    if (enfonce_)
        return {};
    enfonce_ = true;
    contact_ = contact;
    debutAppui_ = t;
    accepte_ = false;
    // A bounce of the last press that counted: neither this press nor its release counts.
    ignore_ = finDernierAppui_ && t - *finDernierAppui_ < reglages_.antirebondMs;
    // The time runs from the last counted release to this press: with 300 ms and a release at
    // 1000, a press at 1299 is ignored and one at 1300 counts. The ignored press stays recorded as
    // down so that its release is absorbed too.
    if (ignore_)
        return {};
    if (reglages_.mode == ModeAcces::unContacteur) {
        // Decided at the release (a tap acts) or by the hold (it steps on).
        prochainPasLong_ = t + reglages_.maintienMs + reglages_.intervalleMs;
        return {};
    }
    // With a hold time set, Tic accepts the press once it has lasted long enough; a release that
    // comes first drops it.
    if (reglages_.maintienMs == 0)
        return Accepter(t);
    return {};
}

std::vector<ActionAcces> AccesContacteurs::Relache(Contact /*contact*/, qint64 t) {
    if (!enfonce_)
        return {};
    enfonce_ = false;
    if (ignore_)
        return {};
    std::vector<ActionAcces> actions;
    // A hold that has already stepped on has accepte_ set, so letting go does not act as well.
    // With a 500 ms hold time and a 1500 ms interval, a press at 1000 acts if released from 1500
    // on, and steps at 3000 if still down.
    if (reglages_.mode == ModeAcces::unContacteur && !accepte_ &&
        t - debutAppui_ >= reglages_.maintienMs) {
        accepte_ = true;
        actions = Agir(t);
    }
    // Presses that did not count start no debounce time. For one that did, scanning waits a full
    // interval after the release: acting at 1000 sets the next step to 2500, and a release at 2000
    // moves it to 3500.
    if (accepte_) {
        finDernierAppui_ = t;
        prochainPas_ = std::max(prochainPas_, t + reglages_.intervalleMs);
    }
    return actions;
}

std::vector<ActionAcces> AccesContacteurs::Tic(qint64 t) {
    std::vector<ActionAcces> actions;
    if (enfonce_ && !ignore_) {
        if (reglages_.mode == ModeAcces::unContacteur) {
            // Held on: one step now, then one per interval while it stays down.
            if (t >= prochainPasLong_) {
                accepte_ = true;
                Avancer();
                prochainPasLong_ += reglages_.intervalleMs;
                // The deadline advances from its old value, so small delays do not add up: due at
                // 3000 and ticked at 3010, the next is 4500. After a long gap, say a tick at 6000,
                // missed steps are dropped and the next is 7500.
                if (prochainPasLong_ <= t)
                    prochainPasLong_ = t + reglages_.intervalleMs;
            }
        } else if (!accepte_ && t - debutAppui_ >= reglages_.maintienMs) {
            actions = Accepter(t);
        }
    }
    // Automatic scanning pauses while a press is down: the pupil aims at what is lit.
    if (reglages_.mode == ModeAcces::defilementAutomatique && !enfonce_ && t >= prochainPas_) {
        // Even an ignored press pauses scanning, but it does not move the deadline, so an overdue
        // step comes at the first Tic after its release.
        Avancer();
        prochainPas_ += reglages_.intervalleMs;
        if (prochainPas_ <= t)
            prochainPas_ = t + reglages_.intervalleMs;
    }
    return actions;
}

std::optional<qint64> AccesContacteurs::prochainTic() const {
    std::optional<qint64> prochain;
    const auto garder = [&prochain](qint64 t) {
        if (!prochain || t < *prochain)
            prochain = t;
    };
    // These conditions mirror those in Tic and must change with them; otherwise a due step gets no
    // wake-up, or a tick is requested that does nothing.
    if (enfonce_ && !ignore_) {
        if (reglages_.mode == ModeAcces::unContacteur)
            garder(prochainPasLong_);
        else if (!accepte_)
            garder(debutAppui_ + reglages_.maintienMs);
    }
    if (reglages_.mode == ModeAcces::defilementAutomatique && !enfonce_)
        garder(prochainPas_);
    return prochain;
}
