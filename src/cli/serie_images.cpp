#include "cli/serie_images.h"

#include "core/commun/fichier_atomique.h"
#include "core/dessin/rendu_ecran.h"
#include "core/fichiers/ecriture_image.h"
#include "core/fichiers/enregistrement_image.h"
#include "core/fichiers/fichier_motifs.h"

#include <QFileInfo>

#include <atomic>
#include <condition_variable>
#include <limits>
#include <map>
#include <mutex>
#include <thread>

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
    const QFileInfo sortie(options.sortie);
    plan.dossier = options.sortie.left(options.sortie.size() - sortie.fileName().size());
    plan.prefixe = sortie.completeBaseName();
    plan.bitmap = sortie.suffix().compare(QLatin1String("bmp"), Qt::CaseInsensitive) == 0;
    auto ajouter = [&plan](DescriptionDessin d, const TMotifCouleur& c) {
        d.couleur1 = c.couleur1;
        d.couleur2 = c.couleur2;
        d.couleur3 = c.couleur3;
        plan.images.append(d);
    };
    if (options.motifs) {
        for (const TMotifCouleur& m : motifs) {
            DescriptionDessin d = options.description;
            d.NomFonte = m.NomFonte;
            d.lettre = m.lettre;
            d.tailleFonte = m.tailleFonte;
            d.nombreDeMotifs = m.nombreDeMotifs;
            d.decalageHorizontal = m.decalageHorizontal;
            d.decalageVertical = m.decalageVertical;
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
    if (qint64(options.premier) + plan.images.size() - 1 > std::numeric_limits<int>::max()) {
        erreur = QStringLiteral("premier : les %1 images numérotées à partir de %2 dépasseraient "
                                "%3")
                     .arg(plan.images.size())
                     .arg(options.premier)
                     .arg(std::numeric_limits<int>::max());
        return std::nullopt;
    }
    return plan;
}

namespace {

// One picture ready to write: its bytes, or why it cannot be.
struct Encodee {
    QByteArray octets;
    QString erreur;
};

} // namespace

BilanSerie ExecuterSerie(const PlanSerie& plan, const OptionsImages& options,
                         const std::function<void(int)>& progression) {
    BilanSerie bilan;
    if (const Resultat dossier = CreerDossier(plan.dossier); !dossier) {
        bilan.erreur = dossier.message;
        return bilan;
    }
    const int total = int(plan.images.size());
    // At most this many pictures encoded ahead of the writer, so memory stays bounded.
    constexpr int avanceMax = 4;
    std::mutex verrou;
    std::condition_variable changement;
    std::map<int, Encodee> prets;
    int suivante = 0;   // next picture a worker takes
    int ecrites = 0;    // pictures the writer is done with
    bool arret = false; // the writer stopped at a failure

    auto travailleur = [&]() {
        QImage recyclage;
        for (;;) {
            int i;
            {
                std::unique_lock verrouille(verrou);
                changement.wait(verrouille, [&] {
                    return arret || suivante >= total || suivante < ecrites + avanceMax;
                });
                if (arret || suivante >= total)
                    return;
                i = suivante++;
            }
            DescriptionDessin d = plan.images[i];
            const QString nom =
                plan.dossier + NomFichierImage(plan.prefixe, options.premier + i, plan.bitmap);
            Encodee e;
            QImage image = DessinerImage(d, d.typeDessin, std::move(recyclage));
            if (image.isNull()) {
                e.erreur = QStringLiteral("%1 : image de %2 × %3 pixels trop grande pour la "
                                          "mémoire, ou vide")
                               .arg(nom)
                               .arg(d.apercuImpression ? d.largeurPageApercu : d.LargeurEcran)
                               .arg(d.apercuImpression ? d.hauteurPageApercu : d.HauteurEcran);
            } else {
                QString erreurJpeg;
                const std::optional<QByteArray> octets =
                    plan.bitmap ? EncoderBmp(image)
                                : EncoderJpeg(image, options.qualiteJpeg, &erreurJpeg);
                if (octets)
                    e.octets = *octets;
                else
                    e.erreur = QStringLiteral("Impossible d'encoder l'image du fichier %1 %2")
                                   .arg(nom, erreurJpeg);
            }
            recyclage = std::move(image);
            {
                std::lock_guard verrouille(verrou);
                prets.emplace(i, std::move(e));
            }
            changement.notify_all();
        }
    };

    std::thread premier(travailleur), second(travailleur);
    for (int i = 0; i < total; ++i) {
        Encodee e;
        {
            std::unique_lock verrouille(verrou);
            changement.wait(verrouille, [&] { return prets.count(i) != 0; });
            e = std::move(prets.at(i));
            prets.erase(i);
        }
        const QString chemin =
            plan.dossier + NomFichierImage(plan.prefixe, options.premier + i, plan.bitmap);
        Resultat r;
        if (!e.erreur.isEmpty())
            r = {.ok = false, .message = e.erreur};
        else
            r = EcrireFichierEntier(e.octets, chemin);
        {
            std::lock_guard verrouille(verrou);
            if (r)
                ecrites = i + 1;
            else
                arret = true;
        }
        changement.notify_all();
        if (!r) {
            bilan.erreur = r.message;
            break;
        }
        bilan.ecrites = i + 1;
        progression(bilan.ecrites);
    }
    premier.join();
    second.join();
    return bilan;
}
