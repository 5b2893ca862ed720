// Draws the loading screen of a change of screen over everything: the
// circuit backdrop, the logo, the bar and its percentage label riding on the
// fill edge. Its state is the SceneController's.
#pragma once

class SceneController;

namespace LoadingCover {
// Draws the cover when it is shown; `time` (seconds of the run) animates the backdrop.
void Draw(const SceneController& scenes, float time);
}  // namespace LoadingCover
