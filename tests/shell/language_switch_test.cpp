// Picking another language in the settings rebuilds the font atlas before
// the next frame: the menu then draws in the new script at once.
#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "build_paths.h"
#include "app/screen_factory.h"
#include "platform/resources.h"
#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "shell/scene_controller.h"
#include "shell/settings_script.h"
#include "shell/ui/main_menu.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "test_support/temp_dir.h"
#include "test_support/ui_harness.h"

namespace fs = std::filesystem;

namespace {

// The shipped content with small Arabic and Chinese tables beside English.
class LanguageSwitchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous = Resources::AssetsDir();
    fs::copy(fs::path(SD_SOURCE_DIR) / "assets", dir.path() / "assets", fs::copy_options::recursive);
    auto table = [&](int n, const char* newGame, const char* settings) {
      std::ofstream(dir.path() / "assets" / "Languages" / ("lang-" + std::to_string(n) + ".json"))
          << R"({"values": [{"id": "menu_new_game", "value": ")" << newGame
          << R"("}, {"id": "menu_settings", "value": ")" << settings
          << R"("}, {"id": "settings_language", "value": "Language"}]})";
    };
    // Only these small tables: the shipped reviews and tutorial of the two
    // languages would bring their own glyphs.
    for (int n : {10, 14})
      for (const std::string file : {"Reviews/lang-", "Reviews/grammar-", "Training/lang-"})
        fs::remove(dir.path() / "assets" / (file + std::to_string(n) + ".json"));
    table(14, "لعبة جديدة 2", "الإعدادات");
    table(10, "新游戏", "设置");
    Resources::SetAssetsDir(dir.path() / "assets");
    Data::ResetAll();
    LanguageController::UpdateLanguage();
    Data::SetIntSetting("Language", 0);
    Data::SetStringSetting("ProfileVersion", "1.0.0");
    ui = std::make_unique<UiHarness>();
    SceneController::CurrentScene = SceneController::kMenuScene;
    scenes = std::make_unique<SceneController>(MakeGameScreen);
    scenes->ShowDirectly(SceneController::kMenuScene);
    ui->SetFrame([this](float dt) { scenes->Frame(dt); });
    ui->RunSeconds(1.0f);
    menu = dynamic_cast<MainMenuScreen*>(scenes->CurrentScreen());
    ASSERT_NE(menu, nullptr);
  }
  void TearDown() override {
    scenes.reset();
    ui.reset();
    Data::ResetAll();
    SceneController::CurrentScene = 0;
    Resources::SetAssetsDir(previous);
    LanguageController::UpdateLanguage();
  }

  // Opens the settings, then their language panel, and picks `language`.
  void Pick(int language) {
    ASSERT_TRUE(ui->WaitFor(LanguageController::GetCapString("menu_settings"))) << ui->Drawn();
    ASSERT_TRUE(ui->Click(LanguageController::GetCapString("menu_settings")));
    ui->RunFrames(2);
    ASSERT_TRUE(ui->Click(LanguageController::GetCapString("settings_language"))) << ui->Drawn();
    ui->RunFrames(2);
    ASSERT_TRUE(menu->Menu().languagePanel.active);
    ASSERT_TRUE(ui->Click(std::string(LanguageController::LanguageName(language)))) << ui->Drawn();
    ui->RunSeconds(0.4f);
    ASSERT_EQ(Data::Language, language);
    menu->Settings().CloseSettings();
    ui->RunSeconds(0.4f);
  }

  TempDir dir;
  fs::path previous;
  std::unique_ptr<UiHarness> ui;
  std::unique_ptr<SceneController> scenes;
  MainMenuScreen* menu = nullptr;
};

TEST_F(LanguageSwitchTest, TheAtlasFollowsThePickedLanguageAndTheMenuDrawsInIt) {
  if (TextShaping::ScriptFontFile(TextShaping::Script::Arabic, false).empty())
    GTEST_SKIP() << "the Noto fonts are not installed (scripts/install-deps)";
  // English carries only the glyphs of the languages' own names (for the picker).
  const Fonts::AtlasFigures english = Fonts::LastAtlas();

  Pick(14);
  // The Arabic glyphs are in every font of the atlas in use.
  EXPECT_GT(Fonts::LastAtlas().shapedGlyphs, english.shapedGlyphs);
  for (ImFont* f : {Fonts::Regular, Fonts::Bold, Fonts::Large, Fonts::Huge, Fonts::Small})
    EXPECT_NE(f->FindGlyphNoFallback(TextShaping::kFirstCode), nullptr);
  EXPECT_TRUE(ui->WaitFor("لعبة جديدة 2", 1.0f)) << ui->Drawn();

  Pick(10);
  EXPECT_EQ(Fonts::LastAtlas().shapedGlyphs, english.shapedGlyphs);
  // Only the characters the tables use: 新游戏设置, beside the names'.
  EXPECT_EQ(Fonts::LastAtlas().chineseChars, english.chineseChars + 5);
  EXPECT_NE(Fonts::Huge->FindGlyphNoFallback(U'设'), nullptr);
  EXPECT_TRUE(ui->WaitFor("新游戏", 1.0f)) << ui->Drawn();

  Pick(0);
  EXPECT_EQ(Fonts::LastAtlas().chineseChars, english.chineseChars);
  EXPECT_TRUE(ui->WaitFor("New game", 1.0f)) << ui->Drawn();
}

}  // namespace
