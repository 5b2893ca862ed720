// The widget components' rules, and a headless frame that draws every widget and icon.
#include "ui_kit/widgets.h"

#include <gtest/gtest.h>

#include "platform/routine.h"
#include "platform/ui/headless.h"
#include "state/data.h"
#include "ui_kit/audio_controller.h"
#include "ui_kit/theme.h"

namespace {
// The settings in Data and the SliderSound::PlaySound switch are shared by the whole program, so
// TearDown restores them even when a test has failed halfway.
class WidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override { Data::ResetAll(); }
  void TearDown() override {
    SliderSound::PlaySound = true;
    Data::ResetAll();
  }
  // A step of 1/64 s is exact in binary, so frame times add up without rounding. The count goes to
  // the nearest frame: Run(0.3f) makes 19 steps, about 0.297 s, and Run(0.25f) exactly 16.
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 64 + 0.5f); ++i) anim.Update(1.0f / 64);
  }
  Animations anim;
};
}  // namespace

TEST_F(WidgetsTest, StepButtonsShowTheEndsOfAWholeNumberSlider) {
  SliderState s;
  s.minValue = 0;
  s.maxValue = 10;
  s.wholeNumbers = true;
  SliderButtons b;
  b.Awake(s);
  // The slider starts at its minimum, so the down button is dimmed to an alpha of 100/255 while
  // the up button stays full.
  EXPECT_FLOAT_EQ(b.downButton.color.w, 100.0f / 255.0f);
  EXPECT_FLOAT_EQ(b.upButton.color.w, 1.0f);
  b.ClickButton(s, 1);
  EXPECT_EQ(s.value, 1.0f);
  Run(0.3f);
  EXPECT_FLOAT_EQ(b.downButton.color.w, 1.0f);
  EXPECT_FLOAT_EQ(b.upButton.color.w, 1.0f);
  b.addValue = 2.7f;  // whole-number sliders step by the whole part
  b.ClickButton(s, 1);
  // 2.7 is cut to 2, and 1 + 2 = 3. Rounding would have given 4.
  EXPECT_EQ(s.value, 3.0f);
  // Ten steps of 2 from 3 would reach 23, so the later clicks push against the maximum of 10.
  for (int i = 0; i < 10; ++i) b.ClickButton(s, 1);
  EXPECT_EQ(s.value, 10.0f);  // held in its range
  Run(0.3f);
  EXPECT_FLOAT_EQ(b.upButton.color.w, 100.0f / 255.0f);
  EXPECT_FLOAT_EQ(SlicedFilledSlider::Fill(s), 1.0f);
  SliderState flat;
  flat.minValue = flat.maxValue = 5;
  EXPECT_FLOAT_EQ(SlicedFilledSlider::Fill(flat), 0.0f);  // no division by zero
}

TEST_F(WidgetsTest, SliderSoundIsPacedAndIgnoresTinyChanges) {
  Scheduler sch;
  AudioController audio(sch);
  sch.Update(1.1f);
  SliderState s;
  SliderSound snd;
  s.Set(0.003f);
  EXPECT_FALSE(snd.OnValueChanged(s));  // below 0.005
  s.Set(0.1f);
  EXPECT_TRUE(snd.OnValueChanged(s));
  s.Set(0.2f);
  EXPECT_FALSE(snd.OnValueChanged(s));  // within 0.05 s
  snd.Update(0.06f);
  EXPECT_TRUE(snd.OnValueChanged(s));
  // Only the two accepted changes played the clip; the refused ones leave the count alone.
  EXPECT_EQ(audio.Find("slider")->plays, 2);
  snd.Update(0.06f);
  // The pause is over and the change from 0.2 to 0.9 is large, so only this switch can refuse the
  // sound.
  SliderSound::PlaySound = false;
  s.Set(0.9f);
  EXPECT_FALSE(snd.OnValueChanged(s));
}

TEST_F(WidgetsTest, PagersStayInRangeAndIgnoreTheSamePage) {
  SnapSelector sel;
  sel.pages = 3;
  sel.selectorImages.resize(3);
  for (auto& m : sel.selectorImages) m.color = sel.selectorInactiveColor;
  sel.selectorImages[0].color = sel.selectorActiveColor;
  sel.OnSnapped(0);  // the page it shows: nothing changes
  Run(0.3f);
  EXPECT_FLOAT_EQ(sel.selectorImages[0].color.w, 1.0f);
  sel.ClickButton(-1);
  EXPECT_EQ(sel._selXPos, 0);
  // The clicks follow each other with no animation time between them. The page index moves at
  // once, and the content only has to arrive at the last target.
  sel.ClickButton(1);
  sel.ClickButton(1);
  sel.ClickButton(1);  // already on the last page
  Run(0.3f);
  EXPECT_EQ(sel._selXPos, 2);
  // Page index 2 lies two steps of 1600 to the left, hence -3200.
  EXPECT_FLOAT_EQ(sel.contentX, -3200.0f);
  EXPECT_FLOAT_EQ(sel.selectorImages[2].color.w, 1.0f);
  EXPECT_FLOAT_EQ(sel.selectorImages[0].color.w, 0.0f);

  SnapArrows arrows;
  arrows.pages = 2;
  arrows.step = 800;
  arrows.ClickButton(1);
  Run(0.3f);
  EXPECT_FLOAT_EQ(arrows.contentX, -800.0f);
  // On the last page the back arrow is fully visible and the forward arrow has faded out.
  EXPECT_FLOAT_EQ(arrows.buttons[0].color.w, 1.0f);
  EXPECT_FLOAT_EQ(arrows.buttons[1].color.w, 0.0f);
}

TEST_F(WidgetsTest, SpriteTableFallsBackToItsDefault) {
  SpritesList list;
  // Keys and sprites are paired by index, so both lists must keep the same order and length.
  list.keys = {"play_button_rounded", "pause_button_rounded"};
  list.sprites = {Icon::Play, Icon::Pause};
  list.defaultSprite = Icon::Music;
  // Awake makes this list the one behind the static Get, so it must run before any lookup.
  list.Awake();
  EXPECT_EQ(SpritesList::Get("pause_button_rounded"), Icon::Pause);
  EXPECT_EQ(SpritesList::Get("next_button_default"), Icon::Music);
}

TEST_F(WidgetsTest, FrameCounterAverageStartsAtThe31stRefresh) {
  Data::SetBoolSetting("ShowFps", true);
  Data::SetBoolSetting("count_average_fps", true);
  ShowFPS fps;
  fps.UpdateFPS();
  EXPECT_EQ(fps.frameCap, 60);
  // One refresh takes five fixed ticks and then an Update, whose frame time of 1/50 s reads as 50
  // frames per second.
  auto refresh = [&] {
    for (int i = 0; i < 5; ++i) fps.FixedTick();
    fps.Update(1.0f / 50);
  };
  refresh();
  EXPECT_EQ(fps.text, "50");  // smoothing starts from the real frame time
  // With the refresh above, these 29 make 30, the last one without an average. The next call is
  // the 31st and adds the "Avg" line.
  for (int i = 0; i < 29; ++i) refresh();
  EXPECT_EQ(fps.text, "50");
  refresh();
  EXPECT_EQ(fps.text, "Avg: 50\n50");
  fps.FixedTick();
  // A frame of 1 s would read as 1 frame per second, so the unchanged text shows that this update
  // was skipped.
  fps.Update(1.0f);  // not yet five fixed ticks: no refresh
  EXPECT_EQ(fps.text, "Avg: 50\n50");
}

TEST_F(WidgetsTest, AsciiFieldDropsOtherLettersAndWarnsForASecond) {
  InputFieldAscii f;
  std::string text = "Grüße";
  f.OnTextChanged(text);
  // In UTF-8 ü and ß take two bytes each, and both bytes must go. A leftover half would make the
  // text invalid.
  EXPECT_EQ(text, "Gre");
  f.Update(0.25f);
  // The warning fades in over 0.5 s, so half of that gives an alpha of 0.5.
  EXPECT_FLOAT_EQ(f.warningAlpha, 0.5f);
  f.Update(0.5f);
  EXPECT_FLOAT_EQ(f.warningAlpha, 1.0f);
  // 0.25 + 0.5 + 0.3 = 1.05 s have passed. Alpha is still 1 after this update; the fade-out begins
  // with the next one, at the same speed as the fade-in.
  f.Update(0.3f);  // the second is over now
  f.Update(0.25f);
  EXPECT_FLOAT_EQ(f.warningAlpha, 0.5f);
  std::string plain = "Plain Co";
  f.OnTextChanged(plain);
  EXPECT_EQ(plain, "Plain Co");
}

TEST_F(WidgetsTest, VerticalLayoutStacksCountedChildrenAndClosesGaps) {
  AnimatedLayoutVertical layout;
  layout.paddingUp = 10;
  layout.paddingDown = 5;
  layout.spacing = 4;
  layout.countOnlyActive = true;
  layout.fitContentSize = true;
  std::vector<AnimatedLayoutVertical::Child> rows(3);
  for (auto& r : rows) r.size = ImVec2(300, 100);
  // The layout holds pointers into rows, so the vector must not grow after this.
  for (auto& r : rows) layout.children.push_back(&r);
  // A duration of 0 places the children at once, without an animation.
  layout.ListUpdate(0);
  EXPECT_FLOAT_EQ(rows[0].position.y, -60.0f);
  // Positions are row centres, counted downwards as negative: 10 padding, two rows of 100 and two
  // gaps of 4 make 218, and half a row more gives 268.
  EXPECT_FLOAT_EQ(rows[2].position.y, -(10 + 208 + 50.0f));
  EXPECT_FLOAT_EQ(layout.size.y, 10 + 300 + 8 + 5.0f);
  rows[1].active = false;
  layout.Update();  // the count changed: re-laid out over 0.5 s
  Run(0.25f);
  // Halfway through the 0.5 s the row is still on its way from -268 to -164.
  EXPECT_LT(rows[2].position.y, -164.0f);
  Run(0.3f);
  // The hidden row and its gap no longer count: 10 + 100 + 4 + 50 = 164.
  EXPECT_FLOAT_EQ(rows[2].position.y, -164.0f);
  EXPECT_FLOAT_EQ(rows[1].position.y, 0.0f);
}

TEST_F(WidgetsTest, GradientTurnsAndWrapsAndClockTextsFormat) {
  GradientAnimator g;
  g.Update(1.0f);
  EXPECT_FLOAT_EQ(g.angle, -100.0f);
  g.Update(0.8f);
  // The gradient turns by -100 degrees a second, so it reaches -100 - 80 = -180, which wraps to
  // 180.
  EXPECT_FLOAT_EQ(g.angle, 180.0f);
  g.Disable();
  g.Update(1.0f);
  EXPECT_FLOAT_EQ(g.angle, 180.0f);
  EXPECT_EQ(TimeTextsController::StringDate(10, 3), "Okt 03");
  TimeTextsController clock;
  clock.Awake();
  // A delay of 0 makes the next Update refresh the texts. The refresh then sets the delay back to
  // a full second, without taking off the 0.016 s frame.
  clock._delay = 0;
  clock.Update(0.016f);
  EXPECT_FALSE(clock.minutesText.empty());
  EXPECT_FALSE(clock.stringDateText.empty());
  EXPECT_FLOAT_EQ(clock._delay, 1.0f);
}

TEST(WidgetsDrawing, EveryWidgetAndIconDrawsInAHeadlessFrame) {
  HeadlessImGui ui;
  Theme::Apply(1.0f);
  SliderState s;
  s.maxValue = 10;
  s.wholeNumbers = true;
  SliderButtons b;
  b.Awake(s);
  bool on = true;
  std::string name = "Acme";
  // The second frame draws with the window and item state that ImGui kept from the first, so both
  // a fresh and a known window are covered.
  for (int frame = 0; frame < 2; ++frame) {
    ui.NewFrame();
    ImGui::SetNextWindowSize(ImVec2(1200, 800));
    ImGui::Begin("kit");
    Theme::DrawBackdrop(ImGui::GetWindowDrawList(), ImVec2(0, 0), ImVec2(1600, 900));
    Widgets::Heading("Heading");
    Widgets::Caption("Caption");
    Widgets::PillButton("Primary");
    ImGui::SameLine();
    Widgets::PillButton("Danger", ImVec2(0, 0), Widgets::ButtonKind::Danger);
    ImGui::SameLine();
    Widgets::PillButton("Off", ImVec2(120, 40), Widgets::ButtonKind::Secondary, false);
    Widgets::Toggle("t", &on);
    Widgets::ProgressBar(0.4f, ImVec2(200, 12), ImVec4(0, 0, 0, 0), "40%");
    Widgets::TextField("##name", name, 200, "Company");
    GameSlider("vol", s, &b, nullptr, 400);
    Widgets::IconValue(Icon::Money, Theme::Palette::Money, "1,234$");
    if (Widgets::BeginCard("card", ImVec2(300, 120))) Widgets::Spinner(12, 0.5f);
    // EndCard is called whether or not BeginCard returned true, as with ImGui's child windows.
    Widgets::EndCard();
    for (int i = 1; i < static_cast<int>(Icon::Count); ++i) {
      Icon icon = static_cast<Icon>(i);
      // Every icon uses the same "tile" or "icon" label, so the pushed number keeps the widget ids
      // apart.
      ImGui::PushID(i);
      if (i <= static_cast<int>(Icon::Benchmarks))
        Widgets::AppTileButton("tile", icon, 48);
      else
        Widgets::IconButton("icon", icon, 32, Icons::Name(icon).data());
      ImGui::PopID();
      if (i % 12) ImGui::SameLine();
      // The name has to lead back to the same icon, so two icons sharing a name would fail here.
      EXPECT_EQ(Icons::FromName(Icons::Name(icon)), icon);
    }
    Theme::DrawAngledGradient(ImGui::GetWindowDrawList(), ImVec2(10, 10), ImVec2(200, 100), Theme::Palette::Accent,
                              Theme::Palette::Gem, 35.0f, 12.0f);
    ImGui::End();
    EXPECT_GT(ui.EndFrame(), 1000);
  }
  EXPECT_EQ(Icons::FromName("nothing"), Icon::None);
}

// A label keeps its size while it fits, shrinks to 70% at the least, then
// takes two lines where the box is tall enough, and is cut only after that.
TEST(WidgetsDrawing, LabelsShrinkThenWrapThenAreCut) {
  HeadlessImGui ui;
  ui.NewFrame();
  ImFont* font = ImGui::GetFont();
  const float size = 20;
  // The huge maximum width and a wrap width of 0 measure the text as one unbroken line.
  auto width = [&](const std::string& s, float fs) { return font->CalcTextSizeA(fs, 1e6f, 0, s.c_str()).x; };
  const std::string shortText = "Close", longText = "Speichern und beenden";
  const float full = width(longText, size);
  struct Case {
    std::string text;
    ImVec2 box;
    bool shrunk, twoLines, cut;
  };
  // The smallest font size is 20 * 0.7 = 14. A box of 85% needs a size of about 17 and keeps one
  // line. At 55% even 14 is too wide, so two lines are needed, 28 high: they fit in 44 but not in
  // 24, where the text is cut.
  const Case cases[] = {
      {shortText, ImVec2(width(shortText, size) + 1, 30), false, false, false},
      {longText, ImVec2(full * 0.85f, 30), true, false, false},           // one line, smaller
      {longText, ImVec2(full * 0.55f, 2 * size + 4), true, true, false},  // two lines
      {longText, ImVec2(full * 0.55f, size + 4), true, false, true},      // too low for two: cut
      {"Donaudampfschifffahrt", ImVec2(60, 60), true, false, true},       // no place to break
      {"选择云存档选择云存档选择", ImVec2(width("选择云存档选择云存档选择", size) * 0.55f, 50), true, true, false},
  };
  for (const Case& c : cases) {
    const Widgets::LabelFit fit = Widgets::FitLabel(font, size, c.text, c.box);
    SCOPED_TRACE(c.text);
    // A label that is wrapped or cut counts as shrunk too, since it was made smaller first.
    EXPECT_EQ(!fit.Unchanged(), c.shrunk);
    EXPECT_EQ(!fit.line2.empty(), c.twoLines);
    EXPECT_EQ(fit.cut, c.cut);
    EXPECT_GE(fit.size, size * 0.7f - 0.01f);
    EXPECT_LE(width(fit.line1, fit.size), c.box.x + 0.5f);
    EXPECT_LE(width(fit.line2, fit.size), c.box.x + 0.5f);
    if (c.twoLines) {
      EXPECT_LE(2 * fit.size, c.box.y);
    }
    if (!c.cut) {
      // A break at a space drops that space, so it is put back before comparing. Chinese text
      // breaks between characters and loses nothing; the high bit in the first byte of the second
      // line tells the two apart. Cut labels have lost text and are left out.
      EXPECT_EQ(fit.line1 + (fit.line2.empty() || fit.line2[0] & 0x80 ? "" : " ") + fit.line2, c.text);
    }
  }
  ImGui::EndFrame();
}
