// The game's diagnostic messages: plain messages (Log) and errors (LogError).
// With the setting "debug" on they go to the platform's log (stderr) and to
// the on-screen console of the current screen, errors in red. With it off the
// game stays silent, except that plain messages written while the store is
// still loading reach the console, so a failing start can be seen.
#pragma once

#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

class CustomDebug {
 public:
  // One line of an on-screen console.
  struct Line {
    std::string text;
    bool error = false;  // drawn in red (1, 0, 0, 1)
    bool operator==(const Line&) const = default;
  };

  // The console of one screen: the lines it shows. A screen owns one,
  // calls Start() when it starts, and its lines go with it. A console
  // without a line area keeps messages waiting for a later console.
  class Console {
   public:
    explicit Console(bool hasLineArea = true) : hasLineArea_(hasLineArea) {}
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // Becomes the current console, re-reads the "debug" setting and, with
    // debug on and a line area, shows the waiting messages, then the errors.
    void Start();
    bool HasLineArea() const { return hasLineArea_; }
    const std::deque<Line>& Lines() const { return lines_; }
    // Empties the shown lines (the console's clear button).
    void Clear() { lines_.clear(); }

   private:
    friend class CustomDebug;
    void AddLine(std::string text, bool error);

    bool hasLineArea_;
    std::deque<Line> lines_;
  };

  // At most this many lines are kept per console and per waiting list; the
  // oldest go first. Debug mode logs every day's finance operations, and an
  // unbounded list would grow for as long as the game runs.
  static constexpr size_t kMaxLines = 5000;

  // A plain message.
  static void Log(std::string_view message);
  // An error. `context` names the interface object it concerns, if any; the
  // platform's log shows it beside the message.
  static void LogError(std::string_view message, std::string_view context = {});
  // An error given as a failure object: its own text is logged.
  static void LogError(const std::exception& e, std::string_view context = {});
  // A failure that must reach the platform's log whatever the setting (a
  // shipped content file that cannot be read); the console shows it as
  // LogError would.
  static void LogFailure(std::string_view message);
  // Re-reads the setting "debug" (default off); run after it changes.
  static void CheckDebug();
  static bool IsDebug() { return _debug; }

  // Direct writes to the platform's log, for the few steps that report there
  // whatever the setting ("Save locked" and the like).
  static void PlatformLog(std::string_view message);
  static void PlatformLogError(std::string_view message, std::string_view context = {});

  // Where the platform's log goes: stderr unless a test listens instead.
  // The sink gets each line and whether it is an error; returns the old sink.
  using Sink = std::function<void(std::string_view line, bool error)>;
  static Sink SetPlatformLogSink(Sink sink);

  // Whether the game runs in its development environment, where messages
  // reach the platform's log even with debug off. Off in a shipped game.
  static void SetDevelopmentEnvironment(bool on) { _development = on; }

  // The console that started last, or null.
  static Console* Instance() { return _instance; }
  static const std::deque<std::string>& WaitingMessages() { return _messages; }
  static const std::deque<std::string>& WaitingErrors() { return _errors; }

  // Back to the start-of-run state (tests).
  static void Reset();

 private:
  static void Push(std::deque<std::string>& list, std::string text);

  static inline std::deque<std::string> _messages;
  static inline std::deque<std::string> _errors;
  static inline bool _debug = false;
  static inline bool _development = false;
  static inline Console* _instance = nullptr;
};
