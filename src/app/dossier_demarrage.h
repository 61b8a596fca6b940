#pragma once

#include "core/commun/chemins.h"

#include <QString>

class Dialogues;

// The paths of this run (ChoisirDossierDonnees): the program's folder, or for an installed
// copy the user's data folder (QStandardPaths::AppDataLocation of the application named after
// `titre`, "~/.local/share/Vistrelle"), filled at the first start from the shipped folder
// share/vistrelle beside bin/. A folder or file that could not be created is told through
// `dialogues` as a warning, before any window opens. Sets the application's name to `titre`.
// `livreSeul`, when given, is set to true when no folder could be made for the user and the run
// reads the shipped folder, where it writes nothing (the warning said so).
Chemins PreparerChemins(const QString& cheminProgramme, const QString& titre, Dialogues& dialogues,
                        bool* livreSeul = nullptr);
