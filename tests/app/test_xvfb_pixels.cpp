// The real program under an X server of its own on a scaled desktop (QT_SCALE_FACTOR 2 and
// 1,25): the pupil's background of one-pixel stripes shows on the X screen, read back with
// xwd, one device pixel a stripe.
#include "fichiers_test.h"
#include "serveur_x.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {
constexpr int largeurEcran = 1600;
constexpr int hauteurEcran = 1000;

// Columns of one pixel, black on even x, white on odd x.
QImage DessinerRayures(QSize taille) {
    QImage image(taille, QImage::Format_RGB32);
    for (int y = 0; y < taille.height(); ++y)
        for (int x = 0; x < taille.width(); ++x)
            image.setPixel(x, y, x % 2 == 0 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return image;
}

// How many pixels of row y are not the stripes.
int CompterEcarts(const QImage& image, int y) {
    int ecarts = 0;
    for (int x = 0; x < image.width(); ++x)
        ecarts += (image.pixel(x, y) & 0xffffff) != (x % 2 == 0 ? 0u : 0xffffffu);
    return ecarts;
}

class PixelsX : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        xwd_ = QStandardPaths::findExecutable(QStringLiteral("xwd"));
        if (xvfb.isEmpty() || xdotool_.isEmpty() || xwd_.isEmpty())
            GTEST_SKIP() << "Xvfb, xdotool ou xwd absent (paquets xvfb, xdotool et x11-apps, "
                            "scripts/deps.sh)";
        ASSERT_TRUE(dossier_.isValid() && maison_.isValid());
        const QString programme = dossier_.filePath(QStringLiteral("vistrelle"));
        ASSERT_TRUE(InstallerProgrammeDans(QStringLiteral(VISTRELLE_PROGRAMME), dossier_.path()));
        // The background is the screen's size in device pixels: stretched over the surface, it
        // keeps each of its pixels only when the surface is that size.
        ASSERT_TRUE(DessinerRayures(QSize(largeurEcran, hauteurEcran))
                        .save(dossier_.filePath(QStringLiteral("Pictures/Rayures.bmp"))));
        EcrireOctets(dossier_.filePath(QStringLiteral("Parameters/listeEleves.lel")),
                     "Ana\t\t\t\tPictures/Rayures.bmp\t0\t0\t2\t0\t0\t0\r\n");

        serveur_ = std::make_unique<ServeurX>(
            xvfb, QStringList{QStringLiteral("-screen"), QStringLiteral("0"),
                              QStringLiteral("%1x%2x24").arg(largeurEcran).arg(hauteurEcran)});
        ASSERT_FALSE(serveur_->affichage().isEmpty()) << "Xvfb n'a pas donné d'affichage";
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* nom : {"WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "SESSION_MANAGER",
                                "XAUTHORITY", "QT_SCREEN_SCALE_FACTORS",
                                "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING"})
            env.remove(QString::fromLatin1(nom));
        env.insert(QStringLiteral("DISPLAY"), serveur_->affichage());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(GetParam()));
        const QDir maison(maison_.path());
        env.insert(QStringLiteral("HOME"), maison.path());
        for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME",
                                     "XDG_STATE_HOME", "XDG_RUNTIME_DIR"}) {
            const QString nom = QString::fromLatin1(variable).toLower();
            ASSERT_TRUE(maison.mkpath(nom));
            env.insert(QString::fromLatin1(variable), maison.filePath(nom));
        }
        QFile::setPermissions(maison.filePath(QStringLiteral("xdg_runtime_dir")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                  QFileDevice::ExeOwner);
        env_ = env;
        programme_.setProcessEnvironment(env_);
        programme_.setProcessChannelMode(QProcess::ForwardedChannels);
        programme_.start(programme, {});
        ASSERT_TRUE(programme_.waitForStarted());
    }

    ~PixelsX() override {
        if (programme_.state() != QProcess::NotRunning) {
            programme_.kill();
            programme_.waitForFinished();
        }
    }

    // Runs a tool on the server; its standard output.
    QByteArray LancerOutil(const QString& outil, const QStringList& arguments) const {
        QProcess p;
        p.setProcessEnvironment(env_);
        p.setStandardErrorFile(QProcess::nullDevice());
        p.start(outil, arguments);
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished();
        }
        return p.readAllStandardOutput();
    }
    QString Xdotool(const QStringList& arguments) const {
        return QString::fromUtf8(LancerOutil(xdotool_, arguments)).trimmed();
    }
    QString Visible(const QString& titre) const {
        return Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                        QStringLiteral("--name"), QLatin1Char('^') + titre + QLatin1Char('$')})
            .section(QLatin1Char('\n'), 0, 0);
    }
    QImage Capturer() const {
        return LireXwd(LancerOutil(xwd_, {QStringLiteral("-root"), QStringLiteral("-silent")}));
    }

    // Ana chosen in the main window, then Ctrl+M: the animation screen opens.
    void OuvrirEcran() {
        QString principale;
        ASSERT_TRUE(Attendre([&] {
            return !(principale = Visible(QStringLiteral("Vistrelle"))).isEmpty();
        })) << "la fenêtre principale ne s'est pas montrée";
        Xdotool({QStringLiteral("windowfocus"), principale});
        ASSERT_TRUE(
            Attendre([&] { return Xdotool({QStringLiteral("getwindowfocus")}) == principale; }));
        Xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60"),
                 QStringLiteral("Down"), QStringLiteral("ctrl+m")});
        ASSERT_TRUE(Attendre([&] { return !Visible(QStringLiteral("Animation")).isEmpty(); }))
            << "l'écran d'animation ne s'est pas montré";
    }

    QTemporaryDir dossier_;
    QTemporaryDir maison_;
    QString xdotool_;
    QString xwd_;
    std::unique_ptr<ServeurX> serveur_;
    QProcessEnvironment env_;
    QProcess programme_;
};
} // namespace

// The bottom rows, below the moving pictures, show the stripes one device pixel each over the
// whole width. Before, a scale of 2 showed stripes of 2 pixels and 1,25 uneven ones.
TEST_P(PixelsX, LesRayuresDUnPixelRestentDUnPixelALEcran) {
    OuvrirEcran();
    QImage capture;
    const bool rayee = Attendre([&] {
        capture = Capturer();
        return !capture.isNull() && CompterEcarts(capture, hauteurEcran - 1) == 0 &&
               CompterEcarts(capture, hauteurEcran - 100) == 0;
    });
    const QString cible = qEnvironmentVariable("VISTRELLE_CAPTURES");
    if (!cible.isEmpty() && !capture.isNull()) {
        // The whole screen, and its top-left corner four times larger to see the pixels.
        const QString nom = cible + QStringLiteral("/pixels_") + QString::fromLatin1(GetParam());
        capture.save(nom + QStringLiteral(".png"));
        capture.copy(0, 0, 240, 150).scaled(960, 600).save(nom + QStringLiteral("_coin.png"));
    }
    ASSERT_FALSE(capture.isNull()) << "xwd n'a pas donné d'image lisible";
    EXPECT_TRUE(rayee) << "échelle " << GetParam() << " : "
                       << CompterEcarts(capture, hauteurEcran - 1)
                       << " pixels hors des rayures sur la dernière ligne";
}

INSTANTIATE_TEST_SUITE_P(Echelles, PixelsX, testing::Values("2", "1.25"));
