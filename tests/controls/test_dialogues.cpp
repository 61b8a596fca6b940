/*
 * Checks DialoguesQt against real Qt widgets: message boxes are built and read without being run,
 * while questions, folder choices and file choices are answered as a user would answer them. Those
 * calls block in their own event loop, so each test queues a zero-delay timer first; its lambda
 * runs inside that loop, finds the active modal widget, inspects it and closes it. A flag set in
 * the lambda and checked after the call proves that the dialog really appeared. Paths point into
 * temporary folders filled by the test.
 */
#include "controls/dialogues.h"

#include "controls/apercu_image.h"
#include "images_test.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

// Every message box carries the application title it was given, not the name of the program
// file ("vistrelle") that Qt would use by itself, and the icon and buttons of its kind.
TEST(DialoguesQt, BoitesDeMessageTitreesDuTitreDeLApplication) {
    DialoguesQt dialogues(QStringLiteral("Vistrelle"));
    // Without this difference, a box that ignored the title it was given could still pass the
    // title check below.
    ASSERT_NE(QApplication::applicationDisplayName(), QStringLiteral("Vistrelle"));
    const struct {
        QMessageBox::Icon icone;
        QMessageBox::StandardButtons boutons;
    } cas[] = {
        {QMessageBox::Information, QMessageBox::Ok},
        {QMessageBox::Warning, QMessageBox::Ok},
        {QMessageBox::Critical, QMessageBox::Ok},
        {QMessageBox::Question, QMessageBox::Yes | QMessageBox::No},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.icone);
        // BoiteMessage returns the box without running it, so its properties can be read here with
        // no timer and no event loop.
        const auto boite =
            dialogues.BoiteMessage(nullptr, c.icone, QStringLiteral("Un texte"), c.boutons);
        EXPECT_EQ(boite->windowTitle(), QStringLiteral("Vistrelle"));
        EXPECT_EQ(boite->icon(), c.icone);
        EXPECT_EQ(boite->text(), QStringLiteral("Un texte"));
        EXPECT_EQ(boite->standardButtons(), c.boutons);
    }
    // No default button is passed, so this pins the one BoiteMessage picks by itself for a
    // question.
    const auto question = dialogues.BoiteMessage(nullptr, QMessageBox::Question, QString(),
                                                 QMessageBox::Yes | QMessageBox::No);
    // defaultButton() returns a QPushButton* and button() a QAbstractButton*; the upcast gives
    // both sides the same type.
    EXPECT_EQ(static_cast<QAbstractButton*>(question->defaultButton()),
              question->button(QMessageBox::Yes));
}

// Enter presses the default button of a question: Yes, or No for a question that asks it.
TEST(DialoguesQt, EntreeRepondLeBoutonParDefaut) {
    DialoguesQt dialogues(QStringLiteral("Vistrelle"));
    const struct {
        Dialogues::ReponseParDefaut defaut;
        bool reponse;
    } cas[] = {{Dialogues::ReponseParDefaut::Oui, true}, {Dialogues::ReponseParDefaut::Non, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.reponse);
        bool vue = false;
        QTimer::singleShot(0, [&vue] {
            QWidget* boite = QApplication::activeModalWidget();
            // A failed ASSERT leaves only the lambda, not the test. Because vue is set after it,
            // vue stays false when no modal box was found.
            ASSERT_NE(boite, nullptr);
            vue = true;
            // The key goes to the box and not to one of its buttons, so the default button alone
            // decides the answer: Oui must give true and Non false.
            QTest::keyClick(boite, Qt::Key_Return);
        });
        EXPECT_EQ(dialogues.Question(nullptr, QStringLiteral("Retirer ?"), c.defaut), c.reponse);
        EXPECT_TRUE(vue);
    }
}

// The folder choice is a real folder picker: titled as asked, opened on the initial folder,
// showing folders; accepting gives the folder, cancelling an empty text.
TEST(DialoguesQt, ChoixDeDossier) {
    DialoguesQt dialogues(QStringLiteral("Vistrelle"));
    QTemporaryDir racine;
    ASSERT_TRUE(racine.isValid());
    ASSERT_TRUE(QDir(racine.path()).mkdir(QStringLiteral("mes images")));
    // The folder name holds a space, so a path cut at the space would fail the comparisons below.
    const QString initial = QDir(racine.path()).filePath(QStringLiteral("mes images"));
    for (const bool accepter : {true, false}) {
        SCOPED_TRACE(accepter);
        bool vu = false;
        QTimer::singleShot(0, [&vu, &initial, accepter] {
            auto* dialogue = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialogue, nullptr);
            vu = true;
            EXPECT_EQ(dialogue->windowTitle(), QStringLiteral("Choisir un dossier"));
            EXPECT_EQ(dialogue->fileMode(), QFileDialog::Directory);
            EXPECT_TRUE(dialogue->testOption(QFileDialog::ShowDirsOnly));
            // Both sides are made canonical, since the temporary folder may be reached through a
            // symbolic link and the dialog may spell the same path differently.
            EXPECT_EQ(QDir(dialogue->directory()).canonicalPath(), QDir(initial).canonicalPath());
            // QFileDialog declares accept() protected while QDialog has it public. The cast gives
            // access, and the virtual call still runs QFileDialog's own version, which works out
            // the selected folder. reject() needs no cast.
            if (accepter)
                static_cast<QDialog*>(dialogue)->accept();
            else
                dialogue->reject();
        });
        const QString choisi =
            dialogues.ChoisirDossier(nullptr, QStringLiteral("Choisir un dossier"), initial);
        EXPECT_TRUE(vu);
        if (accepter)
            EXPECT_EQ(QDir(choisi).canonicalPath(), QDir(initial).canonicalPath());
        else
            EXPECT_TRUE(choisi.isEmpty());
    }
}

// A picture dialog shows the picture under the cursor, whatever the case of its extension, and
// says in words that a file is not a picture; the choice itself is unchanged.
TEST(DialoguesQt, ChoixDImageAvecApercu) {
    DialoguesQt dialogues(QStringLiteral("Vistrelle"));
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QImage rouge = uni(400, 300, qRgb(255, 0, 0));
    // In each row, image tells whether a preview is expected. The content of casse.bmp starts with
    // the two letters of a bitmap, so neither the extension nor that start is enough to count as a
    // picture.
    const struct {
        const char* fichier;
        QByteArray octets;
        bool image;
    } cas[] = {
        {"photo.JPG", enJpeg(rouge), true},
        {"fond.jpeg", enJpeg(rouge), true},
        {"dessin.png", enPng(rouge), true},
        {"petit.bmp", enBmp(uni(20, 10, qRgb(255, 0, 0))), true},
        {"casse.bmp", QByteArray("BM pas une image"), false},
    };
    for (const auto& c : cas)
        ecrireFichier(dossier.filePath(QLatin1String(c.fichier)), c.octets);

    bool vu = false;
    // The captures by reference hold because OuvrirFichier blocks until this lambda accepts the
    // dialog, while cas, dossier and vu are still alive.
    QTimer::singleShot(0, [&] {
        auto* dialogue = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialogue, nullptr);
        auto* apercu = dialogue->findChild<ApercuImage*>();
        ASSERT_NE(apercu, nullptr);
        vu = true;
        for (const auto& c : cas) {
            SCOPED_TRACE(c.fichier);
            // Emitting the signal stands for moving the cursor to the file, without waiting for
            // the dialog to list the folder. The checks follow at once, so the preview must be up
            // to date when the emission returns.
            Q_EMIT dialogue->currentChanged(dossier.filePath(QLatin1String(c.fichier)));
            if (c.image) {
                const QImage montree = apercu->pixmap().toImage();
                EXPECT_FALSE(montree.isNull());
                EXPECT_LE(montree.width(), ApercuImage::largeurApercu);
                EXPECT_LE(montree.height(), ApercuImage::hauteurApercu);
                EXPECT_GE(QColor(montree.pixel(montree.width() / 2, montree.height() / 2)).red(),
                          250); // JPEG rounds
            } else {
                EXPECT_TRUE(apercu->pixmap().isNull());
                EXPECT_TRUE(apercu->text().contains(QLatin1String(c.fichier)));
            }
        }
        // The last row, casse.bmp, left a message in the preview, so the empty text proves that
        // moving to a folder clears it.
        Q_EMIT dialogue->currentChanged(dossier.path());
        EXPECT_TRUE(apercu->pixmap().isNull());
        EXPECT_TRUE(apercu->text().isEmpty());
        // The last path previewed was the folder, so the name returned must come from this
        // selection and not from the preview.
        dialogue->selectFile(dossier.filePath(QStringLiteral("photo.JPG")));
        static_cast<QDialog*>(dialogue)->accept();
    });
    OptionsFichier options;
    options.titre = QStringLiteral("Chargement de l'image de fond");
    options.dossierInitial = dossier.path();
    options.filtre = QStringLiteral("Images (*.bmp *.jpg *.jpeg *.png *.BMP *.JPG *.JPEG *.PNG)");
    // This asks for the ApercuImage child that the lambda looks up in the dialog.
    options.apercuImage = true;
    const QString choisi = dialogues.OuvrirFichier(nullptr, options);
    EXPECT_TRUE(vu);
    EXPECT_EQ(QFileInfo(choisi).fileName(), QStringLiteral("photo.JPG"));
}
