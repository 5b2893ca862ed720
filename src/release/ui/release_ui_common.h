// Small pieces the release screens share: the full-screen overlay window,
// buttons placed on the reference area, timeline fades, texts by key and the
// typewriter cut of a UTF-8 text.
#pragma once

#include <imgui.h>

#include <string>
#include <string_view>

#include "ui_kit/theme.h"
#include "ui_kit/widgets.h"

namespace ReleaseUi {

// Opens the transparent full-screen window the release screens draw into
// (always End() it); answers its draw list.
ImDrawList* BeginOverlay(const char* id, bool takesInput = true, std::string_view title = {});
void EndOverlay();

// A pill button at a point of the reference area, `w` x `h` units.
bool Button(const char* label, float x, float y, float w, float h,
            Widgets::ButtonKind kind = Widgets::ButtonKind::Primary, bool enabled = true);
// An invisible click area over a rectangle of pixels; answers a click.
bool ClickArea(const char* id, ImVec2 min, ImVec2 max);

// 0 before `start`, 1 after `start + duration`, linear between.
float Fade(float time, float start, float duration);
// Decelerating ease of a 0..1 progress.
float EaseOut(float t);

// A theme colour at `a` of its opacity, as the draw lists take it.
inline ImU32 Col(ImVec4 c, float a = 1.0f) { return Theme::ToU32(c, a); }

// The text of a key, first letter upper-cased.
std::string Cap(const char* key);
// The text of a key as it stands.
std::string Text(const char* key);
// Replaces "{0}" in `pattern` with `arg`.
std::string Format(std::string pattern, const std::string& arg);

// The first `fraction` (0..1) of the characters of `text`, cut between code points.
std::string Utf8Prefix(std::string_view text, float fraction);

}  // namespace ReleaseUi
