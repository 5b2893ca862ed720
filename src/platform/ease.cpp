// The eases' curves; see ease.h.
#include "platform/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

float ApplyEase(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::Smooth:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::Accelerating:
      return t * t;
    case Ease::Decelerating:
      return 1 - (1 - t) * (1 - t);
    case Ease::Elastic: {
      // The ends are returned directly because the curve misses 1 slightly at t = 1, giving about
      // 1.0005. In between it overshoots, reaching about 1.35 at t = 0.15, so callers must accept
      // values above 1.
      if (t <= 0) return 0;
      if (t >= 1) return 1;
      const float c = (2 * std::numbers::pi_v<float>) / 3.0f;
      return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * c) + 1.0f;
    }
  }
  return t;
}
