#pragma once

#include <optional>

// Values that another window writes into the drawing window's fields. Each value that is set
// is written into its field as a display, without running the field's handler; what the
// handlers show follows at once (the colour groups, the fill item named after the background),
// and when a field that draws changed, the picture is drawn once, when the event loop is free.
// The fields left unset are left alone.
struct ChampsDessin {
    std::optional<int> qualiteJpeg;
    std::optional<int> nombreDeMotifs;
    std::optional<int> nombreDeTraces;
    std::optional<int> largeurDePlume;
    std::optional<bool> plumeNoire;
    std::optional<int> choixFond; // the background group: 0 "Fond 1", then the keying colours
    std::optional<int> decalageHorizontal;
    std::optional<int> decalageVertical;
    std::optional<int> tailleFonte;
    std::optional<int> tailleDessin;

    bool operator==(const ChampsDessin&) const = default;
};

// What the other windows of picture making may ask of the drawing window. The drawing window
// keeps its fields as the master copy of what it edits, so every intent goes through them (its
// table of fields); nobody reaches its widgets.
class IntentionsDessin {
public:
    virtual ~IntentionsDessin() = default;

    // Reads the fields into the drawing description and the settings, then the prefix in use.
    // False when a field does not hold a whole number: the drawing window has shown the
    // conversion message, the fields before it are taken, the later ones are not, and the
    // prefix is not read.
    virtual bool LireChamps() = 0;

    // Reads the fields and, when they all read, draws the preview now (a render a field's
    // handler asked for is answered by it).
    virtual void RafraichirApercu() = 0;

    // Puts the values loaded at start-up back into the fields.
    virtual void InitialiserFenetreDessin() = 0;

    // Writes these values into the fields (see ChampsDessin).
    virtual void AppliquerChamps(const ChampsDessin& champs) = 0;

    // The prefixes or the font name changed: the prefix group is refilled with the current
    // prefixes (its handler runs for the prefix in use) and the font name is shown again.
    virtual void AfficherPrefixes() = 0;

    // Runs the " Type de dessin " click handler: the controls of the type, the fill group's
    // colour, a render asked for.
    virtual void AppliquerTypeDessin() = 0;

    // Appends the default pattern-and-colour file to the memory; the viewer gets its text.
    virtual void ChargerFichierParDefaut() = 0;

    // Applies remembered pattern 2 then 1 and colour set 2 then 1, as "2" then "1" in both
    // position fields did (what entry 1 does not apply stays as entry 2 left it); both fields
    // then show 1, and the picture is drawn once.
    virtual void RappelerChoix1() = 0;

    // Shows the drawing window modally; returns when it closes, with the dialog's result.
    virtual int MontrerModal() = 0;

    // Shows the drawing window without modality, in front, then refreshes its preview.
    virtual void MontrerEtRafraichir() = 0;
};
