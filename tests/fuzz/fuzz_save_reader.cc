// Fuzz target: arbitrary bytes fed to the readers of outside texts, the save
// record and settings readers and the cloud payload reader. None may crash,
// hang or leak on any input, and a record that reads must write a text that
// reads back to the very same text (so a save that loads can always be saved
// and loaded again).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "management/employee_lists.h"
#include "state/data.h"

namespace {
template <typename Record, typename Parse, typename Write>
void RoundTrip(std::string_view text, Parse parse, Write write) {
  Record first;
  std::string error;
  if (!parse(text, first, error)) return;
  const std::string once = write(first);
  Record second;
  if (!parse(once, second, error)) std::abort();  // we wrote a text we cannot read
  if (write(second) != once) std::abort();        // and it must be stable
}
}  // namespace

// The staff's records are read by management's reader, as in the game; the
// call also links that reader in.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (!EmployeeLists::Connected()) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  RoundTrip<Data::SaveObject>(text, Data::ParseSaveObject, Data::SaveObjectToJson);
  RoundTrip<Data::SettingsObject>(text, Data::ParseSettingsObject, Data::SettingsObjectToJson);

  Data::CloudPayload payload;
  std::string error;
  if (Data::ReadCloudPayload(std::span<const uint8_t>(data, size), payload, error)) {
    // A payload that reads is made again from its texts byte for byte.
    if (payload.texts.empty()) std::abort();
    std::vector<std::string> back;
    const std::vector<uint8_t> again = Data::ConvertSaveDataToBytes(payload.texts);
    if (!Data::ConvertBytesToSaveData(again, back, error) || back != payload.texts) std::abort();
  }
  return 0;
}
