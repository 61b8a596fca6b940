#pragma once

// A program folder made for a test: Pictures with the default pictures and the placeholder,
// Parameters with an optional pupil file.
#include "core/commun/chemins.h"
#include "images_test.h"

#include <QDir>
#include <QTemporaryDir>

inline const QRgb grisRemplacant = qRgb(128, 128, 128);
inline const QRgb couleurFond = qRgb(40, 160, 40);
inline const QRgb couleursSprites[3] = {qRgb(220, 0, 0), qRgb(0, 0, 220), qRgb(230, 200, 0)};

struct DossierProgramme {
    QTemporaryDir dossier;
    Chemins chemins;

    explicit DossierProgramme(const QByteArray& fichierEleves = QByteArray())
        : chemins(CalculerChemins(dossier.filePath(QStringLiteral("Prog")))) {
        QDir(dossier.path()).mkpath(QStringLiteral("Pictures"));
        QDir(dossier.path()).mkpath(QStringLiteral("Parameters"));
        // Grey, except the bottom-left pixel of its top-left 5 x 5 corner, which is what the
        // small square of a missing moving picture takes as its transparent colour.
        QImage gris = uni(20, 20, grisRemplacant);
        gris.setPixel(0, 4, qRgb(127, 127, 127));
        ecrireFichier(chemins.fichierSpriteGris, enBmp(gris));
        ecrireFichier(image(QStringLiteral("Fond2.jpg")), enJpeg(uni(64, 48, couleurFond)));
        for (int i = 0; i < 3; ++i) {
            // A coloured block on a white ground (the bottom-left pixel: transparent).
            QImage sprite = uni(40, 30, qRgb(255, 255, 255));
            for (int y = 5; y < 25; ++y)
                for (int x = 5; x < 35; ++x)
                    sprite.setPixel(x, y, couleursSprites[i]);
            ecrireFichier(image(QStringLiteral("Sprite%1.bmp").arg(i + 1)), enBmp(sprite));
        }
        if (!fichierEleves.isNull())
            ecrireFichier(chemins.fichierEleves, fichierEleves);
    }

    QString image(const QString& nom) const {
        return chemins.dossierImages + QLatin1Char('/') + nom;
    }
};
