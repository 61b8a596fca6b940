#include "app/annonce_peinture.h"
#include "app/application_vistrelle.h"
#include "controls/dialogues.h"
#include "core/commun/chemins.h"
#include "core/reglages/magasin_reglages.h"
#include "ressources_vistrelle.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
// Without a display the toolkit would abort with a message of its own; say it plainly instead.
bool AffichageDisponible() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    auto defini = [](const char* nom) {
        const char* valeur = std::getenv(nom);
        return valeur != nullptr && *valeur != '\0';
    };
    return defini("DISPLAY") || defini("WAYLAND_DISPLAY") || defini("QT_QPA_PLATFORM");
#else
    return true;
#endif
}
} // namespace

int main(int argc, char* argv[]) {
    if (!AffichageDisponible()) {
        std::fputs("Vistrelle a besoin d'un affichage graphique (aucun trouvé) ; "
                   "sans écran, lancez-le sous Xvfb : xvfb-run -a scripts/run.sh\n",
                   stderr);
        return 1;
    }
    QApplication application(argc, argv);
    ChargerRessourcesVistrelle();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/vistrelle/icone.png")));
    // Message boxes carry the application title, "Vistrelle" for the program file vistrelle.
    DialoguesQt dialogues(TitreApplication(QApplication::applicationFilePath()));
    // The run's one settings store, the program's key; the application's context owns it.
    ApplicationVistrelle vistrelle(QApplication::applicationFilePath(), dialogues,
                                   std::make_unique<MagasinReglagesQt>());
    // Nothing unless the start-up benchmark asks for it.
    const AnnonceDePeinture annonce(vistrelle.Refusee() ? nullptr
                                                        : vistrelle.fenetres().principale.get());
    return vistrelle.Executer();
}
