// A day that waits for the player's answer (see Data::HoldDay): the slot as
// it was when the day started is kept beside the live one, and what the
// player earns while the day waits is written into both, the kept one
// straight to the store. So a quit, a crash or a lost focus during the wait
// finds the day before plus every deal made since, and never half a day.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/key_value_store.h"
#include "state/custom_debug.h"
#include "state/data.h"
#include "state/json_writer.h"

bool Data::HoldDay() {
  ReleaseHeldDay();
  if (!_saveLoaded) return false;
  if (!LockSave && Save()) {
    // The record just handed to the store, live lists and catalogue included.
    _heldDay = std::make_unique<SaveObject>(_save);
    return true;
  }
  // The save was refused (another step holds the lock): keep what the store
  // has, which is what a reload would find.
  const std::optional<std::string> text = KeyValueStore::Instance().GetString(SaveKey(_saveId));
  if (!text) return false;
  auto stored = std::make_unique<SaveObject>();
  std::string error;
  if (!ParseSaveObject(*text, *stored, error)) {
    CustomDebug::LogError("The stored day cannot be kept: " + error);
    return false;
  }
  _heldDay = std::move(stored);
  return true;
}

bool Data::AmendHeldDay(const std::function<void()>& change) {
  if (!_heldDay || !_saveLoaded) return false;
  // Every getter and setter works on `_save`: the kept record takes its place
  // while `change` runs, whatever way it ends.
  struct Swap {
    SaveObject& a;
    SaveObject& b;
    Swap(SaveObject& x, SaveObject& y) : a(x), b(y) { std::swap(a, b); }
    ~Swap() { std::swap(a, b); }
  };
  {
    Swap swap(_save, *_heldDay);
    change();
  }
  JsonWriter writer;
  WriteJson(writer, *_heldDay);
  KeyValueStore::TextWrites texts{{SaveKey(_saveId), std::make_shared<const TextParts>(writer.TakeParts())}};
  if (!KeyValueStore::Instance().WriteInBackground(std::move(texts))) {
    CustomDebug::LogFailure("Save failed: the slot could not be written to storage");
    return false;
  }
  _writeWatched = true;
  return true;
}
