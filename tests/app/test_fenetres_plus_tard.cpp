// The windows that start-up does not show are made when first asked for: none of them exists
// once the main window is up, and each request of the main window (its menu and buttons) makes
// its window, shows it and wires it as start-up used to.
#include "app/application_vistrelle.h"
#include "core/reglages/magasin_reglages.h"
#include "dialogues_factices.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {
// A data folder with one pupil, Ana, whose front picture is a small bitmap, and the shipped
// pattern-and-colour file that picture making reads; the program started on it, main window
// shown, Ana chosen.
class DemarrageAvecAna : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dossier_.isValid());
        ASSERT_TRUE(QDir(dossier_.path()).mkpath(QStringLiteral("Parameters")));
        ASSERT_TRUE(QDir(dossier_.path()).mkpath(QStringLiteral("Pictures")));
        ASSERT_TRUE(QDir(dossier_.path()).mkpath(QStringLiteral("ecrits")));
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        ASSERT_TRUE(image.save(dossier_.filePath(QStringLiteral("Pictures/vert.bmp"))));
        QFile eleves(dossier_.filePath(QStringLiteral("Parameters/listeEleves.lel")));
        ASSERT_TRUE(eleves.open(QIODevice::WriteOnly));
        eleves.write("Ana\t\t\t\tPictures/vert.bmp\t0\t0\t2\t0\t0\t0\r\n");
        eleves.close();
        ASSERT_TRUE(QFile::copy(
            QStringLiteral(VISTRELLE_SOURCE_DIR "/data/Parameters/motifs178919681917.jop"),
            dossier_.filePath(QStringLiteral("Parameters/motifs178919681917.jop"))));
        app_ = std::make_unique<ApplicationVistrelle>(
            dossier_.filePath(QStringLiteral("vistrelle")), dialogues_,
            std::make_unique<MagasinReglagesMemoire>());
        ASSERT_FALSE(app_->Refusee());
        principale().show();
        QCoreApplication::processEvents();
        principale().findChild<QComboBox*>(QStringLiteral("ComboBoxEleves"))->setCurrentIndex(0);
    }
    void TearDown() override {
        if (app_)
            app_->Terminer();
    }

    TFParametres& principale() { return *app_->fenetres().principale; }
    // The main window's menu command whose text is `texte`.
    void Commander(const QString& texte) {
        for (QAction* action : principale().findChildren<QAction*>())
            if (action->text() == texte) {
                action->trigger();
                return;
            }
        ADD_FAILURE() << "pas de commande " << texte.toStdString();
    }
    // The windows of the set other than the main window, made or not, by their role.
    struct Etat {
        const char* role;
        const QWidget* fenetre;
    };
    std::vector<Etat> Autres() {
        Fenetres& f = app_->fenetres();
        return {{"écran", f.ecran.SiConstruite()},
                {"progrès", f.progres.SiConstruite()},
                {"à propos (animation)", f.aProposAnimation.SiConstruite()},
                {"dessin", f.dessin.SiConstruite()},
                {"couleurs", f.choixCouleurs.SiConstruite()},
                {"réglages", f.reglagesImages.SiConstruite()},
                {"à propos (images)", f.aProposImages.SiConstruite()},
                {"aide (images)", f.aideImages.SiConstruite()},
                {"motifs et couleurs", f.visionneuseMotifs.SiConstruite()},
                {"aide (animation)", f.aideAnimation.SiConstruite()}};
    }
    // The roles whose windows are made.
    std::vector<std::string> Faites() {
        std::vector<std::string> faites;
        for (const Etat& e : Autres())
            if (e.fenetre != nullptr)
                faites.emplace_back(e.role);
        return faites;
    }
    // The top-level windows other than the main window, whatever made them.
    int FenetresDuHaut() {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &principale() && w->isWindow() && w->parentWidget() == nullptr &&
                !w->inherits("QMenu"))
                ++n;
        return n;
    }

    QTemporaryDir dossier_;
    DialoguesFactices dialogues_;
    std::unique_ptr<ApplicationVistrelle> app_;
};

using Roles = std::vector<std::string>;
} // namespace

// Up and running, and after the end of the run too, only the main window exists: the end of
// the run makes no window to save what a window never made could not hold.
TEST_F(DemarrageAvecAna, SeuleLaFenetrePrincipaleEstFaite) {
    EXPECT_EQ(Faites(), Roles{});
    EXPECT_EQ(FenetresDuHaut(), 0);
    app_->Terminer();
    EXPECT_EQ(Faites(), Roles{});
    EXPECT_EQ(FenetresDuHaut(), 0);
}

// The modal boxes of the animation side: each command makes its box, shown modally, and no
// other window.
TEST_F(DemarrageAvecAna, LesBoitesDeLAnimationSontFaitesALaDemande) {
    const struct {
        const char* commande;
        const char* role;
    } cas[] = {{"A propos...", "à propos (animation)"},
               {"Aide rapide ...", "aide (animation)"},
               {"Liste des raccourcis clavier ...", "aide (animation)"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.commande);
        QWidget* modale = nullptr;
        QTimer::singleShot(0, [&] {
            modale = QApplication::activeModalWidget();
            if (modale != nullptr)
                modale->close();
        });
        Commander(QString::fromUtf8(c.commande));
        ASSERT_NE(modale, nullptr);
        for (const Etat& e : Autres()) {
            if (std::string(e.role) == c.role) {
                EXPECT_EQ(modale, e.fenetre);
            }
        }
    }
    EXPECT_EQ(Faites(), (Roles{"à propos (animation)", "aide (animation)"}));
}

// "Progrès de l'élève…" makes the progress window on Ana's sessions; its export keeps the
// chosen folder before writing, as its wiring did at start-up.
TEST_F(DemarrageAvecAna, LeProgresEstFaitEtReliePourSonExport) {
    Commander(QStringLiteral("&Progrès de l'élève…"));
    EXPECT_EQ(Faites(), Roles{"progrès"});
    TFProgres& progres = *app_->fenetres().progres;
    EXPECT_TRUE(progres.isVisible());
    EXPECT_EQ(progres.windowTitle(), QStringLiteral("Progrès de Ana"));
    dialogues_.reponsesFichier = {dossier_.filePath(QStringLiteral("ecrits/seances.csv"))};
    progres.findChild<QPushButton*>(QStringLiteral("BoutonExporter"))->click();
    (void)dialogues_.prendreMessages();
    EXPECT_TRUE(app_->contexte().dossiersEcrits.Dossiers().contains(
        dossier_.filePath(QStringLiteral("ecrits"))));
}

// "Mettre en mouvement les images de l'élève" makes the screen, which shows Ana's pictures (the
// slots the main window filled survive the making of the screen); closing the session ends the
// session on screen through the main window's signal, wired when the screen was made.
TEST_F(DemarrageAvecAna, LEcranEstFaitAvecLesImagesDeLEleveEtRelie) {
    const TableSprites choisis = app_->contexte().sprites;
    ASSERT_EQ(choisis[0].fichier, QStringLiteral("Pictures/vert.bmp"));
    principale().findChild<QAction*>(QStringLiteral("ActionAnimer"))->trigger();
    EXPECT_EQ(Faites(), Roles{"écran"});
    TFEcran& ecran = *app_->fenetres().ecran;
    EXPECT_TRUE(ecran.isVisible());
    for (size_t s = 0; s < 4; ++s)
        EXPECT_EQ(app_->contexte().sprites[s].fichier, choisis[s].fichier) << s;
    JournalSeances& journal = app_->contexte().journal;
    EXPECT_TRUE(journal.seanceOuverte());
    QTest::mouseClick(principale().findChild<QPushButton*>(QStringLiteral("BoutonFermer")),
                      Qt::LeftButton);
    EXPECT_FALSE(journal.seanceOuverte());
}

// "Réaliser des images" makes the windows of picture making together: the colour chooser
// shows and opens the drawing window modally, the viewer is the drawing window's child, and a
// pattern file saved from the drawing window keeps its folder before it is written.
TEST_F(DemarrageAvecAna, LaRealisationDImagesFaitSesFenetresEnsemble) {
    const Roles images = {"dessin",        "couleurs",          "réglages", "à propos (images)",
                          "aide (images)", "motifs et couleurs"};
    Roles faitesDansLeDessin;
    bool dessinModal = false;
    QTimer::singleShot(0, [&] {
        faitesDansLeDessin = Faites();
        Fenetres& f = app_->fenetres();
        dessinModal = QApplication::activeModalWidget() == f.dessin.SiConstruite();
        EXPECT_EQ(f.visionneuseMotifs->parentWidget(), f.dessin.SiConstruite());
        dialogues_.reponsesFichier = {dossier_.filePath(QStringLiteral("ecrits/fond.jop"))};
        f.dessin->findChild<QPushButton*>(QStringLiteral("Button8"))->click();
        f.dessin->close();
    });
    Commander(QStringLiteral("&Réaliser des images"));
    EXPECT_EQ(faitesDansLeDessin, images);
    EXPECT_TRUE(dessinModal);
    EXPECT_TRUE(app_->fenetres().choixCouleurs->isVisible());
    (void)dialogues_.prendreMessages();
    EXPECT_TRUE(app_->contexte().dossiersEcrits.Dossiers().contains(
        dossier_.filePath(QStringLiteral("ecrits"))));
}
