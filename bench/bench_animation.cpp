// Speed of the animation side: a redraw after a mouse move, a scaling, and the pupil file.
#include "core/animation/animation.h"
#include "core/fichiers/liste_eleves.h"

#include <QTemporaryDir>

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
