// Atomic writes in the data folder: a link planted at the temporary name is
// never followed, and a file left there by a crash does not stop the write.
#include "platform/files.h"

#include <gtest/gtest.h>

#include "test_support/temp_dir.h"

namespace {

TEST(FilesTest, AtomicWriteNeverFollowsWhatLiesAtItsTemporaryName) {
  TempDir dir;
  const std::filesystem::path target = dir.path() / "logo-0.png";
  const std::filesystem::path victim = dir.path() / "elsewhere.txt";
  ASSERT_TRUE(Files::WriteAtomic(victim, "keep me"));
  std::filesystem::create_symlink(victim, dir.path() / "logo-0.png.tmp");

  ASSERT_TRUE(Files::WriteAtomic(target, "new logo"));
  EXPECT_EQ(Files::ReadText(victim), "keep me");
  EXPECT_EQ(Files::ReadText(target), "new logo");
  EXPECT_FALSE(std::filesystem::is_symlink(target));

  // A temporary file left behind by a crash.
  ASSERT_TRUE(Files::WriteAtomic(dir.path() / "logo-0.png.tmp", "half"));
  ASSERT_TRUE(Files::WriteAtomic(target, "newer logo"));
  EXPECT_EQ(Files::ReadText(target), "newer logo");
}

}  // namespace
