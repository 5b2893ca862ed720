// Fuzz target: the quick reader of slot and settings texts against the tree
// reader. Whatever the bytes, both must answer alike, with the same reason
// for a text they refuse and the same record (written out, the same text)
// for one they read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "management/employee_lists.h"
#include "state/data.h"

namespace {
template <typename Record, typename Parse, typename Write>
void Compare(std::string_view text, Parse quick, Parse tree, Write write) {
  Record a, b;
  std::string quickError, treeError;
  const bool quickRead = quick(text, a, quickError);
  const bool treeRead = tree(text, b, treeError);
  if (quickRead != treeRead || quickError != treeError) std::abort();
  if (quickRead && write(a) != write(b)) std::abort();
}
}  // namespace

// The staff's records are read by management's reader, as in the game.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  FuzzSupport::QuietLog();
  if (!EmployeeLists::Connected()) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = FuzzSupport::Text(data, size);
  Compare<Data::SaveObject>(text, Data::ParseSaveObject, Data::ParseSaveObjectByTree, Data::SaveObjectToJson);
  Compare<Data::SettingsObject>(text, Data::ParseSettingsObject, Data::ParseSettingsObjectByTree,
                                Data::SettingsObjectToJson);
  return 0;
}
