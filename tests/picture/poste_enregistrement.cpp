// A drawing window as the program builds it, with the settings loaded from the user's store
// (XDG_CONFIG_HOME on Linux), that saves pictures by clicking its save button. Started by
// test_picture_fenetre_dessin_interruption, which may kill it between two saves.
//
//     poste_enregistrement <dossier des images> <nombre d'enregistrements> [attendre]
//
// Each save prints the file-name label on its own line, then "enregistre". With "attendre" it
// then prints "pret" and waits to be killed; otherwise it stores the settings and ends.
#include "core/atelier/atelier_images.h"
#include "core/commun/chemins.h"
#include "core/reglages/magasin_reglages.h"
#include "core/reglages/reglages.h"
#include "dialogues_imprimes.h"
#include "picture/fenetre_dessin.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc < 3)
        return 2;
    const QString dossier = QString::fromLocal8Bit(argv[1]);
    const int enregistrements = QString::fromLatin1(argv[2]).toInt();
    const bool attendre = argc > 3;

    // The station's one settings store, the program's key, as a run of the program has.
    MagasinReglagesQt magasin;
    AtelierImages atelier{magasin};
    ChargerReglages(magasin, atelier.reglages(), atelier.description());
    atelier.reglages().CheminDesFichiers = dossier;
    atelier.description().LargeurEcran = 64;
    atelier.description().HauteurEcran = 48;
    atelier.InitialiserMemoire();

    QTemporaryDir programme;
    const Chemins chemins = CalculerChemins(programme.filePath(QStringLiteral("vistrelle")));
    DialoguesImprimes dialogues;
    TForm2 fenetre(atelier, dialogues, chemins);
    fenetre.show();
    QCoreApplication::processEvents();
    auto* enregistrer = fenetre.findChild<QPushButton*>(QStringLiteral("Button2"));
    const auto* nom = fenetre.findChild<QLabel*>(QStringLiteral("Label6"));
    for (int i = 0; i < enregistrements; ++i) {
        enregistrer->click();
        std::printf("%s\nenregistre\n", nom->text().toUtf8().constData());
        std::fflush(stdout);
    }
    if (attendre) {
        std::printf("pret\n");
        std::fflush(stdout);
        return QApplication::exec();
    }
    EnregistrerReglages(magasin, atelier.reglages(), atelier.description());
    return 0;
}
