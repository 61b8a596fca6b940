#pragma once

class TAboutBox;
class TForm1;
class TForm2;
class TForm3;
class TForm5;
class TForm6;

// Wires the windows of picture making to one another, the one place that knows them all: the
// drawing window's menu opens the settings, the quick help and the about box modally; closing
// the drawing window reads the picture settings after its own fields; F1 in the settings window
// and in the viewer opens the quick help too; the pattern-and-colour
// files it reads go to the viewer, which becomes the drawing window's child window so that a
// modal drawing window does not block it: it must be destroyed before the drawing window.
void RelierFenetresImages(TForm2& dessin, TForm3& parametres, TForm5& aideRapide,
                          TAboutBox& aPropos, TForm6& visionneuse);

// Wires the colour chooser and the drawing window: "Choisir les couleurs" hands the current
// colours back to the chooser (which comes forward) before the drawing window closes;
// "Permuter couleurs 1 et 2" runs the chooser's swap before the drawing window refreshes; the
// chooser's help (F1) is the drawing window's help.
void RelierChoixCouleurs(TForm1& choix, TForm2& dessin);
