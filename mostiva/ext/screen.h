// Saved screens: texts with two bytes for each cell, its character and then its colour attribute.
#pragma once

namespace mostiva {

/// SHADE_IT(screen): its drop shadow, a copy with every attribute set to 08h (dark grey on black).
/// The bytes 41 1F 42 1F give 41 08 42 08. An argument that is no text gives the empty text.
void SHADE_IT();

}  // namespace mostiva
