#pragma once

// Sizes of the drawing window's layout, shared by its units.
namespace mesures_dessin {
// The right-hand panel's width at the design size.
inline constexpr int largeurPanneau = 304;
// The figure kinds' group: over the whole figure block in "Tracés", shorter in "Motifs".
inline constexpr int hauteurTracesFigures = 200;
inline constexpr int hauteurTracesMotifs = 89;
// Every number field of the panel has this width.
inline constexpr int largeurChampNombre = 52;
} // namespace mesures_dessin
