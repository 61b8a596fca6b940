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
#include <thread>
#include <vector>

std::optional<PlanSerie> PlanifierSerie(const OptionsImages& options, QString& erreur) {
    QString texte;
    if (const Resultat lu = LireFichierMotifs(options.serie, texte); !lu) {
        erreur = lu.message;
        return std::nullopt;
    }
    const DecoupageMotifs decoupage = DecouperTexteMotifs(texte);
    if (decoupage.vide) {
        erreur = QStringLiteral("%1 : %2").arg(options.serie, messageFichierVide);
        return std::nullopt;
    }
    // What the reader stores into an empty memory: at most 500 of each, colour lines that give
    // colours 1 and 2 both 0 store nothing.
    QList<TMotifCouleur> motifs;
    for (const QStringView ligne :
         decoupage.motifs.first(std::min<qsizetype>(decoupage.motifs.size(), entreesMemoire))) {
        TMotifCouleur e;
        LireLigneMotif(ligne, e);
        motifs.append(e);
    }
    QList<TMotifCouleur> couleurs;
    for (const QStringView ligne :
         decoupage.couleurs.first(std::min<qsizetype>(decoupage.couleurs.size(), entreesMemoire))) {
        TMotifCouleur e;
        if (LireLigneCouleurs(ligne, e))
            couleurs.append(e);
    }
    PlanSerie plan;
    // Lines past the 500 the memory keeps are not drawn: said, not dropped in silence.
    QStringList laissees;
    if (options.motifs && decoupage.lignesMotifs > entreesMemoire)
        laissees << QStringLiteral("les %1 dernières lignes de motifs (sur %2)")
                        .arg(decoupage.lignesMotifs - entreesMemoire)
                        .arg(decoupage.lignesMotifs);
    if (decoupage.lignesCouleurs > entreesMemoire)
        laissees << QStringLiteral("les %1 dernières lignes de couleurs (sur %2)")
                        .arg(decoupage.lignesCouleurs - entreesMemoire)
                        .arg(decoupage.lignesCouleurs);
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
    auto ajouter = [&plan](DescriptionDessin d, const TMotifCouleur& c) {
        AppliquerCouleurs(d, CouleursDe(c));
        plan.images.append(d);
    };
    if (options.motifs) {
        for (const TMotifCouleur& m : motifs) {
            DescriptionDessin d = options.description;
            AppliquerMotif(d, m);
            for (const TMotifCouleur& c : couleurs)
                ajouter(d, c);
        }
    } else {
        for (const TMotifCouleur& c : couleurs)
            ajouter(options.description, c);
    }
    if (plan.images.isEmpty()) {
        erreur = QStringLiteral("%1 : aucune image à dessiner (aucun %2 dans le fichier)")
                     .arg(options.serie, couleurs.isEmpty() ? QStringLiteral("jeu de couleurs")
                                                            : QStringLiteral("motif"));
        return std::nullopt;
    }
    erreur = RefusNumerotation(options.premier, plan.images.size());
    if (!erreur.isEmpty())
        return std::nullopt;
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

BilanSerie ExecuterSerie(const PlanSerie& plan, const OptionsImages& options,
                         const std::function<void(int)>& progression) {
    BilanSerie bilan;
    if (const Resultat dossier = CreerDossier(plan.dossier); !dossier) {
        bilan.erreur = dossier.message;
        bilan.echec = NomFichierImage(plan.prefixe, options.premier, plan.bitmap);
        return bilan;
    }
    const int total = int(plan.images.size());
    std::mutex verrou;
    std::condition_variable changement;
    int suivante = 0;                                     // next picture a worker takes
    std::vector<char> ecrite(static_cast<size_t>(total)); // the files whole on disk, by index
    int enTete = 0;           // the pictures 0..enTete-1 are all written
    int premierEchec = total; // index of the first picture that failed
    QString erreur;

    // Each worker renders, encodes and writes whole pictures: flushing a file waits on the disk,
    // so twice as many workers as cores keep both cores busy. No picture is started after a
    // failure; the ones already started finish whole.
    auto travailleur = [&]() {
        QImage recyclage;
        for (;;) {
            int i;
            {
                std::lock_guard verrouille(verrou);
                if (premierEchec < total || suivante >= total)
                    return;
                i = suivante++;
            }
            DescriptionDessin d = plan.images[i];
            const QString chemin =
                plan.dossier + NomFichierImage(plan.prefixe, options.premier + i, plan.bitmap);
            QImage image = DessinerImage(d, d.typeDessin, std::move(recyclage));
            const Resultat r = image.isNull()
                                   ? Resultat{.ok = false,
                                              .message = QStringLiteral("%1 : %2").arg(
                                                  chemin, MessageRenduImpossible(d))}
                                   : EcrireImage(image, chemin, plan.bitmap, options.qualiteJpeg);
            recyclage = std::move(image);
            {
                std::lock_guard verrouille(verrou);
                if (r) {
                    ecrite[size_t(i)] = 1;
                    while (enTete < total && ecrite[size_t(enTete)])
                        ++enTete;
                } else if (i < premierEchec) {
                    premierEchec = i;
                    erreur = r.message;
                }
            }
            changement.notify_all();
        }
    };

    const int nombre = std::clamp(2 * QThread::idealThreadCount(), 2, 8);
    std::vector<std::thread> travailleurs;
    for (int t = 0; t < std::min(nombre, total); ++t)
        travailleurs.emplace_back(travailleur);
    {
        std::unique_lock verrouille(verrou);
        int annonce = 0;
        for (;;) {
            changement.wait(verrouille, [&] {
                return enTete != annonce || premierEchec < total || enTete == total;
            });
            if (enTete != annonce) {
                annonce = enTete;
                verrouille.unlock();
                progression(annonce);
                verrouille.lock();
            }
            if (enTete == total || premierEchec < total)
                break;
        }
    }
    for (std::thread& t : travailleurs)
        t.join();
    // Every picture before the first failure was handed out before it and has finished whole
    // (a failure among them would be the first). The later ones that were written are removed,
    // so that the series on disk is its first pictures, in order, without a hole.
    bilan.ecrites = premierEchec;
    bilan.erreur = erreur;
    if (premierEchec < total)
        bilan.echec = NomFichierImage(plan.prefixe, options.premier + premierEchec, plan.bitmap);
    for (int i = premierEchec + 1; i < total; ++i) {
        if (!ecrite[size_t(i)])
            continue;
        const QString nom = NomFichierImage(plan.prefixe, options.premier + i, plan.bitmap);
        if (!QFile::remove(plan.dossier + nom))
            bilan.restees.append(nom);
    }
    if (!bilan.restees.isEmpty() || premierEchec < total)
        SynchroniserDossierDuFichier(plan.dossier +
                                     NomFichierImage(plan.prefixe, options.premier, plan.bitmap));
    return bilan;
}
