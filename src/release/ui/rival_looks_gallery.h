// The gallery's picture of the rivals' looks: four products of the market,
// each drawn with its maker's look of the kind and the look values of its
// own levels, as a product preview draws them.
#pragma once

namespace RivalLooksGallery {

// Puts the demo products in the market catalogue of the loaded slot (once).
void Prepare();
// Draws them in a window over the game screen; `time` turns the backlights.
void Draw(float time);

}  // namespace RivalLooksGallery
