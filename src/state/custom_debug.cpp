// The debug log and the waiting lists of the on-screen console; see custom_debug.h.
#include "state/custom_debug.h"

#include <cstdio>
#include <utility>

#include "state/data.h"

namespace {

void WriteStderr(std::string_view line, bool error) {
  // A string_view need not end in a null, so the length is passed as the precision, which printf
  // requires to be an int.
  std::fprintf(stderr, "%s%.*s\n", error ? "ERROR: " : "", static_cast<int>(line.size()), line.data());
  std::fflush(stderr);
}

CustomDebug::Sink& CurrentSink() {
  // Built on first use, so a message logged during another file's static initialisation still
  // finds a working sink.
  static CustomDebug::Sink sink = WriteStderr;
  return sink;
}

}  // namespace

// --- Console --------------------------------------------------------------------

CustomDebug::Console::~Console() {
  // A newer console may have started before this one is destroyed; its pointer must then survive.
  if (CustomDebug::_instance == this) CustomDebug::_instance = nullptr;
}

void CustomDebug::Console::AddLine(std::string text, bool error) {
  lines_.push_back({std::move(text), error});
  while (lines_.size() > kMaxLines) lines_.pop_front();
}

void CustomDebug::Console::Start() {
  CustomDebug::_instance = this;
  // Must run before the test below, which reads the flag it refreshes.
  CustomDebug::CheckDebug();
  if (!hasLineArea_ || !CustomDebug::_debug) return;  // waiting lines keep waiting
  // Messages go in before errors, so they are the first dropped at the limit: 5000 messages and 10
  // errors leave 4990 messages in an empty console.
  for (auto& message : CustomDebug::_messages) AddLine(std::move(message), false);
  for (auto& error : CustomDebug::_errors) AddLine(std::move(error), true);
  CustomDebug::_messages.clear();
  CustomDebug::_errors.clear();
}

// --- CustomDebug ----------------------------------------------------------------

void CustomDebug::Push(std::deque<std::string>& list, std::string text) {
  list.push_back(std::move(text));
  while (list.size() > kMaxLines) list.pop_front();
}

void CustomDebug::Log(std::string_view message) {
  if (_debug || _development) PlatformLog(message);
  // With no console at all the message is not queued; it waits only when the current console lacks
  // a line area.
  if (_instance == nullptr) return;
  // Once the store has loaded, only debug mode shows messages; before that
  // they show regardless, so a start that goes wrong can be followed.
  if (Data::Inited && !_debug) return;
  if (!_instance->HasLineArea()) {
    Push(_messages, std::string(message));
    return;
  }
  _instance->AddLine(std::string(message), false);
}

void CustomDebug::LogError(std::string_view message, std::string_view context) {
  if (_debug || _development) PlatformLogError(message, context);
  if (!_debug || _instance == nullptr) return;  // errors never bypass the setting
  if (!_instance->HasLineArea()) {
    // The context is dropped here; only the platform's log receives it.
    Push(_errors, std::string(message));
    return;
  }
  _instance->AddLine(std::string(message), true);
}

void CustomDebug::LogError(const std::exception& e, std::string_view context) { LogError(e.what(), context); }

void CustomDebug::LogFailure(std::string_view message) {
  // The two conditions are opposites, so the platform's log gets the failure exactly once.
  if (!(_debug || _development)) PlatformLogError(message);  // otherwise LogError writes it
  LogError(message);
}

void CustomDebug::CheckDebug() { _debug = Data::GetBoolSetting("debug", false); }

void CustomDebug::PlatformLog(std::string_view message) { CurrentSink()(message, false); }

void CustomDebug::PlatformLogError(std::string_view message, std::string_view context) {
  if (context.empty()) {
    CurrentSink()(message, true);
    return;
  }
  // "load failed" with context "Shop" becomes "load failed (in Shop)".
  std::string line(message);
  line += " (in ";
  line += context;
  line += ")";
  CurrentSink()(line, true);
}

CustomDebug::Sink CustomDebug::SetPlatformLogSink(Sink sink) {
  Sink old = std::move(CurrentSink());
  // An empty sink restores stderr, which keeps CurrentSink callable; calling an empty
  // std::function would throw.
  CurrentSink() = sink ? std::move(sink) : Sink(WriteStderr);
  return old;
}

// The platform sink and lines already shown in a console are left as they are.
void CustomDebug::Reset() {
  _messages.clear();
  _errors.clear();
  _debug = false;
  _development = false;
  _instance = nullptr;
}
