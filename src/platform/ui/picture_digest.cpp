/*
 * Hashes draw data into 64 bits: Add cuts bytes into eight-byte words and Mix folds each into the
 * running value, so order counts as well as content. Of and OfList each feed a fresh digest
 * through AddList.
 */
#include "platform/ui/picture_digest.h"

#include <imgui.h>

#include <cstring>

void PictureDigest::Mix(uint64_t w) {
  h_ = (h_ ^ w) * 0x9E3779B97F4A7C15ull;
  // Multiplying carries a change only towards higher bits; the shift brings it back down.
  h_ ^= h_ >> 29;
}

void PictureDigest::Add(const void* data, size_t bytes) {
  const auto* p = static_cast<const unsigned char*>(data);
  uint64_t word = 0;
  for (; bytes >= 8; bytes -= 8, p += 8) {
    std::memcpy(&word, p, 8);
    Mix(word);
  }
  // Clears the last full word, so that the tail's unused bytes are zero: 13 bytes give one word,
  // then a 5-byte tail mixed with 5 << 56.
  word = 0;
  if (bytes > 0) std::memcpy(&word, p, bytes);
  // The length goes in too, so that a list that grew by zeros still differs.
  Mix(word ^ (uint64_t{bytes} << 56));
}

namespace {
void AddList(PictureDigest& digest, const ImDrawList& list) {
  digest.Add(list.VtxBuffer.Data, static_cast<size_t>(list.VtxBuffer.Size) * sizeof(ImDrawVert));
  digest.Add(list.IdxBuffer.Data, static_cast<size_t>(list.IdxBuffer.Size) * sizeof(ImDrawIdx));
  for (const ImDrawCmd& cmd : list.CmdBuffer) {
    digest.Add(&cmd.ClipRect, sizeof cmd.ClipRect);
    digest.Add(&cmd.TextureId, sizeof cmd.TextureId);
    const unsigned ranges[3] = {cmd.VtxOffset, cmd.IdxOffset, cmd.ElemCount};
    digest.Add(ranges, sizeof ranges);
    // Only whether there is a callback counts, not which.
    const unsigned char callback = cmd.UserCallback != nullptr ? 1 : 0;
    digest.Add(&callback, sizeof callback);
  }
}
}  // namespace

uint64_t PictureDigest::OfList(const ImDrawList& list) {
  PictureDigest digest;
  AddList(digest, list);
  return digest.Value();
}

uint64_t PictureDigest::Of(const ImDrawData& d, const ImDrawList* except) {
  PictureDigest digest;
  digest.Add(&d.DisplaySize, sizeof d.DisplaySize);
  digest.Add(&d.FramebufferScale, sizeof d.FramebufferScale);
  for (int n = 0; n < d.CmdListsCount; ++n)
    if (d.CmdLists[n] != except) AddList(digest, *d.CmdLists[n]);
  return digest.Value();
}
