#include "core/commun/fichier_atomique.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// Makes the renames already done in `dossier` survive a power cut. Best effort: a folder that
// cannot be opened or flushed changes nothing of what was written.
void SynchroniserDossier(const QString& dossier) {
#ifdef Q_OS_UNIX
    const QByteArray nom = QFile::encodeName(dossier);
    const int descripteur = ::open(nom.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descripteur < 0)
        return;
    while (::fsync(descripteur) != 0 && errno == EINTR) {
    }
    ::close(descripteur);
#else
    Q_UNUSED(dossier);
#endif
}

// The folder in which the new file took its place: QSaveFile writes through a link to the file
// it points to, so the folder is the one of the real file.
QString DossierDuFichier(const QString& chemin) {
    const QString reel = QFileInfo(chemin).canonicalFilePath();
    return QFileInfo(reel.isEmpty() ? chemin : reel).absolutePath();
}

} // namespace

Resultat EcrireFichierEnFlux(const QString& chemin,
                             const std::function<Resultat(QIODevice&)>& ecrire) {
    QSaveFile fichier(chemin);
    if (!fichier.open(QIODevice::WriteOnly))
        return {.ok = false, .message = MessageCreationImpossible(chemin)};
    // A failed or short write is never committed: the temporary file goes with `fichier`.
    Resultat ecrit = ecrire(fichier);
    if (!ecrit && !ecrit.message.isEmpty())
        return ecrit;
    if (!ecrit || !fichier.commit())
        return {.ok = false,
                .message = QStringLiteral("Impossible d'écrire le fichier %1").arg(chemin)};
    SynchroniserDossierDuFichier(chemin);
    return {};
}

Resultat EcrireFichierEntier(const QByteArray& contenu, const QString& chemin) {
    return EcrireFichierEnFlux(chemin, [&contenu](QIODevice& fichier) {
        return Resultat{.ok = fichier.write(contenu) == contenu.size()};
    });
}

void SynchroniserDossierDuFichier(const QString& chemin) {
    SynchroniserDossier(DossierDuFichier(chemin));
}

QString MessageCreationImpossible(const QString& chemin) {
    return QStringLiteral("Impossible de créer le fichier %1").arg(chemin);
}
