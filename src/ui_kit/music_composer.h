// The game's music is composed by code: each piece is a short description
// (tempo, key, mode, chord progression, a seed for its melody and a form of
// sections) that one small sequencer turns into chords, a bass line, a
// melody with a repeated motif and soft drums, rendered to mono PCM. The
// background soundtracks and the songs of the in-game operating system's
// music app are pieces of the same table, rendered the same way. Pure
// computation: the same piece gives the same samples on every run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace MusicComposer {
// The scale a piece's chords and melody are taken from.
enum class Mode { Major, Minor, Dorian, Mixolydian };

// Which voices play in one section of a piece.
struct Section {
  int bars = 4;
  bool bass = false;
  bool melody = false;
  bool arpeggio = false;  // broken chords in eighths over the pads
  bool drums = false;
};

struct Piece {
  std::string name;
  float bpm = 90;
  int root = 57;  // key note as a MIDI number (57 = A3)
  Mode mode = Mode::Major;
  std::vector<int> progression;  // scale degrees (0-based), one chord a bar, repeated
  uint32_t seed = 1;             // the melody's and the drums' choices
  std::vector<Section> form;     // played in order; the last chord rings on after the end
};

// The background soundtracks, in their configured order.
const std::vector<Piece>& Soundtracks();
// The songs of the in-game music app, in list order.
const std::vector<Piece>& Songs();
// The piece of a name among both tables; null when there is none.
const Piece* Find(std::string_view name);
// The names of the soundtracks, as the music player is configured with them.
std::vector<std::string> SoundtrackNames();

// Length of the rendered piece in seconds (its bars and the ringing end).
float LengthSeconds(const Piece& piece);
// 16-bit signed mono samples at SoundSynth::SampleRate. Starts and ends in
// silence, so it never clicks when it starts, ends or follows another.
std::vector<int16_t> Render(const Piece& piece);
}  // namespace MusicComposer
