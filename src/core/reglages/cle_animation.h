#pragma once

#include <QString>

// Makes sure that the settings-store key "Software\Tovex\" + title exists. Nothing is written
// into it; a failure is ignored. A file-based key is created empty and 0600; a link at its name
// is left as it is, and nothing is created through it.
void CreerCleAnimation(const QString& titreApplication);
