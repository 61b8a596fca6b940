#pragma once

// The animation screen over a program folder made for the test, with a fake pointer and a
// session log on a clock the test moves; the default pictures are in the slots.
#include "animation/ecran_animation.h"
#include "core/fichiers/lecture_image.h"
#include "core/journal/journal_seances.h"
#include "horloge_factice.h"
#include "pointeur_factice.h"
#include "programme_test.h"

#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

struct PosteEcran {
    DossierProgramme programme;
    TableSprites sprites;
    ChargeurImages chargeur{programme.chemins.fichierSpriteGris};
    PointeurFactice pointeur;
    HorlogeFactice horloge;
    JournalSeances journal{horloge};
    std::unique_ptr<TFEcran> ecran;

    PosteEcran() {
        EXPECT_EQ(journal.Ouvrir(FichierJournal(programme.chemins)), QString());
        ecran =
            std::make_unique<TFEcran>(sprites, programme.chemins, chargeur, &pointeur, &journal);
        sprites[0].fichier = QStringLiteral("Pictures/Fond2.jpg");
        for (int s = 1; s <= 3; ++s)
            sprites[static_cast<size_t>(s)].fichier =
                QStringLiteral("Pictures/Sprite%1.bmp").arg(s);
    }

    // The screen, shown maximised, is brought back to its design size (330 x 212).
    void RamenerATailleDeConception() {
        ecran->setWindowState(Qt::WindowNoState);
        ecran->resize(330, 212);
        // qWaitFor, not QTRY_COMPARE: a QTest macro that fails only returns, unseen by gtest.
        EXPECT_TRUE(QTest::qWaitFor([this] { return ecran->size() == QSize(330, 212); }))
            << "screen at " << ecran->width() << " x " << ecran->height();
    }
};
