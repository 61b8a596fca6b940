// The switch, gaze and adult-exit machines, on an injected clock: each case is a script of
// presses, releases and pointer positions at chosen instants; between them, the machine gets
// its ticks exactly when it asks for them, as the screen's single-shot timer gives them.
#include "core/acces/acces_contacteurs.h"
#include "core/acces/acces_regard.h"
#include "core/acces/sortie_adulte.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <climits>

namespace {
// One step of a script. `contact` may be left out: it then names the acting switch, and a 'T' step
// doesn't read it at all.
struct Evenement {
    char genre; // 'A' press, 'R' release, 'T' only time passing
    qint64 t;
    Contact contact = Contact::agir;
};

QStringList Textes(const std::vector<ActionAcces>& actions) {
    QStringList textes;
    for (const ActionAcces& a : actions)
        textes << TexteAction(a);
    return textes;
}

// The ticks the machine asks for, up to and including t. A machine that keeps asking for the
// same instant fails the test instead of hanging it.
template <class Machine> void Attendre(Machine& m, qint64 t, QStringList& actions) {
    // Each tick is given at the instant the machine asked for, not at t, and the machine is asked
    // again after it, since a tick may set the next one. With an interval of 1000 and t = 2500, a
    // scanning machine gets 1000 and 2000 and keeps 3000 for later. The bound of 10000 is far
    // above what these scripts need.
    for (int tics = 0; tics < 10000; ++tics) {
        const std::optional<qint64> prochain = m.prochainTic();
        if (!prochain || *prochain > t)
            return;
        actions << Textes(m.Tic(*prochain));
    }
    ADD_FAILURE() << "ticks without end before " << t;
}

// The debounce and the required hold default to 0, so a case that leaves them out has every press
// count at once; the fixation time keeps the default of the type.
ReglagesAcces Reglages(ModeAcces mode, int pas = 20, int intervalle = 1000, int antirebond = 0,
                       int maintien = 0) {
    ReglagesAcces r;
    r.mode = mode;
    r.pas = pas;
    r.intervalleMs = intervalle;
    r.antirebondMs = antirebond;
    r.maintienMs = maintien;
    return r;
}

// n taps of 100 ms, one every 300 ms from `debut`.
std::vector<Evenement> Tapes(int n, qint64 debut, Contact contact = Contact::agir) {
    // Tapes(2, 1000) gives presses at 1000 and 1300 and releases at 1100 and 1400. Each tap is
    // shorter than the 1000 ms interval used with it, so it never turns into a hold that steps on.
    std::vector<Evenement> e;
    for (int i = 0; i < n; ++i) {
        e.push_back({'A', debut + 300 * i, contact});
        e.push_back({'R', debut + 300 * i + 100, contact});
    }
    return e;
}

// Joins two scripts end to end without sorting them: the second must start no earlier than the
// first ends, because the test loop plays the steps in the order of the list.
std::vector<Evenement> operator+(std::vector<Evenement> a, const std::vector<Evenement>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Contact avancer = Contact::avancer;
} // namespace

TEST(AccesContacteurs, ParcoursDuCycle) {
    // Ten identical moves: acting on "droite" leaves that stage lit, so each further tap moves the
    // same image again by one step of 20.
    const auto dix = [] {
        QStringList l;
        for (int i = 0; i < 10; ++i)
            l << QStringLiteral("déplacer 2 de (20, 0)");
        return l;
    }();
    // With one switch, a tap acts and a hold steps on, so the press alone must not act: held from
    // 0 to 2500, it lights image 2 at 1000 and image 3 at 2000, and its release selects nothing.
    // In the debounce case, the press at 400 comes 350 after the release at 50 but only 280 after
    // the ignored one at 120; it counts, so an ignored bounce must not restart the 300 ms wait.
    const struct {
        const char* cas;
        ReglagesAcces reglages;
        // 0 means that no image is selected and the cycle starts on image1; from 1 up, that image
        // is selected and "droite" is lit first.
        int selectionnee; // at the start
        std::vector<Evenement> script;
        QStringList actions;
        Etape etape; // lit at the end
        // The image that goes with the lit stage, which need not be the selected one: after six
        // advances from "droite" the light is back on image1, and 1 is expected although image 3
        // was selected.
        int image;
    } cas[] = {
        {"un contacteur : dix tapes, dix pas", Reglages(ModeAcces::unContacteur), 2, Tapes(10, 0),
         dix, Etape::droite, 2},
        {"un contacteur : tape, puis maintien pour passer, puis tape",
         Reglages(ModeAcces::unContacteur),
         0,
         Tapes(1, 0) + std::vector<Evenement>{{'A', 1000}, {'R', 2200}} + Tapes(1, 3000),
         {QStringLiteral("sélectionner 1"), QStringLiteral("déplacer 1 de (0, 20)")},
         Etape::bas,
         1},
        {"un contacteur : le maintien passe une étape par intervalle",
         Reglages(ModeAcces::unContacteur),
         0,
         std::vector<Evenement>{{'A', 0}, {'R', 2500}} + Tapes(1, 3000),
         {QStringLiteral("sélectionner 3")},
         Etape::droite,
         3},
        {"un contacteur : rien ne défile sans appui",
         Reglages(ModeAcces::unContacteur),
         1,
         {{'T', 60000}},
         {},
         Etape::droite,
         1},
        {"deux contacteurs : Espace avance, Entrée agit",
         Reglages(ModeAcces::deuxContacteurs, 5),
         0,
         Tapes(2, 0, avancer) + Tapes(2, 1000) + Tapes(6, 2000, avancer) + Tapes(1, 5000),
         {QStringLiteral("sélectionner 3"), QStringLiteral("déplacer 3 de (5, 0)")},
         Etape::image1,
         1},
        {"deux contacteurs : agrandir puis réduire",
         Reglages(ModeAcces::deuxContacteurs),
         1,
         Tapes(4, 0, avancer) + Tapes(2, 2000) + Tapes(1, 3000, avancer) + Tapes(1, 4000),
         {QStringLiteral("agrandir 1"), QStringLiteral("agrandir 1"), QStringLiteral("réduire 1")},
         Etape::reduire,
         1},
        // Lit: image2 at 1000, image3 at 2000; a press at 2500 takes it and lights "droite",
        // pressed again at 3000 it moves; lit "bas" at 4000 (1000 after the last act).
        {"défilement automatique",
         Reglages(ModeAcces::defilementAutomatique, 50),
         0,
         std::vector<Evenement>{{'A', 2500},
                                {'R', 2600},
                                {'A', 3000},
                                {'R', 3100},
                                {'T', 4000},
                                {'A', 4200},
                                {'R', 4300}},
         {QStringLiteral("sélectionner 3"), QStringLiteral("déplacer 3 de (50, 0)"),
          QStringLiteral("déplacer 3 de (0, 50)")},
         Etape::bas,
         3},
        {"défilement automatique : arrêté pendant un appui",
         Reglages(ModeAcces::defilementAutomatique, 20, 1000, 0, 2000),
         0,
         std::vector<Evenement>{{'A', 900}, {'R', 2950}},
         {QStringLiteral("sélectionner 1")},
         Etape::droite,
         1},
        // The bounce at 100 (50 after the release) counts not at all; 400 is a new press.
        {"anti-rebond",
         Reglages(ModeAcces::deuxContacteurs, 20, 1000, 300),
         1,
         std::vector<Evenement>{
             {'A', 0}, {'R', 50}, {'A', 100}, {'R', 120}, {'A', 400}, {'R', 450}},
         {QStringLiteral("déplacer 1 de (20, 0)"), QStringLiteral("déplacer 1 de (20, 0)")},
         Etape::droite,
         1},
        // Too short at 0-300; held on from 1000, it counts at 1500, before its release.
        {"maintien avant acceptation",
         Reglages(ModeAcces::deuxContacteurs, 20, 1000, 0, 500),
         1,
         std::vector<Evenement>{{'A', 0}, {'R', 300}, {'A', 1000}, {'T', 1500}, {'R', 1600}},
         {QStringLiteral("déplacer 1 de (20, 0)")},
         Etape::droite,
         1},
        {"maintien, un contacteur",
         Reglages(ModeAcces::unContacteur, 20, 1000, 0, 500),
         1,
         std::vector<Evenement>{{'A', 0}, {'R', 300}, {'A', 1000}, {'R', 1700}},
         {QStringLiteral("déplacer 1 de (20, 0)")},
         Etape::droite,
         1},
        {"une seule pression à la fois",
         Reglages(ModeAcces::deuxContacteurs),
         1,
         std::vector<Evenement>{{'A', 0}, {'A', 10, avancer}, {'A', 20}, {'R', 100}},
         {QStringLiteral("déplacer 1 de (20, 0)")},
         Etape::droite,
         1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        AccesContacteurs m(c.reglages);
        m.Commencer(0, c.selectionnee);
        QStringList actions;
        for (const Evenement& e : c.script) {
            // Ticks due up to and including this instant come before the event, so the press at
            // 2500 in the scanning case finds image 3 lit by the tick at 2000. A 'T' step does
            // nothing beyond this call.
            Attendre(m, e.t, actions);
            if (e.genre == 'A')
                actions << Textes(m.Appui(e.contact, e.t));
            else if (e.genre == 'R')
                actions << Textes(m.Relache(e.contact, e.t));
        }
        // Actions from ticks and from events share one list, so their order is checked, not their
        // instants. Nothing runs after the last event: the stage below is the one lit at that
        // moment.
        EXPECT_EQ(actions, c.actions);
        EXPECT_EQ(m.etape(), c.etape);
        EXPECT_EQ(m.image(), c.image);
    }
}

// Idle, only automatic scanning asks for ticks, one per interval.
TEST(AccesContacteurs, SansAppuiAucunTicSaufLeDefilement) {
    for (const ModeAcces mode : {ModeAcces::unContacteur, ModeAcces::deuxContacteurs}) {
        AccesContacteurs m(Reglages(mode));
        m.Commencer(0, 0);
        EXPECT_FALSE(m.prochainTic().has_value());
    }
    AccesContacteurs m(Reglages(ModeAcces::defilementAutomatique, 20, 2500));
    m.Commencer(100, 0);
    EXPECT_EQ(m.prochainTic(), 2600);
    // A scanning tick moves the light and yields no action; the next one is due a full interval
    // later, 2600 + 2500 = 5100.
    EXPECT_TRUE(m.Tic(2600).empty());
    EXPECT_EQ(m.prochainTic(), 5100);
}

TEST(ReglagesAcces, ChaqueChoixDansSesBornes) {
    ReglagesAcces r;
    // A mode outside the enumeration falls back to keyboard and mouse, while the durations below
    // are brought to the nearer bound: 100 up to 500, 9000 down to 2000.
    r.mode = static_cast<ModeAcces>(9);
    r.intervalleMs = 100;
    r.antirebondMs = -5;
    r.maintienMs = 9000;
    r.fixationMs = 100000;
    const ReglagesAcces b = r.Bornees();
    EXPECT_EQ(b.mode, ModeAcces::clavierSouris);
    EXPECT_EQ(b.intervalleMs, 500);
    EXPECT_EQ(b.antirebondMs, 0);
    EXPECT_EQ(b.maintienMs, 2000);
    EXPECT_EQ(b.fixationMs, 3000);
    // The step goes to the nearest of 5, 20 and 50: 12 is 7 from 5 and 8 from 20, 13 the reverse,
    // and 36 is 14 from 50 but 16 from 20. The extremes are there because a distance such as 5 -
    // INT_MIN doesn't fit in an int.
    for (const auto& [demande, garde] : {std::pair{1, 5},
                                         {12, 5},
                                         {13, 20},
                                         {30, 20},
                                         {36, 50},
                                         {1000, 50},
                                         {INT_MIN, 5},
                                         {INT_MIN + 1, 5},
                                         {INT_MAX, 50}}) {
        r.pas = demande;
        EXPECT_EQ(r.Bornees().pas, garde) << demande;
    }
}

TEST(AccesRegard, FixationPrendPuisDepose) {
    struct Position {
        qint64 t;
        QPoint p;
        // The image under the pointer, or 0 for the background.
        int cible;
    };
    // Small movements don't restart the fixation: in the drop case the pointer shifts by 5 pixels
    // at 2100, yet the drop is due by 3500, which is 2000 + 1500. A change of target does restart
    // it: image 3, reached at 1000, is not taken at 2400 but is at 2500. After a take, resting on
    // the same spot must not drop the image, however long it lasts.
    const struct {
        const char* cas;
        std::vector<Position> positions;
        qint64 fin;
        QStringList actions;
    } cas[] = {
        {"fixation sur une image",
         {{0, {100, 100}, 2}, {500, {110, 105}, 2}},
         1500,
         {QStringLiteral("sélectionner 2")}},
        {"quittée trop tôt, puis reprise", {{0, {100, 100}, 2}, {1000, {130, 100}, 3}}, 2400, {}},
        {"quittée trop tôt, puis tenue",
         {{0, {100, 100}, 2}, {1000, {130, 100}, 3}},
         2500,
         {QStringLiteral("sélectionner 3")}},
        {"sur le fond, rien", {{0, {5, 5}, 0}}, 10000, {}},
        {"prise, déplacée, puis déposée",
         {{0, {100, 100}, 1}, {2000, {300, 200}, 1}, {2100, {305, 200}, 1}},
         3500,
         {QStringLiteral("sélectionner 1"), QStringLiteral("déposer 1")}},
        {"une seule fois par repos",
         {{0, {100, 100}, 1}, {1600, {101, 100}, 1}},
         9000,
         {QStringLiteral("sélectionner 1")}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        AccesRegard m(1500);
        m.Commencer(0, 0);
        QStringList actions;
        for (const Position& p : c.positions) {
            // Ticks first, so that a fixation completed before this movement has its effect: the
            // image is taken at 1500, before the pointer carries it away at 2000.
            Attendre(m, p.t, actions);
            actions << Textes(m.Pointeur(p.p, p.cible, p.t));
        }
        // Plays the ticks left after the last movement, up to the end of the case; a fixation that
        // completes exactly at `fin` is included.
        Attendre(m, c.fin, actions);
        EXPECT_EQ(actions, c.actions);
    }
}

TEST(AccesRegard, AnneauDeProgression) {
    AccesRegard m(2000);
    m.Commencer(0, 0);
    // The fixation of 2000 ms starts here, at 1000: half the ring is filled at 2000, and the tick
    // that completes it is due at 3000.
    m.Pointeur({50, 60}, 3, 1000);
    EXPECT_DOUBLE_EQ(m.progres(1000), 0.0);
    EXPECT_DOUBLE_EQ(m.progres(2000), 0.5);
    EXPECT_EQ(m.centre(), QPoint(50, 60));
    EXPECT_EQ(m.prochainTic(), 3000);
    m.Pointeur({5, 6}, 0, 2500); // on the background, nothing held: no ring
    EXPECT_DOUBLE_EQ(m.progres(3000), 0.0);
    EXPECT_FALSE(m.prochainTic().has_value());
}

// The adult holds Ctrl + Maj + Q: nothing shows for half a second, then the time left; at 1.5 s
// nothing happens yet, at 2 s the screen is left. Letting go starts the count again.
TEST(SortieAdulte, MaintienDeDeuxSecondes) {
    SortieAdulte s;
    EXPECT_FALSE(s.prochainTic(0).has_value());
    s.Touches(true, 1000);
    s.Touches(true, 1200); // the keys' repeat changes nothing
    EXPECT_FALSE(s.resteMs(1400).has_value());
    // The first tick is for the display, 500 ms after the keys went down; once the remaining time
    // shows, the next one asked for is the exit itself, at 3000.
    EXPECT_EQ(s.prochainTic(1400), 1500);
    // Counted from the first press at 1000, not from the repeat at 1200: 3000 - 1500 leaves 1500.
    EXPECT_EQ(s.resteMs(1500), 1500);
    EXPECT_EQ(s.prochainTic(1500), 3000);
    EXPECT_FALSE(s.Sortir(2500));
    EXPECT_TRUE(s.Sortir(3000));
    // Sortir keeps no memory of its earlier answer: once the keys are released, the same instant
    // 3000 that gave true gives false.
    s.Touches(false, 2900);
    EXPECT_FALSE(s.Sortir(3000));
    EXPECT_FALSE(s.resteMs(3000).has_value());
    s.Touches(true, 3100);
    // The new count runs from 3100, so 5000 is only 1900 ms into it and 5100 completes the two
    // seconds.
    EXPECT_FALSE(s.Sortir(5000));
    EXPECT_TRUE(s.Sortir(5100));
}
