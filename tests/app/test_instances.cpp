// Several runs of the program at once, as separate processes (instance_programme.cpp): one
// data folder takes one run at a time, and a run that was killed does not keep it.
#include "app/verrou_donnees.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace {
// A run of the program in its own process, on the data folder `dossier`.
// With `disquePlein`, every file it writes stays empty, as on a full disk: the limit of a
// file's size is 0 (SIGXFSZ ignored, so a write fails instead of killing it), which holds for
// root too.
class Instance {
public:
    explicit Instance(
        const QString& dossier, bool disquePlein = false,
        const QProcessEnvironment& environnement = QProcessEnvironment::systemEnvironment()) {
        processus_.setProgram(QStringLiteral(VISTRELLE_INSTANCE));
        processus_.setArguments({dossier});
        processus_.setProcessEnvironment(environnement);
        processus_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (disquePlein)
            processus_.setChildProcessModifier([] {
                const struct rlimit aucun = {0, 0};
                ::setrlimit(RLIMIT_FSIZE, &aucun);
                ::signal(SIGXFSZ, SIG_IGN);
            });
        processus_.start();
    }
    ~Instance() {
        if (processus_.state() != QProcess::NotRunning) {
            processus_.kill();
            processus_.waitForFinished();
        }
    }
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;

    // The next line the run writes, without its line break; empty when it ended first. The
    // time limit only keeps a broken run from hanging the test.
    QString Ligne() {
        while (!processus_.canReadLine())
            if (!processus_.waitForReadyRead(60000))
                return {};
        return QString::fromUtf8(processus_.readLine()).trimmed();
    }
    void Envoyer(const QString& commande) {
        processus_.write((commande + QLatin1Char('\n')).toUtf8());
    }
    // Waits for the end of the run; its exit code, or -1 when it did not end by itself.
    int Fin() {
        if (!processus_.waitForFinished(60000) || processus_.exitStatus() != QProcess::NormalExit)
            return -1;
        return processus_.exitCode();
    }
    QString Reste() { return QString::fromUtf8(processus_.readAllStandardOutput()); }
    void Tuer() {
        processus_.kill();
        processus_.waitForFinished();
    }
    // SIGTERM: the run is asked to end, as the window system's logout or a plain kill does.
    void Terminer() { processus_.terminate(); }

private:
    QProcess processus_;
};

// Every file and folder under `dossier`, with its size and time of change.
QStringList Etat(const QString& dossier) {
    QStringList etat;
    QDirIterator it(dossier, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        etat << QStringLiteral("%1 %2 %3")
                    .arg(f.filePath())
                    .arg(f.size())
                    .arg(f.lastModified().toMSecsSinceEpoch());
    }
    etat.sort();
    return etat;
}

QByteArray Lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

QByteArray Ligne(const char* nom) {
    return QByteArray(nom) + "\t\t\t\t\t0\t0\t2\t0\t0\t0\r\n";
}
} // namespace

// A opens and adds AliceA; B, started on the same folder, is refused with a message naming
// the folder and writes nothing; A closes and keeps AliceA. Then a run killed with SIGKILL
// leaves its lock behind, and the next run takes it over.
TEST(Instances, UneSeuleSeanceParDossierDeDonnees) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("Parameters")));
    const QString eleves = dossier.filePath(QStringLiteral("Parameters/listeEleves.lel"));

    Instance a(dossier.path());
    ASSERT_EQ(a.Ligne(), QStringLiteral("prete"));
    a.Envoyer(QStringLiteral("ajouter AliceA"));
    ASSERT_EQ(a.Ligne(), QStringLiteral("ajoute AliceA"));

    const QStringList avant = Etat(dossier.path());
    {
        Instance b(dossier.path());
        EXPECT_EQ(b.Fin(), 1);
        const QString sortie = b.Reste();
        EXPECT_TRUE(
            sortie.contains(QStringLiteral("avertissement : Vistrelle est déjà ouvert avec le "
                                           "dossier de données ") +
                            QDir::toNativeSeparators(dossier.path())))
            << sortie.toStdString();
        EXPECT_TRUE(sortie.endsWith(QStringLiteral("refusee\n"))) << sortie.toStdString();
    }
    EXPECT_EQ(Etat(dossier.path()), avant);

    a.Envoyer(QStringLiteral("fermer"));
    EXPECT_EQ(a.Fin(), 0);
    EXPECT_EQ(Lire(eleves), Ligne("AliceA"));
    EXPECT_FALSE(QFileInfo::exists(FichierVerrou(dossier.path())));

    {
        Instance tuee(dossier.path());
        ASSERT_EQ(tuee.Ligne(), QStringLiteral("prete"));
        tuee.Tuer();
    }
    ASSERT_TRUE(QFileInfo::exists(FichierVerrou(dossier.path())));
    Instance suivante(dossier.path());
    ASSERT_EQ(suivante.Ligne(), QStringLiteral("prete"));
    suivante.Envoyer(QStringLiteral("ajouter BrunoB"));
    ASSERT_EQ(suivante.Ligne(), QStringLiteral("ajoute BrunoB"));
    suivante.Envoyer(QStringLiteral("fermer"));
    EXPECT_EQ(suivante.Fin(), 0);
    EXPECT_EQ(Lire(eleves), Ligne("AliceA") + Ligne("BrunoB"));
}

namespace {
// Every row of the session log of `dossier`, as "eleve|fin", and the integrity check.
QStringList LignesJournal(const QString& dossier) {
    QStringList lignes;
    {
        QSqlDatabase base =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("lecture"));
        base.setDatabaseName(dossier + QStringLiteral("/Parameters/journal.sqlite"));
        EXPECT_TRUE(base.open());
        QSqlQuery q(base);
        EXPECT_TRUE(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
        lignes << q.value(0).toString();
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT eleve, IFNULL(fin, 'ouverte') FROM seances "
                                          "ORDER BY id")));
        while (q.next())
            lignes << q.value(0).toString() + QLatin1Char('|') + q.value(1).toString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("lecture"));
    return lignes;
}
} // namespace

// A run killed during an animation session leaves a readable log holding the session as it
// was started; the next run closes it as interrupted and records its own.
TEST(Instances, SeanceTueeJournalLisible) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("Parameters")));
    {
        Instance tuee(dossier.path());
        ASSERT_EQ(tuee.Ligne(), QStringLiteral("prete"));
        tuee.Envoyer(QStringLiteral("ajouter Ana"));
        ASSERT_EQ(tuee.Ligne(), QStringLiteral("ajoute Ana"));
        tuee.Envoyer(QStringLiteral("animer"));
        ASSERT_EQ(tuee.Ligne(), QStringLiteral("anime"));
        tuee.Tuer();
    }
    EXPECT_EQ(LignesJournal(dossier.path()), (QStringList{"ok", "Ana|ouverte"}));

    Instance suivante(dossier.path());
    ASSERT_EQ(suivante.Ligne(), QStringLiteral("prete"));
    suivante.Envoyer(QStringLiteral("ajouter Bob"));
    ASSERT_EQ(suivante.Ligne(), QStringLiteral("ajoute Bob"));
    suivante.Envoyer(QStringLiteral("animer"));
    ASSERT_EQ(suivante.Ligne(), QStringLiteral("anime"));
    suivante.Envoyer(QStringLiteral("fermer"));
    EXPECT_EQ(suivante.Fin(), 0);
    EXPECT_EQ(suivante.Reste(), QString());
    // The pupil list was lost with the killed run; its session was not.
    EXPECT_EQ(LignesJournal(dossier.path()),
              (QStringList{"ok", "Ana|interrompue", "Bob|fermeture"}));
}

// A run ended by SIGTERM during an animation session records that session as ended with the
// program, not as interrupted, and keeps the pupil added during the run.
TEST(Instances, SeanceTermineeParSigtermEnregistree) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("Parameters")));
    Instance instance(dossier.path());
    ASSERT_EQ(instance.Ligne(), QStringLiteral("prete"));
    instance.Envoyer(QStringLiteral("ajouter Ana"));
    ASSERT_EQ(instance.Ligne(), QStringLiteral("ajoute Ana"));
    instance.Envoyer(QStringLiteral("animer"));
    ASSERT_EQ(instance.Ligne(), QStringLiteral("anime"));
    instance.Terminer();
    EXPECT_EQ(instance.Fin(), 0);
    EXPECT_EQ(LignesJournal(dossier.path()), (QStringList{"ok", "Ana|fermeture"}));
    QFile liste(dossier.filePath(QStringLiteral("Parameters/listeEleves.lel")));
    ASSERT_TRUE(liste.open(QIODevice::ReadOnly));
    EXPECT_TRUE(liste.readAll().startsWith("Ana\t"));
}

// A folder whose lock cannot be taken refuses the run, which writes nothing; the message says
// what was found in the lock's place and what to do: a folder or a file that names no process
// is to be removed; a lock file that cannot be made (a full disk) is told with its reason.
TEST(Instances, VerrouImpossibleRefuseLaSeance) {
    struct Cas {
        const char* nom;
        std::function<void(const QString& verrou)> preparer;
        bool disquePlein;
        QStringList attendus; // parts of the message, with the data folder as %1
    };
    const Cas cas[] = {
        {"dossier",
         [](const QString& verrou) { ASSERT_TRUE(QDir().mkdir(verrou)); },
         false,
         {QStringLiteral("Le dossier de données %1 contient un dossier « .vistrelle.verrou » à "
                         "la place du fichier de verrou de Vistrelle"),
          QStringLiteral("retirez ce dossier (%1/.vistrelle.verrou)")}},
        {"fichier abîmé",
         [](const QString& verrou) {
             QFile f(verrou);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("pas un verrou\n");
         },
         false,
         {QStringLiteral("Le fichier de verrou %1/.vistrelle.verrou du dossier de données %1 est "
                         "illisible"),
          QStringLiteral("retirez ce fichier")}},
        {"fichier vide",
         [](const QString& verrou) {
             QFile f(verrou);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         },
         false,
         {QStringLiteral("illisible"), QStringLiteral("retirez ce fichier")}},
        {"disque plein",
         [](const QString&) {},
         true,
         {QStringLiteral("Impossible de créer le fichier de verrou %1/.vistrelle.verrou : le "
                         "disque est peut-être plein"),
          QStringLiteral("dossier de données %1 ")}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        ASSERT_TRUE(QDir(dossier.path()).mkdir(QStringLiteral("Parameters")));
        c.preparer(FichierVerrou(dossier.path()));
        const QStringList avant = Etat(dossier.path());
        Instance instance(dossier.path(), c.disquePlein);
        EXPECT_EQ(instance.Fin(), 1);
        const QString sortie = instance.Reste();
        for (const QString& attendu : c.attendus)
            EXPECT_TRUE(sortie.contains(QString(attendu).replace(
                QStringLiteral("%1"), QDir::toNativeSeparators(dossier.path()))))
                << sortie.toStdString();
        EXPECT_FALSE(sortie.contains(QStringLiteral("déjà ouvert"))) << sortie.toStdString();
        EXPECT_TRUE(sortie.endsWith(QStringLiteral("refusee\n"))) << sortie.toStdString();
        EXPECT_EQ(Etat(dossier.path()), avant);
    }
}

// When no folder can be made for the user, the run shows the shipped folder and writes nothing
// there: a lock that cannot be made there does not refuse it. The user's folder is under a
// plain file, which root cannot make a folder in either.
TEST(Instances, DossierLivreSansVerrouOuvert) {
    QTemporaryDir racine;
    ASSERT_TRUE(racine.isValid());
    const QString bin = racine.filePath(QStringLiteral("bin"));
    const QString livre =
        QDir::cleanPath(bin + QLatin1Char('/') + QStringLiteral(VISTRELLE_DONNEES_LIVREES));
    for (const QString& sous : {QStringLiteral("Pictures"), QStringLiteral("Parameters")})
        ASSERT_TRUE(QDir().mkpath(livre + QLatin1Char('/') + sous));
    ASSERT_TRUE(QDir().mkpath(bin));
    QFile fichier(racine.filePath(QStringLiteral("fichier")));
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.close();
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert(QStringLiteral("XDG_DATA_HOME"),
                         racine.filePath(QStringLiteral("fichier/donnees")));
    Instance instance(bin, true, environnement);
    const QString avertissement = instance.Ligne();
    ASSERT_TRUE(
        avertissement.startsWith(QStringLiteral("avertissement : Impossible de créer le dossier")))
        << avertissement.toStdString();
    ASSERT_EQ(instance.Ligne(), QStringLiteral("prete"));
    instance.Envoyer(QStringLiteral("fermer"));
    EXPECT_EQ(instance.Fin(), 0);
    EXPECT_FALSE(QFileInfo::exists(FichierVerrou(livre)));
}
