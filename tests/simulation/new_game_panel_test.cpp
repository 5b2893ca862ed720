// The new-game panel drawn in a headless interface: every step draws with
// texts from the language table, and the image chooser refuses a file that is
// not a picture while keeping the panel as it was.
#include "simulation/ui/new_game_panel.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include "platform/files.h"
#include "platform/image_file.h"
#include "platform/key_value_store.h"
#include "platform/ui/headless.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"
#include "test_support/temp_dir.h"

namespace {

// Draws the new-game panel without a window and checks both what appears and what the
// Initialization controller behind it does. Each test builds a panel, moves it on through that
// controller or through the image chooser, then draws some frames; a vertex count above zero means
// that something was drawn. The controller can change step between frames, but typed text and a
// picked image take effect only when the panel draws, so frames have to run before those results
// are checked.
class NewGamePanelTest : public ::testing::Test {
 protected:
  // Resets both the store and Data, so that what one test writes, such as the save count in the
  // old-save test, does not reach the next.
  void SetUp() override {
    KeyValueStore::Instance().DeleteAll();
    Data::ResetAll();
    LanguageController::UpdateLanguage();
  }
  // The logo is a file on disk, so it is deleted here as well, whether or not the test got as far
  // as writing one.
  void TearDown() override { Files::Delete(Data::LogoFilePath(0)); }

  // Returns the vertex count of the last frame only. Dear ImGui can keep a new auto-sized window
  // hidden for a frame while it measures it, so the default of three frames gives a fresh screen
  // time to appear.
  int Frames(NewGamePanel& panel, int n = 3) {
    int vertices = 0;
    for (int i = 0; i < n; ++i) {
      ui.NewFrame();
      panel.Draw();
      vertices = ui.EndFrame();
    }
    return vertices;
  }

  // GoogleTest builds a new fixture for each test, so keyboard focus and queued input do not carry
  // over from one test to another.
  HeadlessImGui ui;
};

TEST_F(NewGamePanelTest, EveryStepDraws) {
  // Both settings are written before the panel is built, so they hold from whichever moment the
  // panel or its controller first reads them.
  Data::SetIntSetting("PTGLevel", 20);
  Data::SetBoolSetting("NewOfficesUnlocked", true);
  NewGamePanel panel;
  std::vector<std::string> scenes;
  panel.Controller().loadScene = [&](const std::string& s) { scenes.push_back(s); };
  EXPECT_EQ(Initialization::Instance, &panel.Controller());
  EXPECT_FALSE(panel.IsOpen());

  panel.Open();
  EXPECT_GT(Frames(panel), 0);
  Initialization& init = panel.Controller();
  init.ApplyCompanyName("Drawn Ltd");
  EXPECT_GT(Frames(panel), 0);
  // A 2 by 2 picture with four bytes a pixel needs 2 x 2 x 4 = 16 bytes.
  init.SetGalleryLogo(RgbaImage{2, 2, std::vector<uint8_t>(16, 200)});
  EXPECT_GT(Frames(panel), 0);
  init.ConfirmLogo();
  EXPECT_GT(Frames(panel), 0);
  // The same mode is clicked twice, and after the second click the step must be Length. The
  // assertion stops the test otherwise, since the next draw would be of the wrong step.
  init.ClickMode(0);
  init.ClickMode(0);
  ASSERT_EQ(init.CurrentStep(), Initialization::Step::Length);
  EXPECT_GT(Frames(panel), 0);
  init.ClickLength(0);
  init.ClickLength(0);
  ASSERT_EQ(init.CurrentStep(), Initialization::Step::Component);
  EXPECT_GT(Frames(panel), 0);

  panel.OpenRivalNames();
  EXPECT_TRUE(panel.RivalNamesOpen());
  EXPECT_GT(Frames(panel), 0);
  // Drawing every step and opening the rival names must not start a game, so no scene may have
  // been asked for by now.
  EXPECT_TRUE(scenes.empty());
}

TEST_F(NewGamePanelTest, TheNameErrorGoesOnceANameIsTyped) {
  NewGamePanel panel;
  panel.Open();
  Frames(panel);  // the name field takes the keyboard as the panel appears
  Initialization& init = panel.Controller();
  EXPECT_FALSE(init.ApplyCompanyName(""));
  ASSERT_TRUE(init.NameError());
  // Frames without input come first, to show that it is typing that clears the error and not
  // merely drawing.
  Frames(panel, 2);
  EXPECT_TRUE(init.NameError());  // nothing typed yet
  // The character is only queued here. The next frame hands it to the field that has the keyboard,
  // which is why frames ran before the error was raised.
  ImGui::GetIO().AddInputCharacter('N');
  Frames(panel, 2);
  EXPECT_FALSE(init.NameError());
  EXPECT_EQ(init.CurrentStep(), Initialization::Step::Name);  // typing does not confirm
}

TEST_F(NewGamePanelTest, OldSaveNoticeShowsOnContinue) {
  Data::SetIntSetting("SavesAmount", 1);
  // The save is loaded first, so that the version string is written into it, and all of it is in
  // place before the play click that has to judge it.
  Data::LoadSave(0);
  Data::SetString("SaveVersion", "2.1.5");
  NewGamePanel panel;
  // FAIL leaves only the lambda, so the checks below still run, but the test is marked as failed.
  panel.Controller().loadScene = [](const std::string&) { FAIL() << "an old save must not be opened"; };
  panel.OnPlayClick();
  EXPECT_TRUE(panel.OldSaveNoticeOpen());
  EXPECT_GT(Frames(panel), 0);
}

TEST_F(NewGamePanelTest, ChooserRefusesANonImageAndHandsOnAPicture) {
  TempDir dir;
  // The name ends in .png but the content is text, so the file is listed like the real picture and
  // can be refused only by what is in it.
  ASSERT_TRUE(Files::WriteAtomic(dir.path() / "fake.png", "not a picture at all"));
  RgbaImage img{3, 2, std::vector<uint8_t>(24, 90)};
  ASSERT_TRUE(ImageFile::WritePng(dir.path() / "real.png", img));

  NewGamePanel panel;
  panel.Open();
  panel.Controller().ApplyCompanyName("Chooser");
  ImageFileChooser& chooser = panel.Chooser();
  chooser.Open(dir.path());
  ASSERT_EQ(chooser.Entries().size(), 2u);
  EXPECT_GT(Frames(panel), 0);

  // A refusal leaves the chooser open with its message, so the player can pick another file, and
  // later frames must not pass anything to the panel.
  EXPECT_FALSE(chooser.Choose(dir.path() / "fake.png"));
  EXPECT_TRUE(chooser.IsOpen());
  EXPECT_EQ(chooser.Message(), LanguageController::GetString("image_chooser_not_image"));
  Frames(panel);
  EXPECT_FALSE(panel.Controller().FromGallery());

  EXPECT_TRUE(chooser.Choose(dir.path() / "real.png"));
  EXPECT_FALSE(chooser.IsOpen());
  Frames(panel, 1);  // the panel takes the picked image
  EXPECT_TRUE(panel.Controller().FromGallery());
  // PNG keeps pixels without loss, so the picture read back must equal the 24 bytes written, alpha
  // included.
  EXPECT_EQ(*panel.Controller().GalleryImage(), img);
}

TEST_F(NewGamePanelTest, EveryTextTheScreensShowIsInTheLanguageTable) {
  // The list is kept by hand: a text added to these screens is checked only once its key is added
  // here.
  const char* const keys[] = {"select",
                              "new_game_title",
                              "new_game_name_caption",
                              "new_game_name_hint",
                              "new_game_name_error",
                              "new_game_back",
                              "new_game_next",
                              "new_game_save",
                              "new_game_ok",
                              "new_game_done",
                              "new_game_start",
                              "new_game_logo_title",
                              "new_game_logo_edit_title",
                              "new_game_logo_caption",
                              "new_game_logo_from_file",
                              "new_game_mode_title",
                              "new_game_click_again",
                              "mode_normal",
                              "mode_normal_text",
                              "mode_vantor",
                              "mode_vantor_text",
                              "mode_hard",
                              "mode_hard_text",
                              "mode_hard_locked",
                              "new_game_length_title",
                              "length_normal",
                              "length_normal_text",
                              "length_long",
                              "length_long_text",
                              "new_game_first_office_title",
                              "new_game_first_office_caption",
                              "new_game_kind_unlocked",
                              "new_game_gems",
                              "rival_names_title",
                              "rival_names_caption",
                              "old_save_title",
                              "old_save_text",
                              "image_chooser_title",
                              "image_chooser_up",
                              "image_chooser_home",
                              "image_chooser_open",
                              "image_chooser_cancel",
                              "image_chooser_empty",
                              "image_chooser_hint",
                              "image_chooser_unreadable",
                              "image_chooser_file_too_big",
                              "image_chooser_not_image",
                              "image_chooser_too_many_pixels",
                              "image_chooser_folder_unreadable"};
  for (const char* key : keys) EXPECT_TRUE(LanguageController::HasKey(key)) << key;
  // Office titles are looked up through the key table, so this loop follows KIND_COUNT and a new
  // kind needs no change here.
  for (int k = 0; k < Variables::KIND_COUNT; ++k) {
    EXPECT_TRUE(LanguageController::HasKey(Variables::OFFICE_TITLE_KEYS[k])) << Variables::OFFICE_TITLE_KEYS[k];
  }
}

}  // namespace
