#include "core/fichiers/enregistrement_image.h"

#include "core/memoire/memoire_motifs.h"
#include "core/reglages/reglages.h"

std::optional<int> LireQualiteJpeg(const QString&) {
    return std::nullopt;
}
int& CompteurDuPrefixe(Reglages& reglages, int) {
    return reglages.numeroNetB;
}
std::optional<int> IncrementerCompteur(int) {
    return std::nullopt;
}
QString NomFichierImage(const QString&, int, bool) {
    return {};
}
Resultat CreerDossier(const QString&) {
    return {.ok = false};
}
Resultat EcrireImage(const QImage&, const QString&, bool, int) {
    return {.ok = false};
}
ResultatEnregistrement EnregistrerImage(DescriptionDessin&, Reglages&, MemoireMotifs&,
                                        const DemandeEnregistrement&) {
    return {.ok = false};
}
