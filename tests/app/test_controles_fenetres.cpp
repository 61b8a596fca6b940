// Every window of the program, as start-up builds them: each control says what it does in a
// tooltip, is read by a name of its own, and no two share an accelerator letter in one window.
#include "app/application_vistrelle.h"
#include "controles_test.h"
#include "dialogues_factices.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ControlesDesFenetres, InfobullesNomsEtAccelerateurs) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dossier.path());
    DialoguesFactices dialogues;
    ApplicationVistrelle app(dossier.filePath(QStringLiteral("Prog")), dialogues);
    Fenetres& f = app.fenetres();
    const struct {
        const char* fenetre;
        QWidget* widget;
        const char* permis; // letters the window's design captions share
    } fenetres[] = {
        {"principale", f.parametres.get(), ""},
        {"écran d'animation", f.ecran.get(), ""},
        {"progrès", f.progres.get(), ""},
        {"à propos (animation)", f.aboutBox2.get(), ""},
        {"dessin", f.form2.get(), ""},
        {"couleurs", f.form1.get(), "mp"},
        {"réglages", f.form3.get(), ""},
        {"à propos (images)", f.aboutBox.get(), ""},
        {"aperçu avant impression", f.form5.get(), ""},
        {"motifs et couleurs", f.form6.get(), ""},
        {"aide", f.form8.get(), ""},
    };
    for (const auto& c : fenetres) {
        SCOPED_TRACE(c.fenetre);
        ASSERT_NE(c.widget, nullptr);
        const QStringList defauts = DefautsDesControles(*c.widget, QLatin1String(c.permis));
        EXPECT_TRUE(defauts.isEmpty()) << defauts.join(u'\n').toStdString();
    }
    app.Terminer();
}
