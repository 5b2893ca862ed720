// Fuzz target: the cloud folder's own files (service.json, a saved game
// version's description, achievements.json, leaderboards.json), which the
// player or another machine may have written. The input is every one of
// them at once. Signing in, opening and reading the saved game, and reading
// the achievements and scores must never crash, hang or leak. (Their updates
// read the files the same way, then wait for the disk: they are left out.)
#include "fuzz_support.h"
#include "platform/game_service.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSupport::QuietLog();
  namespace fs = std::filesystem;
  const fs::path folder = FuzzSupport::ScratchFolder() / "cloud";
  const fs::path game = folder / "saved_games" / "game_data";
  std::error_code ec;
  fs::create_directories(game, ec);
  const std::string_view text = FuzzSupport::Text(data, size);
  for (const fs::path& file :
       {folder / "service.json", folder / "achievements.json", folder / "leaderboards.json", game / "v1.json"})
    FuzzSupport::WriteFile(file, text);
  // A second version to resolve against (the loser is removed, so both are
  // written anew each time).
  FuzzSupport::WriteFile(game / "v1.bin", "[]");
  FuzzSupport::WriteFile(game / "v2.bin", "[]");
  FuzzSupport::WriteFile(game / "v2.json", R"({"description":"other","minutes":3,"modified":1})");

  FolderGameService service(folder);
  service.Authenticate(true, nullptr);
  service.OpenWithAutomaticConflictResolution("game_data", DataSource::ReadCacheOrNetwork,
                                              [&](SavedGameStatus status, SavedGameMetadata meta) {
                                                if (status == SavedGameStatus::Success)
                                                  service.ReadBinaryData(meta, nullptr);
                                              });
  service.ShowSelectSavedGameUI("Select saved game", 5, false, false, nullptr);
  (void)service.AchievementUnlocked("first_product");
  (void)service.BestScore("richest");
  return 0;
}
