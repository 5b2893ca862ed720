// Who sees a debug message: the platform's log, the current console, or a
// waiting list, depending on the "debug" setting and on whether the store
// has finished loading.
#include "state/custom_debug.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "state/data.h"
#include "state/ui/debug_console.h"

namespace {

// A line as the platform's log received it. The defaulted comparison lets a test check a whole
// vector of lines at once, including their order and their error marks.
struct LogLine {
  std::string text;
  bool error;
  bool operator==(const LogLine&) const = default;
};

// Copies the console's lines into a vector, so that they can be compared with a literal list.
std::vector<CustomDebug::Line> LinesOf(const CustomDebug::Console& console) {
  return {console.Lines().begin(), console.Lines().end()};
}

class CustomDebugTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Data::ResetAll();
    Data::Inited = false;
    CustomDebug::Reset();
    // The sink captures this fixture, so TearDown has to put the old one back before platform_ is
    // destroyed.
    oldSink_ = CustomDebug::SetPlatformLogSink([this](std::string_view line, bool error) {
      platform_.push_back({std::string(line), error});
    });
  }
  void TearDown() override {
    CustomDebug::SetPlatformLogSink(oldSink_);
    CustomDebug::Reset();
    Data::ResetAll();
    Data::Inited = false;
  }
  void SetDebug(bool on) {
    // The setting alone does not change what is logged; CheckDebug has to be called to read it.
    // Tests that want debug on from the start use this helper for both steps.
    Data::SetBoolSetting("debug", on);
    CustomDebug::CheckDebug();
  }

  CustomDebug::Sink oldSink_;
  std::vector<LogLine> platform_;
};

TEST_F(CustomDebugTest, DebugOffBeforeLoadingMessagesReachOnlyTheConsole) {
  CustomDebug::Console console;
  console.Start();
  // Data.Inited is still false, and that is why this message reaches the console although debug is
  // off. The error after it gets no such exception.
  CustomDebug::Log("loading database");
  CustomDebug::LogError("broken");  // errors never bypass the setting
  EXPECT_EQ(LinesOf(console), (std::vector<CustomDebug::Line>{{"loading database", false}}));
  EXPECT_TRUE(platform_.empty());
}

TEST_F(CustomDebugTest, DebugOffAfterLoadingTheGameIsSilent) {
  CustomDebug::Console console;
  console.Start();
  Data::Inited = true;
  CustomDebug::Log("day tick");
  CustomDebug::LogError("broken");
  EXPECT_TRUE(console.Lines().empty());
  EXPECT_TRUE(platform_.empty());
}

TEST_F(CustomDebugTest, DebugOnReachesThePlatformLogAndTheConsoleInRed) {
  SetDebug(true);
  Data::Inited = true;
  CustomDebug::Console console;
  console.Start();
  CustomDebug::Log("day tick");
  // The second argument names where the error came from. Only the platform's log adds it, as "(in
  // PriceLabel)"; the console shows the bare text. An exception is logged by its message.
  CustomDebug::LogError("no text", "PriceLabel");
  CustomDebug::LogError(std::runtime_error("parse failed"));
  EXPECT_EQ(LinesOf(console),
            (std::vector<CustomDebug::Line>{{"day tick", false}, {"no text", true}, {"parse failed", true}}));
  EXPECT_EQ(platform_,
            (std::vector<LogLine>{{"day tick", false}, {"no text (in PriceLabel)", true}, {"parse failed", true}}));
}

TEST_F(CustomDebugTest, LinesWaitForAConsoleWithALineAreaMessagesFirst) {
  SetDebug(true);
  // A console without a line area becomes the current one but cannot show anything, so the lines
  // go to the two waiting lists.
  CustomDebug::Console bare(/*hasLineArea=*/false);
  bare.Start();
  CustomDebug::LogError("first error");
  CustomDebug::Log("first message");
  CustomDebug::Log("second message");
  EXPECT_TRUE(bare.Lines().empty());
  EXPECT_EQ(CustomDebug::WaitingMessages().size(), 2u);
  EXPECT_EQ(CustomDebug::WaitingErrors().size(), 1u);

  CustomDebug::Console next;
  next.Start();
  EXPECT_EQ(CustomDebug::Instance(), &next);
  // Messages and errors wait in separate lists and the messages are handed over first, so the
  // error that was logged before both of them comes out last.
  EXPECT_EQ(LinesOf(next), (std::vector<CustomDebug::Line>{
                               {"first message", false}, {"second message", false}, {"first error", true}}));
  EXPECT_TRUE(CustomDebug::WaitingMessages().empty());
  EXPECT_TRUE(CustomDebug::WaitingErrors().empty());
}

TEST_F(CustomDebugTest, WaitingLinesKeepWaitingWhileDebugIsOff) {
  {
    CustomDebug::Console bare(/*hasLineArea=*/false);
    bare.Start();
    CustomDebug::Log("while loading");  // before Data.Inited: kept even with debug off
  }
  EXPECT_EQ(CustomDebug::Instance(), nullptr);  // a destroyed console is not current any more
  // With debug off a starting console takes nothing, and the list has to stay as it is, so that a
  // later console can still show the line.
  CustomDebug::Console quiet;
  quiet.Start();
  EXPECT_TRUE(quiet.Lines().empty());
  EXPECT_EQ(CustomDebug::WaitingMessages().size(), 1u);

  Data::SetBoolSetting("debug", true);
  CustomDebug::Console loud;
  loud.Start();  // a starting console reads the setting itself
  EXPECT_EQ(LinesOf(loud), (std::vector<CustomDebug::Line>{{"while loading", false}}));
}

TEST_F(CustomDebugTest, MessagesBeforeAnyConsoleAreNotKept) {
  SetDebug(true);
  CustomDebug::Log("too early");
  CustomDebug::LogError("too early error");
  CustomDebug::Console console;
  console.Start();
  EXPECT_TRUE(console.Lines().empty());
  // Keeping lines for later depends on a console being there, but the platform's log does not.
  EXPECT_EQ(platform_.size(), 2u);  // the platform's log still had them
}

TEST_F(CustomDebugTest, SwitchingDebugOnNeedsCheckDebug) {
  Data::Inited = true;
  CustomDebug::Console console;
  console.Start();
  Data::SetBoolSetting("debug", true);
  CustomDebug::Log("not yet");
  EXPECT_TRUE(console.Lines().empty());
  EXPECT_TRUE(platform_.empty());
  CustomDebug::CheckDebug();
  CustomDebug::Log("now");
  EXPECT_EQ(LinesOf(console), (std::vector<CustomDebug::Line>{{"now", false}}));
  EXPECT_EQ(platform_.size(), 1u);
}

TEST_F(CustomDebugTest, DevelopmentEnvironmentWritesThePlatformLogOnly) {
  // In this mode the platform's log gets messages and errors even though debug is off, and the
  // console gets neither.
  CustomDebug::SetDevelopmentEnvironment(true);
  Data::Inited = true;
  CustomDebug::Console console;
  console.Start();
  CustomDebug::Log("dev message");
  CustomDebug::LogError("dev error");
  EXPECT_EQ(platform_, (std::vector<LogLine>{{"dev message", false}, {"dev error", true}}));
  EXPECT_TRUE(console.Lines().empty());
}

TEST_F(CustomDebugTest, ConsoleAndWaitingListsAreBounded) {
  SetDebug(true);
  CustomDebug::Console bare(/*hasLineArea=*/false);
  bare.Start();
  for (size_t i = 0; i < CustomDebug::kMaxLines + 10; ++i) CustomDebug::Log("line " + std::to_string(i));
  ASSERT_EQ(CustomDebug::WaitingMessages().size(), CustomDebug::kMaxLines);
  EXPECT_EQ(CustomDebug::WaitingMessages().front(), "line 10");  // the oldest went first

  CustomDebug::Console console;
  console.Start();
  for (size_t i = 0; i < 10; ++i) CustomDebug::LogError("error " + std::to_string(i));
  ASSERT_EQ(console.Lines().size(), CustomDebug::kMaxLines);
  EXPECT_EQ(console.Lines().back().text, "error 9");
  EXPECT_EQ(console.Lines().front().text, "line 20");
}

// The console window, drawn headless: it must get through frames with no
// console, with a bare one and with many lines, and honour its close flag.
TEST_F(CustomDebugTest, ConsoleWindowDrawsHeadless) {
  ImGuiContext* context = ImGui::CreateContext();
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(1600, 900);
  // Keeps ImGui from writing its window layout to a file during the test.
  io.IniFilename = nullptr;
  unsigned char* pixels = nullptr;
  int width = 0;
  int height = 0;
  // No renderer is attached to build the font atlas, and ImGui needs it before the first NewFrame.
  // Asking for the pixels builds it; the pixels themselves are not used.
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  const auto frame = [&](bool* open) {
    // ImGui wants a time step above zero for every frame.
    io.DeltaTime = 1.0f / 60.0f;
    ImGui::NewFrame();
    DebugConsole::Draw(open);
    ImGui::Render();
  };

  bool open = true;
  frame(&open);  // no console on this screen
  CustomDebug::Console bare(/*hasLineArea=*/false);
  bare.Start();
  frame(&open);

  SetDebug(true);
  CustomDebug::Console console;
  console.Start();
  for (int i = 0; i < 2000; ++i) CustomDebug::Log("line " + std::to_string(i));
  CustomDebug::LogError("red line");
  frame(&open);
  // Drawing without a close flag must work as well. Nobody clicks in these frames, so the flag
  // passed to the earlier ones has to be still true.
  frame(nullptr);
  EXPECT_TRUE(open);
  ImGui::DestroyContext(context);
}

}  // namespace
