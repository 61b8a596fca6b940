// Speed of the animation side: the start of an animation on a full-HD and a 4K screen, a
// redraw after a mouse move, a scaling, a switch press, and the pupil file.
#include "core/acces/acces_contacteurs.h"
#include "core/animation/animation.h"
#include "core/fichiers/liste_eleves.h"

#include <QTemporaryDir>

#include <array>

#include <benchmark/benchmark.h>

namespace {
QImage mobile(QRgb couleur) {
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(qRgb(255, 0, 255));
    for (int y = 10; y < 90; ++y)
        for (int x = 10; x < 90; ++x)
            image.setPixel(x, y, couleur);
    return image;
}

QImage fond() {
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(qRgb(30, 120, 200));
    return image;
}

// Three 100 x 100 pictures on the 330 x 212 surface, slot 3 held by the mouse.
struct Scene {
    TableSprites table;
    Animation animation{table};
    Scene() {
        table[2].rectCible = {60, 40, 60, 40};
        table[3].rectCible = {120, 80, 120, 80};
        animation.PreparerAnimation(
            fond(), {mobile(qRgb(255, 0, 0)), mobile(qRgb(0, 255, 0)), mobile(qRgb(0, 0, 255))});
        animation.modeDeplacement = 2;
        animation.AppuiSouris(150, 110);
    }
};

void RedessinerApresDeplacement(benchmark::State& etat) {
    Scene scene;
    int x = 0;
    for (auto _ : etat) {
        x = (x + 7) % 330;
        scene.animation.DeplacementSouris(x, 100);
        benchmark::DoNotOptimize(scene.animation.composition().constBits());
    }
}
BENCHMARK(RedessinerApresDeplacement);

// The same on a 3840 x 2160 surface: only the pictures' rectangles are written again.
void RedessinerApresDeplacement4K(benchmark::State& etat) {
    Scene scene;
    scene.animation.ChangerSurface(3840, 2160);
    int x = 0;
    for (auto _ : etat) {
        x = (x + 7) % 3840;
        scene.animation.DeplacementSouris(x, 1000);
        benchmark::DoNotOptimize(scene.animation.PrendreZoneModifiee());
        benchmark::DoNotOptimize(scene.animation.composition().constBits());
    }
}
BENCHMARK(RedessinerApresDeplacement4K)->Unit(benchmark::kMicrosecond);

void RedimensionnerSprite(benchmark::State& etat) {
    Scene scene;
    bool agrandir = true;
    for (auto _ : etat) {
        scene.animation.Redimensionner(3, agrandir ? Animation::facteurAgrandir
                                                   : Animation::facteurReduire);
        agrandir = !agrandir;
        benchmark::DoNotOptimize(scene.animation.sprite(3).constBits());
    }
}
BENCHMARK(RedimensionnerSprite);

// An animation shown on a screen of range(0) x range(1) (1920 x 1080, 3840 x 2160): the surface
// measured, a 640 x 480 background stretched over it and the three pictures drawn.
// `DemarrerPleinEcranPremier` runs it once on fresh memory; the other repeats it, the memory of
// the previous animation given back.
void DemarrerPleinEcran(benchmark::State& etat) {
    const auto largeur = static_cast<int>(etat.range(0));
    const auto hauteur = static_cast<int>(etat.range(1));
    const QImage image = fond();
    const std::array<QImage, 3> mobiles = {mobile(qRgb(255, 0, 0)), mobile(qRgb(0, 255, 0)),
                                           mobile(qRgb(0, 0, 255))};
    for (auto _ : etat) {
        TableSprites table;
        Animation animation(table);
        animation.ChangerSurface(largeur, hauteur);
        animation.PreparerAnimation(image, mobiles);
        benchmark::DoNotOptimize(animation.composition().constBits());
    }
}
BENCHMARK(DemarrerPleinEcran)
    ->Name("DemarrerPleinEcranPremier")
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(DemarrerPleinEcran)
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond);

// One switch press on a 1920 x 1080 screen, as the animation screen handles it: the press and
// its release go through the switch machine, whose move is applied to the picture and drawn
// into the composition. This is the work between the key event and the next frame.
void PasDeContacteurPleinEcran(benchmark::State& etat) {
    TableSprites table;
    Animation animation(table);
    animation.ChangerSurface(1920, 1080);
    animation.PreparerAnimation(
        fond(), {mobile(qRgb(255, 0, 0)), mobile(qRgb(0, 255, 0)), mobile(qRgb(0, 0, 255))});
    ReglagesAcces reglages;
    reglages.mode = ModeAcces::unContacteur;
    reglages.pas = 50;
    AccesContacteurs contacteurs(reglages);
    contacteurs.Commencer(0, 1); // picture 1 held, "droite" lit: every tap moves it right
    qint64 t = 0;
    for (auto _ : etat) {
        t += 200;
        contacteurs.Appui(Contact::agir, t);
        for (const ActionAcces& action : contacteurs.Relache(Contact::agir, t + 50)) {
            if (action.genre != ActionAcces::Genre::deplacer)
                continue;
            TSprite& sprite = table[static_cast<size_t>(action.image)];
            // Back to the left edge before the picture would leave the screen.
            const qint64 gauche = sprite.rectCible.left + action.delta.x() > 1800
                                      ? 0
                                      : qint64{sprite.rectCible.left} + action.delta.x();
            sprite.rectCible =
                RectangleEn(gauche, sprite.rectCible.top, sprite.largeur, sprite.hauteur);
            animation.Redessiner(action.image);
        }
        benchmark::DoNotOptimize(animation.composition().constBits());
    }
}
BENCHMARK(PasDeContacteurPleinEcran)->Unit(benchmark::kMicrosecond);

ListeEleves milleEleves() {
    ListeEleves liste;
    liste.tableEleves.resize(1);
    for (int i = 0; i < 1000; ++i) {
        TEleve e;
        e.nom = QStringLiteral("Élève numéro %1").arg(i * 7919 % 1000);
        e.imageFond = QStringLiteral("C:\\Images\\fond%1.jpg").arg(i);
        e.imageArrierePlan = QStringLiteral("C:\\Images\\avion%1.bmp").arg(i);
        e.modeDeplacement = i % 3;
        e.reel1 = i * 0.25;
        liste.tableEleves.push_back(e);
    }
    return liste;
}

void ChargerMilleEleves(benchmark::State& etat) {
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("listeEleves.lel"));
    ListeEleves source = milleEleves();
    if (!EnregistrerEleves(source, fichier).ok)
        etat.SkipWithError("cannot write the pupil file");
    for (auto _ : etat) {
        ListeEleves liste;
        benchmark::DoNotOptimize(ChargerEleves(liste, fichier).ok);
    }
}
BENCHMARK(ChargerMilleEleves)->Unit(benchmark::kMillisecond);

void EnregistrerMilleEleves(benchmark::State& etat) {
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("listeEleves.lel"));
    ListeEleves liste = milleEleves();
    for (auto _ : etat)
        benchmark::DoNotOptimize(EnregistrerEleves(liste, fichier).ok);
}
BENCHMARK(EnregistrerMilleEleves)->Unit(benchmark::kMillisecond);
} // namespace
