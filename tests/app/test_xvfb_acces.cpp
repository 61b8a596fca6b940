// The real program under an X server of its own (Xvfb, no window manager), driven with xdotool
// as a pupil with one switch and an adult would drive it: the keys and the pointer go through
// the X server, its keyboard grab and its key repeat, which the in-process tests cannot show.
#include "fichiers_test.h"
#include "serveur_x.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QRect>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

// Window ids, titles and geometries as text in the failure messages.
void PrintTo(const QString& texte, std::ostream* sortie) {
    *sortie << '"' << texte.toStdString() << '"';
}
void PrintTo(const QRect& r, std::ostream* sortie) {
    *sortie << r.width() << 'x' << r.height() << '+' << r.x() << '+' << r.y();
}

namespace {
constexpr int largeurEcran = 1600;
constexpr int hauteurEcran = 1000;

const QString titreAnimation = QStringLiteral("Animation");
const QString titrePrincipale = QStringLiteral("Vistrelle");

QByteArray Lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

// The program in its own folder (a copy of the executable with the shipped pictures and
// parameters), with the pupil Ana on the locked screen in "Un contacteur" with steps of 50 px.
class EcranAccesX : public testing::Test {
protected:
    void SetUp() override {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (xvfb.isEmpty() || xdotool_.isEmpty())
            GTEST_SKIP() << "Xvfb ou xdotool absent (paquets xvfb et xdotool, scripts/deps.sh)";
        ASSERT_TRUE(dossier_.isValid() && maison_.isValid());

        const QString programme = dossier_.filePath(QStringLiteral("vistrelle"));
        ASSERT_TRUE(InstallerProgrammeDans(QStringLiteral(VISTRELLE_PROGRAMME), dossier_.path()));
        // The shipped pictures, named: 100 x 100, 100 x 100 and 120 x 70 on Fond2.jpg; mode S.
        eleves_ = "Ana\tPictures/Sprite1.bmp\tPictures/Sprite2.bmp\tPictures/Sprite3.bmp\t"
                  "Pictures/Fond2.jpg\t0\t0\t2\t0\t0\t0\r\n";
        acces_ = "[Ana]\r\nmode=1\r\npas=50\r\nintervalle=1500\r\nantirebond=0\r\n"
                 "maintien=0\r\nfixation=1500\r\nrayon=20\r\nverrouille=1\r\n";
        EcrireOctets(fichierEleves(), eleves_);
        EcrireOctets(fichierAcces(), acces_);

        serveur_ = std::make_unique<ServeurX>(
            xvfb, QStringList{QStringLiteral("-screen"), QStringLiteral("0"),
                              QStringLiteral("%1x%2x24").arg(largeurEcran).arg(hauteurEcran)});
        ASSERT_FALSE(serveur_->affichage().isEmpty()) << "Xvfb n'a pas donné d'affichage";

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* nom :
             {"WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "SESSION_MANAGER", "XAUTHORITY"})
            env.remove(QString::fromLatin1(nom));
        env.insert(QStringLiteral("DISPLAY"), serveur_->affichage());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        const QDir maison(maison_.path());
        env.insert(QStringLiteral("HOME"), maison.path());
        const std::pair<const char*, const char*> xdg[] = {{"XDG_CONFIG_HOME", "config"},
                                                           {"XDG_DATA_HOME", "data"},
                                                           {"XDG_CACHE_HOME", "cache"},
                                                           {"XDG_STATE_HOME", "state"},
                                                           {"XDG_RUNTIME_DIR", "run"}};
        for (const auto& [variable, nom] : xdg) {
            ASSERT_TRUE(maison.mkpath(QString::fromLatin1(nom)));
            env.insert(QString::fromLatin1(variable), maison.filePath(QString::fromLatin1(nom)));
        }
        QFile::setPermissions(maison.filePath(QStringLiteral("run")), QFileDevice::ReadOwner |
                                                                          QFileDevice::WriteOwner |
                                                                          QFileDevice::ExeOwner);
        env_ = env;

        programme_.setProcessEnvironment(env_);
        programme_.setProcessChannelMode(QProcess::ForwardedChannels);
        programme_.start(programme, {});
        ASSERT_TRUE(programme_.waitForStarted());

        // The main window, given the keyboard as a click would (there is no window manager);
        // the pupil list has the keyboard first, and Down picks its first pupil, Ana.
        QString principale;
        ASSERT_TRUE(Attendre([&] { return !(principale = Visible(titrePrincipale)).isEmpty(); }))
            << "la fenêtre principale ne s'est pas montrée";
        Xdotool({QStringLiteral("windowfocus"), principale});
        ASSERT_TRUE(Attendre([&] { return Focus() == principale; }));
        Touches({QStringLiteral("Down"), QStringLiteral("ctrl+m")});

        // The locked screen covers the whole screen and takes the keyboard by itself.
        ASSERT_TRUE(Attendre([&] {
            ecran_ = Visible(titreAnimation);
            return !ecran_.isEmpty() &&
                   Geometrie(ecran_) == QRect(0, 0, largeurEcran, hauteurEcran);
        })) << "l'écran d'animation n'a pas couvert l'écran";
        ASSERT_TRUE(Attendre([&] { return Focus() == ecran_; }))
            << "l'écran verrouillé n'a pas pris le clavier";
    }

    ~EcranAccesX() override {
        if (programme_.state() != QProcess::NotRunning) {
            programme_.kill();
            programme_.waitForFinished();
        }
    }

    QString fichierEleves() const {
        return dossier_.filePath(QStringLiteral("Parameters/listeEleves.lel"));
    }
    QString fichierAcces() const {
        return dossier_.filePath(QStringLiteral("Parameters/listeEleves.acces"));
    }

    // Runs xdotool on the server; its standard output, trimmed.
    QString Xdotool(const QStringList& arguments, bool* reussi = nullptr) const {
        QProcess p;
        p.setProcessEnvironment(env_);
        p.setStandardErrorFile(QProcess::nullDevice());
        p.start(xdotool_, arguments);
        const bool fini = p.waitForFinished(60000);
        if (!fini) {
            p.kill();
            p.waitForFinished();
        }
        if (reussi != nullptr)
            *reussi = fini && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    // Taps of the keys, one after the other, as xdotool names them ("space", "alt+F4").
    void Touches(const QStringList& touches) const {
        bool reussi = false;
        Xdotool(
            QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")} +
                touches,
            &reussi);
        EXPECT_TRUE(reussi) << "xdotool key " << touches.join(QLatin1Char(' ')).toStdString();
    }

    // The first window on screen of that exact title; empty when none.
    QString Visible(const QString& titre) const {
        return Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                        QStringLiteral("--name"), QLatin1Char('^') + titre + QLatin1Char('$')})
            .section(QLatin1Char('\n'), 0, 0);
    }

    QRect Geometrie(const QString& fenetre) const {
        const QString sortie =
            Xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), fenetre});
        int x = -1, y = -1, largeur = -1, hauteur = -1;
        for (const QString& ligne : sortie.split(QLatin1Char('\n'))) {
            const int valeur = ligne.section(QLatin1Char('='), 1).toInt();
            const QString nom = ligne.section(QLatin1Char('='), 0, 0);
            if (nom == QStringLiteral("X"))
                x = valeur;
            else if (nom == QStringLiteral("Y"))
                y = valeur;
            else if (nom == QStringLiteral("WIDTH"))
                largeur = valeur;
            else if (nom == QStringLiteral("HEIGHT"))
                hauteur = valeur;
        }
        return QRect(x, y, largeur, hauteur);
    }

    // The window that has the keyboard.
    QString Focus() const { return Xdotool({QStringLiteral("getwindowfocus")}); }

    // The adult holds Ctrl + Maj + Q until the locked screen is gone; false when it stays.
    bool MaintenirSortie() const {
        const QString touches = QStringLiteral("ctrl+shift+q");
        Xdotool({QStringLiteral("keydown"), touches});
        const bool parti = Attendre([&] { return Visible(titreAnimation).isEmpty(); });
        Xdotool({QStringLiteral("keyup"), touches});
        return parti;
    }

    // SIGTERM, as a logout sends: the program records the session and ends by itself.
    void Terminer() {
        programme_.terminate();
        ASSERT_TRUE(programme_.waitForFinished(delaiEtatMs));
        EXPECT_EQ(programme_.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(programme_.exitCode(), 0);
    }

    // The whole X screen (xwd); null when xwd is missing or failed.
    QImage Capturer() const {
        const QString xwd = QStandardPaths::findExecutable(QStringLiteral("xwd"));
        if (xwd.isEmpty())
            return {};
        QProcess p;
        p.setProcessEnvironment(env_);
        p.setStandardErrorFile(QProcess::nullDevice());
        p.start(xwd, {QStringLiteral("-root"), QStringLiteral("-silent")});
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished();
            return {};
        }
        return LireXwd(p.readAllStandardOutput());
    }

    // Ana's sessions in the log, as "<colonne>|end" (switch moves by default).
    QStringList
    SeancesAna(const QString& colonne = QStringLiteral("deplacements_contacteur")) const {
        QStringList seances;
        {
            QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                          QStringLiteral("journal_xvfb"));
            base.setDatabaseName(dossier_.filePath(QStringLiteral("Parameters/journal.sqlite")));
            EXPECT_TRUE(base.open());
            QSqlQuery q(base);
            EXPECT_TRUE(q.exec(QStringLiteral("SELECT %1, IFNULL(fin, 'ouverte') FROM seances "
                                              "WHERE eleve = 'Ana' ORDER BY id")
                                   .arg(colonne)));
            while (q.next())
                seances << q.value(0).toString() + QLatin1Char('|') + q.value(1).toString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("journal_xvfb"));
        return seances;
    }

    QTemporaryDir dossier_;
    QTemporaryDir maison_;
    QString xdotool_;
    std::unique_ptr<ServeurX> serveur_;
    QProcessEnvironment env_;
    QProcess programme_;
    QString ecran_;     // the animation screen's window
    QByteArray eleves_; // the pupil and access files as written before the start
    QByteArray acces_;
};
} // namespace

// With no picture chosen at first, one tap chooses the first picture; each of the next ten
// taps then moves it one step, and the log counts ten switch moves. The adult's hold leaves.
TEST_F(EcranAccesX, DixAppuisDuContacteurDeplacentLImageDeDixPas) {
    Touches({QStringLiteral("space")});
    QStringList dix;
    for (int i = 0; i < 10; ++i)
        dix << QStringLiteral("space");
    Touches(dix);
    ASSERT_TRUE(MaintenirSortie()) << "le maintien de Ctrl + Maj + Q n'a pas quitté l'écran";
    Terminer();
    EXPECT_EQ(SeancesAna(), QStringList{QStringLiteral("10|écran fermé")});
}

// Escape, Alt+F4 and 500 keys drawn from a fixed seed leave the program running and the locked
// screen over the whole screen with the keyboard, and change neither the pupil file nor the
// access file. Then the adult's hold leaves, back to the main window.
TEST_F(EcranAccesX, VerrouilleSurvitAuxTouchesPuisLeMaintienDeLAdulteLeQuitte) {
    QStringList tirage;
    for (char c = 'a'; c <= 'z'; ++c)
        tirage << QString(QLatin1Char(c));
    for (char c = '0'; c <= '9'; ++c)
        tirage << QString(QLatin1Char(c));
    for (int f = 1; f <= 12; ++f)
        tirage << QStringLiteral("F%1").arg(f);
    tirage << QStringLiteral("Left") << QStringLiteral("Right") << QStringLiteral("Up")
           << QStringLiteral("Down") << QStringLiteral("Escape") << QStringLiteral("Tab")
           << QStringLiteral("Return") << QStringLiteral("space") << QStringLiteral("alt+F4")
           << QStringLiteral("alt+Tab") << QStringLiteral("ctrl+q") << QStringLiteral("ctrl+w")
           << QStringLiteral("ctrl+shift+q");

    const auto verifierEcran = [&](const char* quand) {
        EXPECT_EQ(programme_.state(), QProcess::Running) << quand;
        EXPECT_EQ(Visible(titreAnimation), ecran_) << quand;
        EXPECT_EQ(Geometrie(ecran_), QRect(0, 0, largeurEcran, hauteurEcran)) << quand;
        EXPECT_EQ(Focus(), ecran_) << quand;
    };
    Touches({QStringLiteral("Escape"), QStringLiteral("alt+F4")});
    verifierEcran("après Échap et Alt+F4");

    // Checked after each batch of 50: the program may still be handling the last keys of a
    // batch when it is checked, but each key comes about eight times over the 500, so a key that
    // closed the screen would show after an earlier batch.
    QRandomGenerator hasard(19);
    for (int lot = 0; lot < 10; ++lot) {
        QStringList touches;
        for (int i = 0; i < 50; ++i)
            touches << tirage.at(static_cast<qsizetype>(hasard.bounded(tirage.size())));
        Touches(touches);
        verifierEcran(QStringLiteral("après le lot %1").arg(lot).toUtf8().constData());
        if (HasFailure())
            return;
    }
    EXPECT_EQ(Lire(fichierEleves()), eleves_);
    EXPECT_EQ(Lire(fichierAcces()), acces_);

    ASSERT_TRUE(MaintenirSortie()) << "le maintien de Ctrl + Maj + Q n'a pas quitté l'écran";
    const QString principale = Visible(titrePrincipale);
    EXPECT_FALSE(principale.isEmpty());
    EXPECT_TRUE(Attendre([&] { return Focus() == principale; }));

    Terminer();
    EXPECT_EQ(Lire(fichierEleves()), eleves_);
    EXPECT_EQ(Lire(fichierAcces()), acces_);
    const QStringList seances = SeancesAna();
    ASSERT_EQ(seances.size(), 1);
    EXPECT_TRUE(seances.front().endsWith(QStringLiteral("|écran fermé")))
        << seances.front().toStdString();
}

// The share of the picture's own pixels (all but its transparent colour, its bottom-left pixel)
// that the screen shows with its top-left corner at `coin`, over the columns left of `finX`.
double PartMontree(const QImage& ecran, const QImage& image, QPoint coin, int finX) {
    const QRgb cle = image.pixel(0, image.height() - 1);
    int propres = 0, montres = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width() && coin.x() + x < finX; ++x) {
            if (image.pixel(x, y) == cle)
                continue;
            ++propres;
            montres += (ecran.pixel(coin.x() + x, coin.y() + y) & 0xffffff) ==
                       (image.pixel(x, y) & 0xffffff);
        }
    return propres == 0 ? 0.0 : double(montres) / propres;
}

// A one-switch pupil's screen takes no mouse: the pointer wiggled 50 times between the taps (a
// teacher's mouse, a pupil's hand on it) neither drags the chosen picture nor counts, and the
// picture stands where the switch left it, laid out first in the middle third of the screen.
TEST_F(EcranAccesX, LaSourisAgiteeEntreLesAppuisNeBougeNiNeCompte) {
    if (QStandardPaths::findExecutable(QStringLiteral("xwd")).isEmpty())
        GTEST_SKIP() << "xwd absent (paquet x11-apps, scripts/deps.sh)";
    const auto agiter = [this] {
        QStringList mouvements;
        for (int i = 0; i < 50; ++i)
            mouvements << QStringLiteral("mousemove") << QString::number(100 + (i * 263) % 1400)
                       << QString::number(100 + (i * 151) % 800);
        mouvements << QStringLiteral("mousemove") << QStringLiteral("200") << QStringLiteral("200");
        bool reussi = false;
        Xdotool(mouvements, &reussi);
        EXPECT_TRUE(reussi) << "xdotool mousemove";
    };
    // Picture 1 (100 x 100) is first of the three (320 pixels wide in all) in the middle third
    // (533 pixels from x = 533), a quarter of the 213 pixels left before it; vertically centred.
    const QPoint depart(533 + 213 / 4, (hauteurEcran - 100) / 2);
    const QImage image(dossier_.filePath(QStringLiteral("Pictures/Sprite1.bmp")));
    ASSERT_EQ(image.size(), QSize(100, 100));
    agiter();
    Touches({QStringLiteral("space")}); // chooses picture 1
    agiter();
    Touches({QStringLiteral("space")}); // one step of 50 px to the right
    agiter();
    // Picture 2 stands in front from x = 739 on: only what is left of it is compared.
    const QPoint arrivee = depart + QPoint(50, 0);
    QImage vue;
    const bool montree = Attendre([&] {
        vue = Capturer();
        return !vue.isNull() && PartMontree(vue, image, arrivee, 739) > 0.6;
    });
    EXPECT_TRUE(montree) << "l'image 1 n'est pas là où le contacteur l'a laissée ("
                         << PartMontree(vue, image, arrivee, 739) << " de ses pixels)";
    EXPECT_LT(PartMontree(vue, image, QPoint(200, 200), largeurEcran), 0.1)
        << "l'image 1 a suivi la souris";
    ASSERT_TRUE(MaintenirSortie()) << "le maintien de Ctrl + Maj + Q n'a pas quitté l'écran";
    Terminer();
    EXPECT_EQ(SeancesAna(), QStringList{QStringLiteral("1|écran fermé")});
    EXPECT_EQ(SeancesAna(QStringLiteral("deplacements_souris")),
              QStringList{QStringLiteral("0|écran fermé")});
}
