// The eases of every interface transition: how a value's linear progress
// (0..1) is bent into a motion. The screens' own fades and the interface
// kit's tweens share these, so a "smooth" fade looks the same everywhere.
#pragma once

// The five eases the interface uses.
enum class Ease {
  Linear,
  Smooth,        // eases in and out
  Accelerating,  // eases in
  Decelerating,  // eases out
  Elastic,       // springs past the target and settles
};

// Maps linear progress t (0..1, clamped) through `ease`; 0 gives 0 and 1 gives 1.
float ApplyEase(Ease ease, float t);
