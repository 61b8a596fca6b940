/*
 * Keeps the chosen screen in the settings store as a bare name and finds it again among the
 * screens the caller passes in; a name that matches none falls back to the caller's default.
 */
#include "core/reglages/ecran_eleve.h"

#include "core/reglages/magasin_reglages.h"

#include <QScreen>
#include <QtMath>

namespace {
const QString nomReglage = QStringLiteral("EcranEleve");
} // namespace

QString LireEcranEleve(const MagasinReglages& magasin) {
    return magasin.LireTexte(nomReglage).value_or(QString());
}

bool EcrireEcranEleve(MagasinReglages& magasin, const QString& nom) {
    if (!magasin.OuvrirEnEcriture())
        return false;
    magasin.EcrireTexte(nomReglage, nom);
    magasin.Fermer();
    return true;
}

QString DecrireEcran(const QScreen& ecran) {
    // Qt's geometry is in device-independent pixels: a width of 1280 at a ratio of 1.5 is listed
    // as 1920.
    const qreal ratio = ecran.devicePixelRatio();
    return QStringLiteral("%1 (%2 × %3)")
        .arg(ecran.name())
        .arg(qRound(ecran.geometry().width() * ratio))
        .arg(qRound(ecran.geometry().height() * ratio));
}

QScreen* TrouverEcranNomme(const QList<QScreen*>& ecrans, const QString& nom, QScreen* parDefaut) {
    if (nom.isEmpty())
        return parDefaut;
    for (QScreen* ecran : ecrans)
        if (ecran != nullptr && ecran->name() == nom)
            return ecran;
    return parDefaut;
}
