// The game's sound effects are made by code at start-up: short synthesized
// clips (sine and triangle blips with soft envelopes, chords, noise swishes),
// one per sound key. Pure computation, no audio device, so tests can check
// every clip.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace SoundSynth {
inline constexpr int SampleRate = 44100;

// Every key the game plays.
const std::vector<std::string>& Keys();
// The clip of `key`: 16-bit signed mono samples at SampleRate. Empty for an unknown key.
std::vector<int16_t> Generate(std::string_view key);
// The clip's own volume (0..1) as the mix intends it before the player's setting.
float StartVolume(std::string_view key);
// Largest absolute sample (for tests and levelling).
int Peak(const std::vector<int16_t>& samples);
}  // namespace SoundSynth
