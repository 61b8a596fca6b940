#include "cli/serie_images.h"

#include "core/commun/fichier_atomique.h"
#include "core/dessin/rendu_ecran.h"
#include "core/fichiers/enregistrement_image.h"
#include "core/fichiers/fichier_motifs.h"
#include "core/memoire/memoire_motifs.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

ResultatDe<PlanSerie> PlanifierSerie(const OptionsImages& options) {
    const ResultatDe<MotifsSerie> lue = LireMotifsSerie(options.serie);
    if (!lue)
        return lue.echec();
    const MotifsSerie& serie = *lue;
    PlanSerie plan;
    // Lines past the 500 the memory keeps are not drawn: said, not dropped in silence.
    QStringList laissees;
    if (options.motifs && serie.lecture.motifsLaisses > 0)
        laissees << QStringLiteral("les %1 dernières lignes de motifs (sur %2)")
                        .arg(serie.lecture.motifsLaisses)
                        .arg(serie.lecture.lignesMotifs);
    if (serie.lecture.couleursLaissees > 0)
        laissees << QStringLiteral("les %1 dernières lignes de couleurs (sur %2)")
                        .arg(serie.lecture.couleursLaissees)
                        .arg(serie.lecture.lignesCouleurs);
    if (!laissees.isEmpty())
        plan.remarque = QStringLiteral("%1 : seules les %2 premières lignes de chaque liste sont "
                                       "lues ; laissées de côté : %3")
                            .arg(options.serie)
                            .arg(entreesMemoire)
                            .arg(laissees.join(QStringLiteral(", ")));
    const QFileInfo sortie(options.sortie);
    plan.dossier = options.sortie.left(options.sortie.size() - sortie.fileName().size());
    plan.prefixe = sortie.completeBaseName();
    plan.bitmap = sortie.suffix().compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0;
    auto ajouter = [&plan](DescriptionDessin d, const JeuCouleurs& c) {
        AppliquerCouleurs(d, c);
        plan.images.append(d);
    };
    if (options.motifs) {
        for (const TMotifCouleur& m : serie.motifs) {
            DescriptionDessin d = options.description;
            AppliquerMotif(d, m);
            for (const JeuCouleurs& c : serie.couleurs)
                ajouter(d, c);
        }
    } else {
        for (const JeuCouleurs& c : serie.couleurs)
            ajouter(options.description, c);
    }
    if (plan.images.isEmpty())
        return Resultat{
            .ok = false,
            .message =
                QStringLiteral("%1 : aucune image à dessiner (aucun %2 dans le fichier)")
                    .arg(options.serie, serie.couleurs.isEmpty() ? QStringLiteral("jeu de couleurs")
                                                                 : QStringLiteral("motif")),
            .fichier = options.serie};
    if (const QString refus = RefusNumerotation(options.premier, plan.images.size());
        !refus.isEmpty())
        return Resultat{.ok = false, .message = refus};
    return plan;
}

QString RefusNumerotation(int premier, qsizetype nombre) {
    if (qint64(premier) + nombre - 1 <= std::numeric_limits<int>::max())
        return {};
    return QStringLiteral("premier : les %1 images numérotées à partir de %2 dépasseraient %3")
        .arg(nombre)
        .arg(premier)
        .arg(std::numeric_limits<int>::max());
}

namespace {

// One run of a series on several threads: the pictures handed out in order, which of them are
// whole on disk, and the first failure.
class ExecutionSerie {
public:
    ExecutionSerie(const PlanSerie& plan, const OptionsImages& options)
        : plan_(plan)
        , options_(options)
        , total_(int(plan.images.size()))
        , ecrite_(static_cast<size_t>(total_))
        , premierEchec_(total_) {}

    // Each worker renders, encodes and writes whole pictures: flushing a file waits on the
    // disk, so twice as many workers as cores keep both cores busy. No picture is started
    // after a failure; the ones already started finish whole. `progression` is called on the
    // calling thread as the first pictures are all written.
    void Executer(const std::function<void(int)>& progression) {
        const int nombre = std::clamp(2 * QThread::idealThreadCount(), 2, 8);
        std::vector<std::thread> travailleurs;
        for (int t = 0; t < std::min(nombre, total_); ++t)
            travailleurs.emplace_back([this] { Travailler(); });
        SuivreProgression(progression);
        for (std::thread& t : travailleurs)
            t.join();
    }

    // Ends the run once Executer returned and says what it left. Every picture before the first
    // failure was handed out before it and has finished whole (a failure among them would be the
    // first). The later ones that were written are removed, so that the series on disk is its first
    // pictures, in order, without a hole.
    BilanSerie Conclure() {
        BilanSerie bilan;
        bilan.ecrites = premierEchec_;
        bilan.erreur = erreur_;
        if (premierEchec_ < total_)
            bilan.echec = Nom(premierEchec_);
        for (int i = premierEchec_ + 1; i < total_; ++i) {
            if (ecrite_[size_t(i)] && !QFile::remove(plan_.dossier + Nom(i)))
                bilan.restees.append(Nom(i));
        }
        if (!bilan.restees.isEmpty() || premierEchec_ < total_)
            SynchroniserDossierDuFichier(plan_.dossier + Nom(0));
        return bilan;
    }

private:
    QString Nom(int i) const {
        return NomFichierImage(plan_.prefixe, options_.premier + i, plan_.bitmap);
    }

    // The next picture to make, or nothing once all are handed out or one has failed.
    std::optional<int> Prendre() {
        std::lock_guard verrouille(verrou_);
        if (premierEchec_ < total_ || suivante_ >= total_)
            return std::nullopt;
        return suivante_++;
    }

    // Renders picture i, reusing the raster of the worker's previous picture, and writes it
    // (the first picture's bytes as the plan holds them, when it does).
    Resultat Ecrire(int i, QImage& recyclage) const {
        DescriptionDessin d = plan_.images[i];
        const QString chemin = plan_.dossier + Nom(i);
        if (i == 0 && !plan_.premiereEncodee.isEmpty())
            return EcrireFichierEntier(plan_.premiereEncodee, chemin);
        QImage image = DessinerImage(d, d.typeDessin, std::move(recyclage));
        const Resultat r = image.isNull()
                               ? Resultat{.ok = false,
                                          .message = QStringLiteral("%1 : %2").arg(
                                              chemin, MessageRenduImpossible(d))}
                               : EcrireImage(image, chemin, plan_.bitmap, options_.qualiteJpeg);
        recyclage = std::move(image);
        return r;
    }

    // Records how picture i ended and wakes the calling thread.
    void Consigner(int i, const Resultat& r) {
        {
            std::lock_guard verrouille(verrou_);
            if (r) {
                ecrite_[size_t(i)] = 1;
                while (enTete_ < total_ && ecrite_[size_t(enTete_)])
                    ++enTete_;
            } else if (i < premierEchec_) {
                premierEchec_ = i;
                erreur_ = r.message;
            }
        }
        changement_.notify_all();
    }

    void Travailler() {
        QImage recyclage;
        while (const std::optional<int> i = Prendre())
            Consigner(*i, Ecrire(*i, recyclage));
    }

    // Calls `progression` as the count of the first pictures all written grows, until every
    // picture is written or one has failed.
    void SuivreProgression(const std::function<void(int)>& progression) {
        std::unique_lock verrouille(verrou_);
        int annonce = 0;
        for (;;) {
            changement_.wait(verrouille, [&] {
                return enTete_ != annonce || premierEchec_ < total_ || enTete_ == total_;
            });
            if (enTete_ != annonce) {
                annonce = enTete_;
                verrouille.unlock();
                progression(annonce);
                verrouille.lock();
            }
            // The count announced, not the one now: the last pictures may have been written
            // while `progression` ran, and their count must still be announced.
            if (annonce == total_ || premierEchec_ < total_)
                break;
        }
    }

    const PlanSerie& plan_;
    const OptionsImages& options_;
    const int total_;
    std::mutex verrou_;
    std::condition_variable changement_;
    int suivante_ = 0;         // next picture a worker takes
    std::vector<char> ecrite_; // the files whole on disk, by index
    int enTete_ = 0;           // the pictures 0..enTete_-1 are all written
    int premierEchec_;         // index of the first picture that failed
    QString erreur_;
};

} // namespace

BilanSerie ExecuterSerie(const PlanSerie& plan, const OptionsImages& options,
                         const std::function<void(int)>& progression) {
    if (const Resultat dossier = CreerDossier(plan.dossier); !dossier) {
        BilanSerie bilan;
        bilan.erreur = dossier.message;
        bilan.echec = NomFichierImage(plan.prefixe, options.premier, plan.bitmap);
        return bilan;
    }
    ExecutionSerie execution(plan, options);
    execution.Executer(progression);
    return execution.Conclure();
}
