// Fuzz target: a component database file ("Database/<Kind>"), as a damaged
// or hand-edited install could hold it. Loading it and looking up every
// level of every characteristic (and the ones just outside) must never
// crash, hang or leak.
#include "fuzz_support.h"
#include "platform/resources.h"
#include "state/data.h"
#include "state/variables.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSupport::QuietLog();
  static const std::filesystem::path assets = [] {
    const std::filesystem::path dir = FuzzSupport::ScratchFolder() / "assets";
    std::filesystem::create_directories(dir / "Database");
    Resources::SetAssetsDir(dir);
    return dir;
  }();
  const std::string kind = Variables::OfficeKeys[0];
  FuzzSupport::WriteFile(assets / "Database" / (kind + ".json"), FuzzSupport::Text(data, size));
  Data::InitializeComponentsDatabase(false);
  const int chars = Data::ComponentCharsNumber(0);
  for (int id = -1; id <= chars && id < 64; ++id) {
    const int top = std::min(Data::ComponentMaxLevel(0, id), 64);
    for (int level = -1; level <= top + 1; ++level) {
      (void)Data::ComponentStringValue(0, id, level);
      (void)Data::ComponentValue(0, id, level);
      (void)Data::ComponentPrice(0, id, level);
      (void)Data::ComponentResearchPrice(0, id, level);
      (void)Data::ComponentHeatRelease(0, id, level);
      (void)Data::ComponentTechnologyRate(0, id, level);
      (void)Data::ComponentResearchMoney(0, id, level);
    }
  }
  return 0;
}
