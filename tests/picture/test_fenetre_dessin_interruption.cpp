// A run killed after two saves: the next run's first save goes on from the numbers the killed
// run used, and replaces none of its pictures. Two real processes of the drawing window
// (poste_enregistrement), sharing one settings folder.
#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {
// What identifies a file on disk: its bytes, and the inode a replacement would change.
struct Empreinte {
    QByteArray octets;
    ino_t inode = 0;
    bool operator==(const Empreinte&) const = default;
};

Empreinte LireEmpreinte(const QString& chemin) {
    Empreinte e;
    QFile f(chemin);
    if (f.open(QIODevice::ReadOnly))
        e.octets = f.readAll();
    struct stat etat {};
    if (::stat(QFile::encodeName(chemin).constData(), &etat) == 0)
        e.inode = etat.st_ino;
    return e;
}

// The drawing window's helper started with its own settings and home folders under `dossier`.
void Preparer(QProcess& poste, const QTemporaryDir& dossier) {
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("XDG_CONFIG_HOME"),
                         dossier.filePath(QStringLiteral("config")));
    environnement.insert(QStringLiteral("HOME"), dossier.filePath(QStringLiteral("home")));
    environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    poste.setProcessEnvironment(environnement);
}
} // namespace

TEST(EnregistrementInterrompu, LaReprisePoursuitLesNumerosSansRienRemplacer) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString images = dossier.filePath(QStringLiteral("images")) + QLatin1Char('/');

    // First run: two saves, then killed with SIGKILL while it waits.
    QProcess premier;
    Preparer(premier, dossier);
    premier.start(QStringLiteral(VISTRELLE_POSTE),
                  {images, QStringLiteral("2"), QStringLiteral("attendre")});
    ASSERT_TRUE(premier.waitForStarted(-1)) << premier.errorString().toStdString();
    QByteArray lu;
    while (!lu.contains("pret\n")) {
        ASSERT_TRUE(premier.waitForReadyRead(-1))
            << lu.toStdString() << premier.readAllStandardError().toStdString();
        lu += premier.readAllStandardOutput();
    }
    EXPECT_EQ(lu, QByteArray("Nom du fichier : NetB1.jpg\nenregistre\n"
                             "Nom du fichier : NetB2.jpg\nenregistre\npret\n"));
    premier.kill();
    ASSERT_TRUE(premier.waitForFinished(-1));
    EXPECT_EQ(premier.exitStatus(), QProcess::CrashExit);

    const Empreinte netB1 = LireEmpreinte(images + QStringLiteral("NetB1.jpg"));
    const Empreinte netB2 = LireEmpreinte(images + QStringLiteral("NetB2.jpg"));
    ASSERT_FALSE(netB1.octets.isEmpty());
    ASSERT_FALSE(netB2.octets.isEmpty());

    // Restart, one save: number 3, found from the stored counter (no file passed over).
    QProcess second;
    Preparer(second, dossier);
    second.start(QStringLiteral(VISTRELLE_POSTE), {images, QStringLiteral("1")});
    ASSERT_TRUE(second.waitForFinished(-1));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << second.readAllStandardError().toStdString();
    EXPECT_EQ(second.readAllStandardOutput(),
              QByteArray("Nom du fichier : NetB3.jpg\nenregistre\n"));
    EXPECT_TRUE(QFile::exists(images + QStringLiteral("NetB3.jpg")));
    EXPECT_EQ(LireEmpreinte(images + QStringLiteral("NetB1.jpg")), netB1);
    EXPECT_EQ(LireEmpreinte(images + QStringLiteral("NetB2.jpg")), netB2);
}
