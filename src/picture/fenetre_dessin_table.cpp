// The drawing window's table of fields: one row per field, naming its control, the name its
// value is stored and asked under, and the value it edits. Reading the fields, filling them
// with the start-up values or an intent's values, the recall of a pattern and the load of a
// pattern-and-colour file all go through it, and so does a render's request.
#include "picture/fenetre_dessin.h"

#include "controls/dialogues.h"
#include "controls/edit_entier.h"
#include "controls/radio_group.h"
#include "core/commun/entier_decimal.h"
#include "core/dessin/lettre_dessin.h"
#include "core/reglages/reglages.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>

#include <utility>

namespace {
// Writes `valeur` into an integer field as a display; an integer field keeps the number it
// holds (its rule applied) as its typing would. True when the text changed.
bool EcrireEntier(QLineEdit* champ, int valeur) {
    const QString texte = QString::number(valeur);
    if (champ->text() == texte)
        return false;
    champ->setText(texte);
    if (auto* entier = qobject_cast<TCustomEditEntier*>(champ))
        entier->setNombreEntier(valeur);
    return true;
}

bool ChoisirItem(TRadioGroup* groupe, int item) {
    if (groupe->ItemIndex() == item)
        return false;
    groupe->setItemIndex(item);
    return true;
}
} // namespace

// In the order they are read (LireParametresDessin), then those that are not read.
void TForm2::CreerTableChamps() {
    champs_ = {
        LierLettre(),
        LierEntier(champLargeurPlume_, "largeurDePlume", &DescriptionDessin::largeurDePlume),
        LierPlume(),
        LierEntier(champDecalageHorizontal_, "decalageHorizontal",
                   &DescriptionDessin::decalageHorizontal),
        LierEntier(champDecalageVertical_, "decalageVertical",
                   &DescriptionDessin::decalageVertical),
        LierQualite(),
        LierEntier(champTailleDessin_, "tailleDessin", &DescriptionDessin::tailleDessin),
        LierEntier(champNombreTraces_, "nombreDeTraces", &DescriptionDessin::nombreDeTraces),
        LierEntier(champTailleMotif_, "tailleFonte", &DescriptionDessin::tailleFonte),
        LierEntier(champNombreMotifs_, "nombreDeMotifs", &DescriptionDessin::nombreDeMotifs),
        LierFonte(),
        LierStyle(),
        LierTypeDessin(),
        LierGroupe(groupeFond_, "choixFond", &DescriptionDessin::choixFond),
        LierGroupe(groupeRemplissage_, "choixRemplissage", &DescriptionDessin::choixRemplissage)};
}

bool TForm2::LireEntierDuChamp(const QLineEdit* champ, int& valeur) {
    const std::optional<int> v = EntierDecimal(champ->text());
    if (!v) {
        // The field's name first: the message comes back at every change until it is fixed.
        dialogues_.Erreur(this, MessageEntierIncorrect(champ->accessibleName(), champ->text()));
        return false;
    }
    valeur = *v;
    return true;
}

TForm2::ChampDessin TForm2::LierEntier(QLineEdit* champ, const char* nom,
                                       int DescriptionDessin::*membre) {
    return {champ, nom,
            [this, champ, membre] { return LireEntierDuChamp(champ, description_.*membre); },
            [champ, membre](const ValeursChamps& v) {
                return EcrireEntier(champ, v.description.*membre);
            },
            // The value changes, or the field shows another number or none (emptied).
            [this, champ, membre](const ValeursChamps& v) {
                const std::optional<int> affiche = EntierDecimal(champ->text());
                return v.description.*membre != description_.*membre || !affiche ||
                       *affiche != v.description.*membre;
            }};
}

TForm2::ChampDessin TForm2::LierGroupe(TRadioGroup* groupe, const char* nom,
                                       int DescriptionDessin::*membre) {
    return {groupe,
            nom,
            {},
            [this, groupe, membre](const ValeursChamps& v) {
                description_.*membre = v.description.*membre;
                return ChoisirItem(groupe, v.description.*membre);
            },
            [this, groupe, membre](const ValeursChamps& v) {
                return v.description.*membre != description_.*membre ||
                       groupe->ItemIndex() != v.description.*membre;
            }};
}

TForm2::ChampDessin TForm2::LierLettre() {
    return {champLettre_, "lettre",
            [this] {
                // An empty field keeps the previous letter.
                if (const std::optional<char> octet = OctetDeLettre(champLettre_->text()))
                    description_.lettre = *octet;
                return true;
            },
            [this](const ValeursChamps& v) {
                const QString texte = TexteDeLettre(v.description.lettre);
                if (champLettre_->text() == texte)
                    return false;
                champLettre_->setText(texte);
                return true;
            },
            [this](const ValeursChamps& v) {
                const std::optional<char> affiche = OctetDeLettre(champLettre_->text());
                return v.description.lettre != description_.lettre ||
                       (affiche && *affiche != v.description.lettre);
            }};
}

TForm2::ChampDessin TForm2::LierPlume() {
    return {groupePlume_, "plumeNoire",
            [this] {
                description_.plumeNoire = groupePlume_->ItemIndex() == 0;
                return true;
            },
            [this](const ValeursChamps& v) {
                return ChoisirItem(groupePlume_, v.description.plumeNoire ? 0 : 1);
            },
            [this](const ValeursChamps& v) {
                return v.description.plumeNoire != description_.plumeNoire ||
                       (groupePlume_->ItemIndex() == 0) != v.description.plumeNoire;
            }};
}

// The JPEG quality belongs to the settings; its field has no handler, so it never renders.
TForm2::ChampDessin TForm2::LierQualite() {
    return {champQualiteJpeg_, "qualiteJpeg",
            [this] { return LireEntierDuChamp(champQualiteJpeg_, reglages_.qualiteJpeg); },
            [this](const ValeursChamps& v) {
                (void)EcrireEntier(champQualiteJpeg_, v.qualiteJpeg);
                return false;
            },
            [this](const ValeursChamps& v) {
                return v.qualiteJpeg != reglages_.qualiteJpeg;
            }};
}

// The font's name is a label: it shows the description's name and renders nothing itself.
TForm2::ChampDessin TForm2::LierFonte() {
    return {etiquetteFonte_,
            "NomFonte",
            {},
            [this](const ValeursChamps& v) {
                description_.NomFonte = v.description.NomFonte;
                etiquetteFonte_->setText(v.description.NomFonte);
                return false;
            },
            [this](const ValeursChamps& v) {
                return v.description.NomFonte != description_.NomFonte ||
                       etiquetteFonte_->text() != v.description.NomFonte;
            }};
}

// A style outside the six items keeps the group as it is (as the font dialog leaves it).
TForm2::ChampDessin TForm2::LierStyle() {
    return {groupeStyle_,
            "styleFonte",
            {},
            [this](const ValeursChamps& v) {
                description_.styleFonte = v.description.styleFonte;
                const int item = ItemPourStyle(v.description.styleFonte);
                return item >= 0 && ChoisirItem(groupeStyle_, item);
            },
            [this](const ValeursChamps& v) {
                return v.description.styleFonte != description_.styleFonte;
            }};
}

// The drawing type is shown by two groups: " Type de dessin " and the figure.
TForm2::ChampDessin TForm2::LierTypeDessin() {
    return {groupeTypeDessin_,
            "typeDessin",
            {},
            [this](const ValeursChamps& v) {
                const QSignalBlocker silence(groupeTypeTrace_);
                const int t = v.description.typeDessin;
                description_.typeDessin = t;
                const bool figure = t >= RayuresVerticales && t <= Triangles;
                const bool change = figure && ChoisirItem(groupeTypeTrace_, t - 1);
                return ChoisirItem(groupeTypeDessin_, t == MotifGlyphe ? 1 : 0) || change;
            },
            [this](const ValeursChamps& v) {
                return v.description.typeDessin != description_.typeDessin;
            }};
}

TForm2::ValeursChamps TForm2::ValeursCourantes() const {
    return {description_, reglages_.qualiteJpeg};
}

QStringList TForm2::PrendreIntention(const ChampsDessin& c, ValeursChamps& v) {
    QStringList noms;
    const auto prendre = [&noms](const char* nom, const std::optional<int>& valeur, int& cible) {
        if (!valeur)
            return;
        cible = *valeur;
        noms << QLatin1String(nom);
    };
    DescriptionDessin& d = v.description;
    prendre("qualiteJpeg", c.qualiteJpeg, v.qualiteJpeg);
    prendre("nombreDeMotifs", c.nombreDeMotifs, d.nombreDeMotifs);
    prendre("nombreDeTraces", c.nombreDeTraces, d.nombreDeTraces);
    prendre("largeurDePlume", c.largeurDePlume, d.largeurDePlume);
    if (c.plumeNoire) {
        d.plumeNoire = *c.plumeNoire;
        noms << QStringLiteral("plumeNoire");
    }
    prendre("choixFond", c.choixFond, d.choixFond);
    prendre("decalageHorizontal", c.decalageHorizontal, d.decalageHorizontal);
    prendre("decalageVertical", c.decalageVertical, d.decalageVertical);
    prendre("tailleFonte", c.tailleFonte, d.tailleFonte);
    prendre("tailleDessin", c.tailleDessin, d.tailleDessin);
    return noms;
}

bool TForm2::AfficherValeurs(const ValeursChamps& valeurs,
                             const std::function<bool(const ChampDessin&)>& choisi) {
    bool rendre = false;
    for (const ChampDessin& champ : champs_) {
        if (!choisi(champ))
            continue;
        const QSignalBlocker silence(champ.controle);
        rendre = champ.afficher(valeurs) || rendre;
    }
    AfficherEtatDesGroupes();
    return rendre;
}

void TForm2::AfficherEtatDesGroupes() {
    MontrerControlesDuType(groupeTypeDessin_->ItemIndex() == 1);
    if (const int fond = groupeFond_->ItemIndex(); fond >= 0)
        groupeRemplissage_->setItem(RemplirCommeFond, groupeFond_->Items().at(fond));
    AfficherFond();
    AfficherRemplissage();
}

void TForm2::AppliquerChamps(const ChampsDessin& champs) {
    ValeursChamps valeurs = ValeursCourantes();
    const QStringList noms = PrendreIntention(champs, valeurs);
    if (AfficherValeurs(
            valeurs, [&noms](const ChampDessin& c) { return noms.contains(QLatin1String(c.nom)); }))
        DemanderRendu();
}

bool TForm2::LireParametresDessin() {
    for (const ChampDessin& champ : champs_)
        if (champ.lire && !champ.lire())
            return false;
    return true;
}

void TForm2::DemanderRendu() {
    if (!LireParametresDessin())
        return;
    LirePrefixe();
    if (std::exchange(renduDemande_, true))
        return;
    QTimer::singleShot(0, this, &TForm2::RendreSiDemande);
}

void TForm2::RendreSiDemande() {
    if (renduDemande_)
        AfficherApercu(); // which clears the request
}
