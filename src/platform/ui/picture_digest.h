// A digest of everything an ImGui frame draws: vertices, indices and the
// commands (clip rectangles, textures, ranges). Two frames with the same
// digest look the same, so the frame loop can skip rendering a frame that
// shows nothing new and slow down while the picture stands still.
#pragma once

#include <cstddef>
#include <cstdint>

struct ImDrawData;
struct ImDrawList;

class PictureDigest {
 public:
  // Every list of the frame but `except` (none when null).
  static uint64_t Of(const ImDrawData& drawData, const ImDrawList* except = nullptr);
  static uint64_t OfList(const ImDrawList& list);

  void Add(const void* data, size_t bytes);
  uint64_t Value() const { return h_; }

 private:
  void Mix(uint64_t w);
  uint64_t h_ = 0xCBF29CE484222325ull;
};
