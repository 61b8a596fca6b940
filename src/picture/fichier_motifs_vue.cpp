#include "picture/fichier_motifs_vue.h"

TForm6::TForm6(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TForm6"));
    setWindowTitle(QStringLiteral("Fichier motifs et couleurs (en base 16, sur 3 octets)"));
}
