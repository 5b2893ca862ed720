// Fuzz target: the cloud folder's own files (service.json, a saved game
// version's description, achievements.json, leaderboards.json), which the
// player or another machine may have written. The input is every one of
// them at once. Signing in, opening and reading the saved game, and the
// achievement and score reads and updates must never crash, hang or leak.
#include "fuzz_support.h"
#include "platform/files.h"
#include "platform/game_service.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSupport::QuietLog();
  namespace fs = std::filesystem;
  const fs::path folder = FuzzSupport::ScratchFolder() / "cloud";
  const fs::path game = folder / "saved_games" / "game_data";
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(game, ec);
  const std::string text(FuzzSupport::Text(data, size));
  for (const fs::path& file : {folder / "service.json", folder / "achievements.json", folder / "leaderboards.json",
                               game / "v1.json"})
    if (!Files::WriteAtomic(file, text)) __builtin_trap();
  Files::WriteAtomic(game / "v1.bin", "[]");
  Files::WriteAtomic(game / "v2.bin", "[]");
  Files::WriteAtomic(game / "v2.json", R"({"description":"other","minutes":3,"modified":1})");

  FolderGameService service(folder);
  service.Authenticate(true, nullptr);
  (void)service.VersionCount("game_data");
  service.OpenWithAutomaticConflictResolution("game_data", DataSource::ReadCacheOrNetwork,
                                              [&](SavedGameStatus status, SavedGameMetadata meta) {
                                                if (status == SavedGameStatus::Success)
                                                  service.ReadBinaryData(meta, nullptr);
                                              });
  service.ShowSelectSavedGameUI("Select saved game", 5, false, false, nullptr);
  (void)service.AchievementUnlocked("first_product");
  (void)service.BestScore("richest");
  service.UnlockAchievement("first_product", nullptr);
  service.ReportScore("richest", 5, nullptr);
  return 0;
}
