#pragma once

#include <QString>

// Makes sure that the settings-store key "Software\Tovex\" + title exists. Nothing is written
// into it; a failure is ignored.
void CreerCleAnimation(const QString& titreApplication);
