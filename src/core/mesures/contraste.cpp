/*
 * Turns a grey and a contrast asked in percent into a light and a dark 8-bit colour around that
 * grey, and does so for a whole ladder of contrasts. LireEchelleContraste reads the ladder from
 * text, MarchesDeLEchelle calls MarcheDeContraste for each step, and the steps then go to
 * TexteMarche, AppliquerMarche or MemoireDeLEchelle. Luminances are computed on linear light, so
 * codes pass through LineaireDeCode and come back through CodeDeLineaire. A step that cannot be
 * drawn carries its reason in refus, which has to be tested before its colours are used.
 */
#include "core/mesures/contraste.h"

#include "core/memoire/memoire_motifs.h"
#include "core/mesures/mesures.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>

// The curve is a straight line near black and a power above it. Code 128 is 0.502 of full scale
// and gives about 0.216, far less than half the light of white.
double LineaireDeCode(int code) {
    const double v = std::clamp(code, 0, 255) / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// Inverse of LineaireDeCode, rounded to the nearest code: 0.216 gives 128 again. Clamping first
// keeps a negative number away from the fractional power.
int CodeDeLineaire(double lineaire) {
    const double l = std::clamp(lineaire, 0.0, 1.0);
    const double v = l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
    return std::clamp(int(std::lround(v * 255.0)), 0, 255);
}

namespace {

// Channels in the program's order: red in the low byte, blue in the high byte.
std::array<int, 3> Canaux(Couleur c) {
    return {int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)};
}

// Each channel must already be in 0..255, because nothing is masked here and a larger value would
// spill into the next colour.
Couleur DeCanaux(const std::array<int, 3>& c) {
    return Couleur(c[0] | (c[1] << 8) | (c[2] << 16));
}

// The weights add up to 1, so a grey has the linear light of its code as luminance.
constexpr std::array<double, 3> poids = {0.2126, 0.7152, 0.0722}; // red, green, blue

} // namespace

double Luminance(Couleur couleur) {
    const auto c = Canaux(couleur);
    double l = 0;
    for (int i = 0; i < 3; ++i)
        l += poids[size_t(i)] * LineaireDeCode(c[size_t(i)]);
    return l;
}

double ContrasteMichelson(Couleur a, Couleur b) {
    const double la = Luminance(a), lb = Luminance(b);
    return la + lb > 0 ? std::abs(la - lb) / (la + lb) : 0.0;
}

// The rank stays 0 here; MarchesDeLEchelle sets it.
MarcheContraste MarcheDeContraste(Couleur gris, double contrastePourcent) {
    MarcheContraste m;
    m.demande = contrastePourcent;
    const double c = contrastePourcent / 100.0;
    const auto canaux = Canaux(gris & 0xFFFFFF);
    const double moyenne = Luminance(gris & 0xFFFFFF);
    // Black stays black under any factor, and the mean is a divisor further down.
    if (moyenne <= 0) {
        m.refus = QStringLiteral("le noir n'a pas de contraste autour de lui");
        return m;
    }
    std::array<int, 3> haut{}, bas{};
    for (size_t i = 0; i < 3; ++i) {
        const double l = LineaireDeCode(canaux[i]);
        // The small margin lets through a light colour that should land exactly on white but
        // exceeds 1 by a floating-point error.
        if (l * (1 + c) > 1.0 + 1e-12) {
            m.refus = QStringLiteral("la couleur claire dépasserait le blanc ; prendre un gris "
                                     "plus sombre ou un contraste plus faible");
            return m;
        }
        // Rounding each channel shifts both the contrast and the mean a little, so these codes are
        // only the centre of the search below.
        haut[i] = CodeDeLineaire(l * (1 + c));
        bas[i] = CodeDeLineaire(l * (1 - c));
    }
    // Colours that round to the same codes cannot draw this contrast.
    if (haut == bas) {
        m.refus = QStringLiteral("moins d'un code de couleur sur 255 d'écart : ce contraste ne "
                                 "se dessine pas en 8 bits");
        return m;
    }
    // Among the pairs one code around the nearest ones (all channels together), the one whose
    // contrast is nearest, keeping the mean luminance; two equal colours never qualify.
    double meilleurEcart = 1e9;
    // The same shift applies to every channel that is not 0, which gives at most nine pairs.
    for (int dh = -1; dh <= 1; ++dh) {
        for (int db = -1; db <= 1; ++db) {
            std::array<int, 3> h = haut, b = bas;
            bool dedans = true;
            for (size_t i = 0; i < 3; ++i) {
                if (canaux[i] == 0)
                    continue; // a channel at 0 stays at 0
                h[i] += dh;
                b[i] += db;
                // This range test has to come before DeCanaux, which packs the channels unchecked.
                dedans = dedans && h[i] >= 0 && h[i] <= 255 && b[i] >= 0 && b[i] <= 255;
            }
            if (!dedans || h == b)
                continue;
            const Couleur claire = DeCanaux(h), sombre = DeCanaux(b);
            const double obtenu = 100.0 * ContrasteMichelson(claire, sombre);
            const double ecartMoyenne =
                std::abs((Luminance(claire) + Luminance(sombre)) / 2.0 - moyenne) / moyenne;
            if (ecartMoyenne > ecartLuminanceMax)
                continue;
            const double ecart = std::abs(obtenu - m.demande);
            // On a tie the first pair found stays. For 808080 at 100 %, the dark colour is 000000,
            // and both AFAFAF and B0B0B0 give exactly 100 %; AFAFAF is kept because dh starts at
            // -1.
            if (ecart < meilleurEcart) {
                meilleurEcart = ecart;
                m.claire = claire;
                m.sombre = sombre;
                m.obtenu = obtenu;
            }
        }
    }
    // For a request of 0 to 100 % a real gap is at most 100 points, so a value this large means
    // that no pair passed the tests.
    if (meilleurEcart > 1e8) {
        m.refus = QStringLiteral("aucune paire de couleurs ne garde la luminance moyenne du gris");
        return m;
    }
    // The colours and obtenu remain filled in on this refusal, so colours other than 0 do not
    // prove that a step is drawn.
    if (meilleurEcart > ecartContrasteMaxPoints) {
        m.refus = QStringLiteral("les codes de couleur les plus proches donnent %1 %, trop loin "
                                 "de %2 %")
                      .arg(TexteReel(m.obtenu, 1), TexteReel(m.demande, 1));
        return m;
    }
    return m;
}

QList<MarcheContraste> MarchesDeLEchelle(const EchelleContraste& e) {
    QList<MarcheContraste> marches;
    for (int k = 0; k < e.nombre; ++k) {
        // Each contrast is computed from the start and not from the step before, so rounding does
        // not build up and a refused step does not end the ladder. A start of 100 and a step of
        // 0.15 give 100, 70.8, 50.1 and so on.
        MarcheContraste m =
            MarcheDeContraste(e.gris, e.departPourcent * std::pow(10.0, -e.pasLog * k));
        m.rang = k + 1;
        marches.append(m);
    }
    return marches;
}

// The parts are checked from left to right and the first wrong one sets erreur, which is left
// untouched on success.
std::optional<EchelleContraste> LireEchelleContraste(const QString& texte, QString& erreur) {
    const QStringList parties = texte.split(QLatin1Char(':'));
    if (parties.size() != 4) {
        erreur = QStringLiteral("'%1' : écrire GRIS:DEPART:PAS:NOMBRE, par exemple "
                                "808080:100:0.15:8")
                     .arg(texte);
        return std::nullopt;
    }
    EchelleContraste e;
    bool ok = false;
    const QString& gris = parties[0];
    const uint valeur = gris.toUInt(&ok, 16);
    // The sign needs its own test, since "+80808" is six characters long.
    if (!ok || gris.size() != 6 || gris.startsWith(QLatin1Char('+')) ||
        gris.startsWith(QLatin1Char('-'))) {
        erreur = QStringLiteral("gris : '%1' n'est pas une couleur hexadécimale de 6 chiffres")
                     .arg(gris);
        return std::nullopt;
    }
    // The digits are blue, green, red, which is already the layout of a Couleur: "0000FF" is red.
    e.gris = Couleur(valeur);
    const auto depart = ReelSaisi(parties[1]);
    if (!depart || *depart <= 0 || *depart > 100) {
        erreur = QStringLiteral("départ : '%1' n'est pas un contraste de plus de 0 à 100 %")
                     .arg(parties[1]);
        return std::nullopt;
    }
    e.departPourcent = *depart;
    const auto pas = ReelSaisi(parties[2]);
    if (!pas || *pas > 10) {
        erreur = QStringLiteral("pas : '%1' n'est pas un pas de 0 à 10 unités log").arg(parties[2]);
        return std::nullopt;
    }
    e.pasLog = *pas;
    bool entier = false;
    const int nombre = parties[3].toInt(&entier);
    if (!entier || nombre < 1 || nombre > 1000 || parties[3].startsWith(QLatin1Char('+'))) {
        erreur = QStringLiteral("nombre : '%1' n'est pas un nombre de marches de 1 à 1000")
                     .arg(parties[3]);
        return std::nullopt;
    }
    e.nombre = nombre;
    return e;
}

namespace {
// Pads to six digits in the order LireEchelleContraste reads, so a printed code can be typed back
// as a grey.
QString Code(Couleur c) {
    return QStringLiteral("%1").arg(uint(c & 0xFFFFFF), 6, 16, QLatin1Char('0')).toUpper();
}
} // namespace

// The two or three texts go in through a single arg call, so a percent sign inside refus is not
// taken for a placeholder.
QString TexteMarche(const MarcheContraste& m) {
    if (!m.refus.isEmpty())
        return QStringLiteral("Marche %1 : %2 % demandé, refusée : %3")
            .arg(m.rang)
            .arg(TexteReel(m.demande, 1), m.refus);
    return QStringLiteral("Marche %1 : %2 % demandé, %3 % obtenu, %4 / %5")
        .arg(m.rang)
        .arg(TexteReel(m.demande, 1), TexteReel(m.obtenu, 1), Code(m.sombre), Code(m.claire));
}

// Does not look at refus: the caller passes a drawn step.
void AppliquerMarche(DescriptionDessin& d, const MarcheContraste& m, Couleur gris) {
    d.couleur1 = m.sombre;
    d.couleur2 = m.claire;
    d.couleur3 = gris;
    d.choixFond = 0;
    d.largeurDePlume = 0;
}

MemoireMotifs MemoireDeLEchelle(const DescriptionDessin& motif, Couleur gris,
                                const QList<MarcheContraste>& marches) {
    // An empty memory, not the one of a program start: its default pattern (letter C, offsets
    // 0, the pattern picture making opens with) and colour set would be found there and give no
    // line.
    MemoireMotifs memoire;
    (void)memoire.MemoriserMotif(motif, motif.nombreDeMotifs);
    // MemoriserCouleurs skips a set already held, so a ladder with a step of 0 gives one set
    // however many steps it has. The empty entries it also searches hold 0, 0, 0, which a drawn
    // step cannot match because its two colours differ.
    for (const MarcheContraste& m : marches) {
        if (!m.refus.isEmpty())
            continue;
        DescriptionDessin d = motif;
        d.couleur1 = m.sombre;
        d.couleur2 = m.claire;
        d.couleur3 = gris;
        (void)memoire.MemoriserCouleurs(d);
    }
    return memoire;
}
