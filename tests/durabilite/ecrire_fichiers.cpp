// Writes each kind of file the program replaces, twice, in the folder given, so that each is
// first created and then replaced: the pupil list (over a list whose load stopped, so its ".bak"
// copy is written too), a BMP and a JPEG picture, and the settings (in the folder of
// XDG_CONFIG_HOME). verifier_synchronisation.sh
// runs it under strace and checks that each replace is followed by a flush of its folder.
#include "core/fichiers/ecriture_image.h"
#include "core/fichiers/liste_eleves.h"
#include "core/reglages/magasin_reglages.h"

#include <QCoreApplication>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage : ecrire_fichiers <dossier>\n");
        return 2;
    }
    const QString dossier = QString::fromLocal8Bit(argv[1]);
    bool reussi = true;

    const QString eleves = dossier + QStringLiteral("/Parameters/listeEleves.lel");
    QImage image(64, 48, QImage::Format_RGB32);
    for (int fois = 1; fois <= 2; ++fois) {
        ListeEleves interrompue;
        (void)ChargerElevesDepuis(interrompue, "Ana\t\t\t\t\tdeux\r\nBob\r\n", eleves);
        reussi &= interrompue.lignesIgnorees;
        reussi &= bool(EnregistrerEleves(interrompue, eleves));

        image.fill(fois == 1 ? 0xFF3366CC : 0xFFCC6633);
        reussi &= bool(EcrireBmp(image, dossier + QStringLiteral("/images/image1.bmp")));
        reussi &= bool(EcrireJpeg(image, dossier + QStringLiteral("/images/image2.jpg"), 90));

        MagasinReglagesQt reglages;
        reussi &= reglages.OuvrirEnEcriture();
        reglages.EcrireEntier(QStringLiteral("LargeurEcran"), 1920 * fois);
        reglages.EcrireTexte(QStringLiteral("NomFonte"), QStringLiteral("DejaVu Sans"));
        reglages.Fermer();
    }

    if (!reussi)
        std::fprintf(stderr, "une écriture a échoué\n");
    return reussi ? 0 : 1;
}
