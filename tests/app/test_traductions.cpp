#include "app/application_vistrelle.h"
#include "controls/dialogues.h"
#include "core/commun/chemins.h"
#include "dialogues_factices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Once the program has started, Qt's own texts are French: the standard buttons of the message
// boxes and of the file dialog, and the file dialog's own labels. The message boxes of the
// program file "vistrelle" are titled "Vistrelle".
TEST(Traductions, DialoguesEtBoutonsStandardEnFrancais) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dossier.path());
    const QString programme = dossier.filePath(QStringLiteral("vistrelle"));
    DialoguesFactices factices;
    ApplicationVistrelle app(programme, factices);

    const DialoguesQt dialogues(TitreApplication(programme));
    const auto question = dialogues.BoiteMessage(nullptr, QMessageBox::Question, QString(),
                                                 QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(question->windowTitle(), QStringLiteral("Vistrelle"));
    EXPECT_EQ(question->button(QMessageBox::Yes)->text(), QStringLiteral("&Oui"));
    EXPECT_EQ(question->button(QMessageBox::No)->text(), QStringLiteral("&Non"));

    QDialogButtonBox boutons(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
    EXPECT_EQ(boutons.button(QDialogButtonBox::Open)->text(), QStringLiteral("Ouvrir"));
    EXPECT_EQ(boutons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Annuler"));

    // Qt's own file dialog (the one shown where the desktop offers none).
    QFileDialog fichier;
    fichier.setOption(QFileDialog::DontUseNativeDialog);
    QStringList textes;
    for (const QLabel* l : fichier.findChildren<QLabel*>())
        textes << l->text();
    EXPECT_TRUE(textes.contains(QStringLiteral("Voir dans :"))) << textes.join(u'|').toStdString();
    EXPECT_FALSE(textes.contains(QStringLiteral("Look in:")));
}
