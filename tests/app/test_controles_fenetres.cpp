// Every window of the program, made as the test asks for each: each control says what it does in a
// tooltip, is read by a name of its own, and no two share an accelerator letter in one window.
#include "app/application_vistrelle.h"
#include "controles_test.h"
#include "core/reglages/magasin_reglages.h"
#include "dialogues_factices.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ControlesDesFenetres, InfobullesNomsEtAccelerateurs) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    DialoguesFactices dialogues;
    ApplicationVistrelle app(dossier.filePath(QStringLiteral("Prog")), dialogues,
                             std::make_unique<MagasinReglagesMemoire>());
    Fenetres& f = app.fenetres();
    const struct {
        const char* fenetre;
        QWidget* widget;
        const char* permis; // letters the window's design captions share
    } fenetres[] = {
        {"principale", f.principale.get(), ""},
        {"écran d'animation", f.ecran.get(), ""},
        {"progrès", f.progres.get(), ""},
        {"à propos (animation)", f.aProposAnimation.get(), ""},
        {"dessin", f.dessin.get(), ""},
        {"couleurs", f.choixCouleurs.get(), "mp"},
        {"réglages", f.reglagesImages.get(), ""},
        {"à propos (images)", f.aProposImages.get(), ""},
        {"aperçu avant impression", f.aideImages.get(), ""},
        {"motifs et couleurs", f.visionneuseMotifs.get(), ""},
        {"aide", f.aideAnimation.get(), ""},
    };
    for (const auto& c : fenetres) {
        SCOPED_TRACE(c.fenetre);
        ASSERT_NE(c.widget, nullptr);
        const QStringList defauts = DefautsDesControles(*c.widget, QLatin1String(c.permis));
        EXPECT_TRUE(defauts.isEmpty()) << defauts.join(u'\n').toStdString();
    }
    app.Terminer();
}
