#include "core/fichiers/fichier_motifs.h"

QString TexteMotifsCouleurs(const MemoireMotifs&) {
    return QStringLiteral("\r");
}
QString LigneMotif(const TMotifCouleur&) {
    return {};
}
QString LigneCouleurs(const TMotifCouleur&) {
    return {};
}
DecoupageMotifs DecouperTexteMotifs(QStringView) {
    return {};
}
void LireLigneMotif(QStringView, TMotifCouleur&) {}
bool LireLigneCouleurs(QStringView, TMotifCouleur&) {
    return false;
}
LectureMotifs LireTexteMotifs(QStringView, MemoireMotifs&) {
    return {.ok = false, .message = messageFichierVide};
}
void AjusterMaxima(const LectureMotifs&, MemoireMotifs&) {}
Resultat LireFichierMotifs(const QString&, QString&) {
    return {.ok = false};
}
LectureMotifs ChargerMotifsCouleurs(const QString&, MemoireMotifs&, QString&) {
    return {.ok = false};
}
LectureMotifs ChargerFichierParDefaut(const QString&, MemoireMotifs&, QString&) {
    return {.ok = false};
}
QString CheminMotifsAvecExtension(const QString& chemin) {
    return chemin;
}
bool EstFichierSysteme(const QString&) {
    return false;
}
Resultat SauverMotifsCouleurs(const MemoireMotifs&, const QString&) {
    return {.ok = false};
}
QString TexteNomFichierMotifs(const QString&) {
    return {};
}
