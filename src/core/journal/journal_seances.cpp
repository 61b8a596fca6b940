#include "core/journal/journal_seances.h"

#include "core/commun/chemins.h"
#include "core/journal/fichier_journal.h"
#include "core/journal/ligne_seance.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace {
const QString schema[] = {
    QStringLiteral("CREATE TABLE IF NOT EXISTS seances ("
                   "id INTEGER PRIMARY KEY,"
                   "eleve TEXT NOT NULL,"
                   "debut TEXT NOT NULL,"
                   "debut_epoch_ms INTEGER NOT NULL,"
                   "duree_ms INTEGER NOT NULL DEFAULT 0,"
                   "fond TEXT NOT NULL DEFAULT '',"
                   "image1 TEXT NOT NULL DEFAULT '',"
                   "image2 TEXT NOT NULL DEFAULT '',"
                   "image3 TEXT NOT NULL DEFAULT '',"
                   "mode TEXT NOT NULL DEFAULT '',"
                   "deplacements_clavier INTEGER NOT NULL DEFAULT 0,"
                   "deplacements_souris INTEGER NOT NULL DEFAULT 0,"
                   "deplacements_contacteur INTEGER NOT NULL DEFAULT 0,"
                   "deplacements_regard INTEGER NOT NULL DEFAULT 0,"
                   "selections INTEGER NOT NULL DEFAULT 0,"
                   "agrandissements INTEGER NOT NULL DEFAULT 0,"
                   "reductions INTEGER NOT NULL DEFAULT 0,"
                   "delai_premier_deplacement_ms INTEGER,"
                   "fin TEXT)"),
    QStringLiteral("CREATE INDEX IF NOT EXISTS seances_eleve_debut "
                   "ON seances (eleve, debut_epoch_ms)"),
};

// "2026-03-04T09:05:00.250+01:00": ISO 8601, local time with its offset.
QString TexteDebut(const QDateTime& debut) {
    const int decalage = debut.offsetFromUtc();
    const int minutes = std::abs(decalage) / 60;
    return debut.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) +
           (decalage < 0 ? QLatin1Char('-') : QLatin1Char('+')) +
           QStringLiteral("%1:%2")
               .arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// A null text would be bound as NULL; the text columns hold an empty text instead.
QString NonNul(const QString& texte) {
    return texte.isNull() ? QString(QLatin1String("")) : texte;
}

void LierCompteurs(QSqlQuery& q, const CompteursSeance& c) {
    q.bindValue(QStringLiteral(":clavier"), c.deplacementsClavier);
    q.bindValue(QStringLiteral(":souris"), c.deplacementsSouris);
    q.bindValue(QStringLiteral(":contacteur"), c.deplacementsContacteur);
    q.bindValue(QStringLiteral(":regard"), c.deplacementsRegard);
    q.bindValue(QStringLiteral(":selections"), c.selections);
    q.bindValue(QStringLiteral(":agrandissements"), c.agrandissements);
    q.bindValue(QStringLiteral(":reductions"), c.reductions);
}

const QString miseAJour = QStringLiteral(
    "UPDATE seances SET duree_ms = :duree, mode = :mode, deplacements_clavier = :clavier, "
    "deplacements_souris = :souris, deplacements_contacteur = :contacteur, "
    "deplacements_regard = :regard, selections = :selections, "
    "agrandissements = :agrandissements, reductions = :reductions, "
    "delai_premier_deplacement_ms = :delai, fin = :fin WHERE id = :id");
} // namespace

QString FichierJournal(const Chemins& chemins) {
    return chemins.dossierParametres + QStringLiteral("/journal.sqlite");
}

QString LettreMode(int mode) {
    switch (mode) {
    case 0:
        return QStringLiteral("C");
    case 1:
        return QStringLiteral("B");
    case 2:
        return QStringLiteral("S");
    default:
        return {};
    }
}

JournalSeances::JournalSeances(const Horloge& horloge)
    : horloge_(horloge)
    , nomConnexion_(QStringLiteral("journal-seances-") +
                    QUuid::createUuid().toString(QUuid::WithoutBraces)) {}

JournalSeances::~JournalSeances() {
    Fermer();
}

void JournalSeances::Fermer() {
    enService_ = false;
    idOuverte_ = 0;
    if (base_.isValid()) {
        base_.close();
        base_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(nomConnexion_);
    }
}

QString JournalSeances::Ouvrir(const QString& chemin) {
    Fermer();
    chemin_ = chemin;
    signale_ = false;
    const QString echec = QStringLiteral("Le journal des séances %1 ne peut pas être ouvert : %2. "
                                         "L'animation fonctionne, mais ses séances ne sont pas "
                                         "enregistrées.");
    bool corrompu = false;
    const QString raison = OuvrirUneFois(corrompu);
    if (raison.isEmpty())
        return {};
    if (!corrompu)
        return echec.arg(chemin, raison);
    Fermer();
    const QString copie = MettreJournalDeCote(chemin_);
    if (copie.isEmpty())
        return echec.arg(chemin, raison + QStringLiteral(" ; il ne peut pas être mis de côté"));
    bool encore = false;
    const QString nouvelle = OuvrirUneFois(encore);
    if (!nouvelle.isEmpty())
        return echec.arg(chemin, nouvelle);
    return QStringLiteral("Le journal des séances %1 était illisible (%2). Il est gardé sous le "
                          "nom %3 et un nouveau journal commence.")
        .arg(chemin, raison, copie);
}

QString JournalSeances::OuvrirUneFois(bool& corrompu) {
    const QString raison = PreparerFichierPrive(chemin_);
    if (!raison.isEmpty())
        return raison;
    base_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nomConnexion_);
    if (!base_.isValid())
        return QStringLiteral("le module SQLite de Qt (libqt6sql6-sqlite) est absent");
    base_.setDatabaseName(chemin_);
    base_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(delaiOccupeMs_));
    if (!base_.open()) {
        corrompu = EstCorruption(base_.lastError());
        return RaisonSql(base_.lastError());
    }
    const QString initialisation = Initialiser(corrompu);
    if (!initialisation.isEmpty())
        return initialisation;
    enService_ = true;
    return {};
}

QString JournalSeances::Initialiser(bool& corrompu) {
    QSqlQuery q(base_);
    auto echec = [&](const QSqlError& erreur) {
        corrompu = EstCorruption(erreur);
        return RaisonSql(erreur);
    };
    if (!q.exec(QStringLiteral("PRAGMA quick_check(1)")) || !q.next())
        return echec(q.lastError());
    if (q.value(0).toString() != QLatin1String("ok")) {
        corrompu = true;
        return QStringLiteral("contenu abîmé : %1").arg(q.value(0).toString());
    }
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        return echec(q.lastError());
    const int version = q.value(0).toInt();
    if (version > versionSchema)
        return QStringLiteral("il a été écrit par une version plus récente du programme "
                              "(schéma %1, celui-ci lit le schéma %2)")
            .arg(version)
            .arg(versionSchema);
    q.finish();
    if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) ||
        !q.exec(QStringLiteral("PRAGMA synchronous=NORMAL")))
        return echec(q.lastError());
    q.finish();
    if (!base_.transaction())
        return echec(base_.lastError());
    bool ok = true;
    if (version < versionSchema) {
        for (const QString& instruction : schema)
            ok = ok && q.exec(instruction);
        ok = ok && q.exec(QStringLiteral("PRAGMA user_version = %1").arg(versionSchema));
    }
    // The sessions a killed run left open: their last written counts stand.
    ok = ok && q.exec(QStringLiteral("UPDATE seances SET fin = '%1' WHERE fin IS NULL")
                          .arg(FinSeance::interrompue));
    if (!ok) {
        const QSqlError erreur = q.lastError();
        base_.rollback();
        return echec(erreur);
    }
    if (!base_.commit())
        return echec(base_.lastError());
    return {};
}

void JournalSeances::Signaler(const QString& raison) {
    enService_ = false;
    idOuverte_ = 0;
    if (signale_)
        return;
    signale_ = true;
    if (signaler_)
        signaler_(QStringLiteral("Le journal des séances %1 ne peut pas être écrit : %2. "
                                 "L'animation continue, mais ses séances ne sont plus "
                                 "enregistrées.")
                      .arg(chemin_, raison));
}

bool JournalSeances::Executer(const QString& sql, const std::function<void(QSqlQuery&)>& lier,
                              qint64* idInsere) {
    if (!enService_)
        return false;
    if (!base_.transaction()) {
        Signaler(RaisonSql(base_.lastError()));
        return false;
    }
    QSqlQuery q(base_);
    if (!q.prepare(sql)) {
        const QSqlError erreur = q.lastError();
        base_.rollback();
        Signaler(RaisonSql(erreur));
        return false;
    }
    lier(q);
    if (!q.exec()) {
        const QSqlError erreur = q.lastError();
        base_.rollback();
        Signaler(RaisonSql(erreur));
        return false;
    }
    if (idInsere != nullptr)
        *idInsere = q.lastInsertId().toLongLong();
    q.finish();
    if (!base_.commit()) {
        Signaler(RaisonSql(base_.lastError()));
        return false;
    }
    return true;
}

qint64 JournalSeances::AjouterSeance(const Seance& s) {
    qint64 id = 0;
    Executer(
        QStringLiteral("INSERT INTO seances (eleve, debut, debut_epoch_ms, duree_ms, fond, image1, "
                       "image2, image3, mode, deplacements_clavier, deplacements_souris, "
                       "deplacements_contacteur, deplacements_regard, selections, "
                       "agrandissements, reductions, delai_premier_deplacement_ms, fin) VALUES "
                       "(:eleve, :debut, :epoch, :duree, :fond, :image1, :image2, :image3, :mode, "
                       ":clavier, :souris, :contacteur, :regard, :selections, :agrandissements, "
                       ":reductions, :delai, :fin)"),
        [&](QSqlQuery& q) {
            q.bindValue(QStringLiteral(":eleve"), NonNul(s.eleve));
            q.bindValue(QStringLiteral(":debut"), TexteDebut(s.debut.toLocalTime()));
            q.bindValue(QStringLiteral(":epoch"), s.debut.toMSecsSinceEpoch());
            q.bindValue(QStringLiteral(":duree"), s.dureeMs);
            q.bindValue(QStringLiteral(":fond"), NonNul(s.fond));
            for (int i = 0; i < 3; ++i)
                q.bindValue(QStringLiteral(":image%1").arg(i + 1),
                            NonNul(s.images[static_cast<size_t>(i)]));
            q.bindValue(QStringLiteral(":mode"), NonNul(s.mode));
            LierCompteurs(q, s.compteurs);
            q.bindValue(QStringLiteral(":delai"), s.delaiPremierDeplacementMs
                                                      ? QVariant(*s.delaiPremierDeplacementMs)
                                                      : QVariant(QMetaType::fromType<qint64>()));
            q.bindValue(QStringLiteral(":fin"),
                        s.fin.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : s.fin);
        },
        &id);
    return id;
}

void JournalSeances::CommencerSeance(const QString& eleve, const QString& fond,
                                     const std::array<QString, 3>& images, int mode) {
    if (seanceOuverte())
        CloreSansCompteurs(FinSeance::relance);
    if (!enService_)
        return;
    Seance s;
    s.eleve = eleve;
    s.debut = horloge_.Maintenant();
    s.fond = fond;
    s.images = images;
    s.mode = LettreMode(mode);
    const qint64 debut = horloge_.Millisecondes();
    idOuverte_ = AjouterSeance(s);
    debutOuvert_ = debut;
    eleveOuvert_ = eleve;
}

void JournalSeances::EnregistrerSeance(const CompteursSeance& compteurs, int mode) {
    TerminerSeance(compteurs, mode, QString());
}

void JournalSeances::TerminerSeance(const CompteursSeance& compteurs, int mode,
                                    const QString& fin) {
    if (!seanceOuverte())
        return;
    const qint64 id = idOuverte_;
    const qint64 debut = debutOuvert_;
    const qint64 duree = horloge_.Millisecondes() - debut;
    if (!fin.isEmpty())
        idOuverte_ = 0;
    Executer(miseAJour, [&](QSqlQuery& q) {
        q.bindValue(QStringLiteral(":duree"), duree);
        q.bindValue(QStringLiteral(":mode"), LettreMode(mode));
        LierCompteurs(q, compteurs);
        q.bindValue(QStringLiteral(":delai"),
                    compteurs.instantPremierDeplacement >= 0
                        ? QVariant(compteurs.instantPremierDeplacement - debut)
                        : QVariant(QMetaType::fromType<qint64>()));
        q.bindValue(QStringLiteral(":fin"),
                    fin.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : fin);
        q.bindValue(QStringLiteral(":id"), id);
    });
}

void JournalSeances::CloreSansCompteurs(const QString& fin) {
    const qint64 id = idOuverte_;
    const qint64 duree = horloge_.Millisecondes() - debutOuvert_;
    idOuverte_ = 0;
    Executer(QStringLiteral("UPDATE seances SET duree_ms = :duree, fin = :fin WHERE id = :id"),
             [&](QSqlQuery& q) {
                 q.bindValue(QStringLiteral(":duree"), duree);
                 q.bindValue(QStringLiteral(":fin"), fin);
                 q.bindValue(QStringLiteral(":id"), id);
             });
}

std::vector<Seance> JournalSeances::Seances(const QString& eleve) {
    std::vector<Seance> seances;
    if (!enService_)
        return seances;
    QSqlQuery q(base_);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("SELECT %1 FROM seances WHERE eleve = :eleve "
                                  "ORDER BY debut_epoch_ms, id")
                       .arg(colonnesLues))) {
        Signaler(RaisonSql(q.lastError()));
        return seances;
    }
    q.bindValue(QStringLiteral(":eleve"), eleve);
    if (!q.exec()) {
        Signaler(RaisonSql(q.lastError()));
        return seances;
    }
    while (q.next())
        seances.push_back(LireSeance(q));
    return seances;
}

int JournalSeances::NombreSeances(const QString& eleve) {
    if (!enService_)
        return 0;
    QSqlQuery q(base_);
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM seances WHERE eleve = :eleve"));
    q.bindValue(QStringLiteral(":eleve"), eleve);
    if (!q.exec() || !q.next()) {
        Signaler(RaisonSql(q.lastError()));
        return 0;
    }
    return q.value(0).toInt();
}

bool JournalSeances::RenommerEleve(const QString& ancien, const QString& nouveau) {
    if (ancien == nouveau)
        return true;
    const bool ok =
        Executer(QStringLiteral("UPDATE seances SET eleve = :nouveau WHERE eleve = :ancien"),
                 [&](QSqlQuery& q) {
                     q.bindValue(QStringLiteral(":nouveau"), nouveau);
                     q.bindValue(QStringLiteral(":ancien"), ancien);
                 });
    if (ok && eleveOuvert_ == ancien)
        eleveOuvert_ = nouveau;
    return ok;
}

bool JournalSeances::RetirerSeances(const QString& eleve) {
    const bool ok = Executer(QStringLiteral("DELETE FROM seances WHERE eleve = :eleve"),
                             [&](QSqlQuery& q) { q.bindValue(QStringLiteral(":eleve"), eleve); });
    if (ok && eleveOuvert_ == eleve)
        idOuverte_ = 0;
    return ok;
}
