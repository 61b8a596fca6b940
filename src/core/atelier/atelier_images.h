#pragma once

#include "core/dessin/description_dessin.h"
#include "core/reglages/reglages.h"

#include <QObject>

// What picture making shares, with one owner: the drawing description and the picture
// settings. The windows of picture making read and write these values through it, and learn
// from its signals what another part changed. It knows no window.
//
// The values are plain: whoever writes one directly (a window reading its fields) says nothing;
// the operations below change several values at once and say so.
class AtelierImages : public QObject {
    Q_OBJECT
public:
    AtelierImages() = default;

    DescriptionDessin& description() { return description_; }
    const DescriptionDessin& description() const { return description_; }
    Reglages& reglages() { return reglages_; }
    const Reglages& reglages() const { return reglages_; }

    // The picture size, file type, prefixes and folder loaded at start-up become the current
    // ones again (reglagesModifies follows). The counters, the quality and the prefix in use
    // stay.
    void AppliquerSessionPrecedente();

Q_SIGNALS:
    // The picture size, file type, prefixes or folder changed as a whole: the windows that show
    // them show them again.
    void reglagesModifies();

private:
    DescriptionDessin description_;
    Reglages reglages_;
};
