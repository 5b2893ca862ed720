// Test entry point. Every test run keeps its saves and settings in a
// throw-away data folder, so no test ever touches a player's real data.
#include <gtest/gtest.h>

#include "platform/device.h"
#include "platform/key_value_store.h"
#include "platform/random.h"
#include "test_support/temp_dir.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  TempDir data;
  Device::SetDataFolder(data.path());
  KeyValueStore::ReopenAt(data.path() / "prefs.sqlite3");
  Device::ForceInternetReachable(0);
  Random::Seed(20120101);
  int rc = RUN_ALL_TESTS();
  KeyValueStore::ReopenAt(data.path() / "closed.sqlite3");
  return rc;
}
