#include "picture/aide_images.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>

namespace {
// The help, one topic a paragraph, in the order the user meets them.
const char* const texteAide[] = {
    "Aide rapide.",
    "",
    "Installation : les fontes spéciales livrées avec le programme (Vistrelle1 et Vistrelle2) "
    "sont à copier dans le dossier des fontes du système. Si le programme ne les trouve pas "
    "au premier lancement, fermez-le et relancez-le plusieurs fois.",
    "",
    "Ce logiciel réalise des images en couleurs ou en noir et blanc, de structure simple, "
    "destinées au travail de la vue. Elles s'utilisent sous la responsabilité de "
    "l'utilisateur.",
    "",
    "Les images sont enregistrées en fichiers bitmap ou Jpeg (les fichiers Jpeg sont plus "
    "petits). Ce sont des figures géométriques ou des motifs (lettres, dessins), en deux ou "
    "trois couleurs, avec si vous le voulez un fond bleu, vert ou rouge prévu pour la "
    "transparence (incrustation).",
    "",
    "Pour réaliser beaucoup d'images, une façon de travailler : acceptez la liste de motifs et "
    "de couleurs proposée, ou chargez-en une avec \"Charger motifs et couleurs\", ou bien "
    "composez d'abord une liste de couleurs puis une liste de motifs, enregistrez-la avec "
    "\"Sauver motifs et couleurs\", et combinez-les.",
    "",
    "Le menu \"Paramètres\" règle la taille des images, les noms des fichiers, le type Jpeg ou "
    "bitmap et le dossier de rangement.",
    "",
    "Impression : un aperçu montre la page avec une cible de centrage, qui n'est pas "
    "imprimée. L'imprimante passe en mode paysage pendant le travail et revient ensuite à son "
    "réglage. Les images enregistrées peuvent servir à des films, des diaporamas ou des "
    "disques pour un lecteur de DVD.",
    "",
    "Le programme s'ouvre sur la page de dessin. Vous pouvez y charger un modèle, par exemple "
    "exemple.jop. Le bouton \"Choisir les couleurs\" mène à la fenêtre des couleurs.",
    "",
    "La fenêtre des couleurs tire au hasard les couleurs du fond et du motif ; \"Retour en "
    "arrière\" revient jusqu'à dix tirages en arrière. Les couleurs s'écrivent aussi en code "
    "hexadécimal : 0 noir, FFFFFF blanc, FF0000 bleu, 00FF00 vert, 0000FF rouge. La couleur "
    "du fond peut se choisir dans la boîte de couleurs du système. exemple.jop contient plus "
    "de 100 jeux de couleurs. Les petites flèches éclaircissent ou foncent une couleur. Une "
    "troisième couleur, facultative, remplit les espaces libres à l'intérieur des motifs ; "
    "elle n'est pas disponible à l'impression. Exemple : un motif sur fond bleu, puis "
    "incrustation du bleu dans un montage vidéo. \"Créer l'image\" ramène au dessin.",
    "",
    "La fenêtre de dessin propose des figures géométriques (rayures, carrés, cercles, etc.) ou "
    "des motifs pris dans les fontes installées, avec \"Choisir la fonte\". Deux fontes sont "
    "fournies avec le programme. Certains dessins ne peuvent pas être utilisés "
    "commercialement.",
    "",
    "Les boutons fléchés reviennent aux motifs et aux couleurs des images déjà enregistrées. "
    "Ces combinaisons s'enregistrent et se rechargent ; un chargement s'ajoute aux "
    "combinaisons présentes et affiche le texte du fichier. 20 motifs avec 40 jeux de couleurs "
    "donnent 800 images.",
    "",
    "Les figures peuvent recevoir une bordure noire ou blanche, de largeur réglable.",
    "",
    "La fenêtre des paramètres choisit le dossier des images et le préfixe des noms de "
    "fichiers (trois préfixes utilisables à la fois), suivi d'un numéro qui augmente à chaque "
    "image et que l'on peut remettre à zéro, le type bitmap ou Jpeg, et la taille de l'image, "
    "libre, au format miniDV / DVD par défaut.",
    "",
    "Un motif ou un caractère seul est centré et se décale avec les boutons fléchés. L'écran "
    "montre l'image à l'échelle 1/2, ou 1/4 pour le Full HD ; l'impression recalcule la taille "
    "pour l'imprimante. Les réglages sont gardés pour la prochaine séance dans les paramètres "
    "de l'utilisateur.",
    "",
    "Vistrelle, réalisation d'images pour le travail de la vue.",
    "",
    "",
    "",
};
} // namespace

TForm5::TForm5(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TForm5"));
    setWindowTitle(
        QStringLiteral("  Aide rapide. Vistrelle, réalisation d'images pour le travail de la vue"));
    resize(697, 526);

    auto* bande = new QWidget(this);
    bande->setObjectName(QStringLiteral("Panel1"));
    bande->setFixedWidth(8);

    auto* texte = new QPlainTextEdit(this);
    texte->setObjectName(QStringLiteral("Memo1"));
    texte->setReadOnly(true);
    texte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont police(QStringLiteral("Sans Serif"), 12);
    police.setStyleHint(QFont::SansSerif);
    texte->setFont(police);
    QStringList lignes;
    for (const char* ligne : texteAide)
        lignes << QString::fromUtf8(ligne);
    texte->setPlainText(lignes.join(QLatin1Char('\n')));

    auto* disposition = new QHBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    disposition->addWidget(bande);
    disposition->addWidget(texte, 1);
}
