#pragma once

#include "controls/dialogues.h"

#include <QString>

#include <optional>

class QWidget;

// The save dialog of a pattern-and-colour file, then the checks that the dialog cannot make
// itself, in this order: the name gets ".jop" when it lacks it, the default file is refused
// with "Ce fichier est un fichier système", and a file that exists under the completed name is
// replaced only when the user says so. The path to write (".jop" included), or nothing when the
// user cancelled or was refused.
[[nodiscard]] std::optional<QString>
DemanderFichierMotifsAEcrire(QWidget* parent, Dialogues& dialogues, OptionsFichier options);
