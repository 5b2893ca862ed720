// The panels of the random events, drawn over the desktop: a plain event's
// message with its picture and close button, a dilemma with its question and
// up to four choices (then its result and a close button), and the game
// tester's announcement of a well-known game. Each is modal while shown. A
// message or a result closes with its button or Esc; a question waits for a
// choice (each dilemma has one that costs nothing), so Esc never answers it.
#pragma once

class RandomEvents;

class RandomEventsPanel {
 public:
  explicit RandomEventsPanel(RandomEvents& events) : e_(events) {}
  // Once a frame, above the desktop's windows.
  void Draw(float dt);

 private:
  void DrawPlain();
  void DrawDilemma();
  void DrawGameRelease();

  RandomEvents& e_;
  float plainAlpha_ = 0.0f;
  float dilemmaAlpha_ = 0.0f;
  float releaseAlpha_ = 0.0f;
};
