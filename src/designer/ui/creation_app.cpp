// The designer window's frame: the section bar, the preview column with the
// live numbers, the bottom buttons, and the operations the buttons call.
#include "designer/ui/creation_app.h"

#include <algorithm>
#include <cmath>

#include "designer/creation_tables.h"
#include "designer/ui/closed_office_panel.h"
#include "os/os_utility.h"
#include "platform/ui/fonts.h"
#include "platform/ui/text_shaping.h"
#include "release/release_reveal.h"
#include "release/rival_designs.h"
#include "shell/ui_controller.h"
#include "state/custom_math.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"
#include "ui_kit/icons.h"
#include "ui_kit/theme.h"
#include "ui_kit/ui_probe.h"
#include "ui_kit/widgets.h"

namespace {

std::string GetCapString(std::string_view key) { return LanguageController::GetCapString(key); }

// OfficeID() and the kind of a chosen part are compared with these numbers, and a part's kind also
// indexes Variables::OfficeKeys, so a value may change only together with that numbering.
constexpr int GPU = 1, DISK = 5, OS = 6, LAPTOP = 7, MONITOR = 8, PC = 9;

ImVec4 ToVec(const Color& c) { return ImVec4(c.r, c.g, c.b, c.a); }

}  // namespace

// Keeps a reference to the creation, which must therefore outlive this window. The power hooks set
// here read the creation at the moment they are called, so they follow the current product and
// page without being set again.
CreationApp::CreationApp(Creation& creation) : creation_(creation) {
  appID = kAppId;
  appKey = "app_designer";
  preview_.isCreation = true;
  // A device boots only with every part chosen; full screen is refused on the
  // name and price pages and on a laptop's or PC's parts page.
  power_.fullScreenCooldownSeconds = 0.5f;
  power_.hooks.canPower = [this] { return creation_.ComponentsSelected(); };
  // Draw asks this on every frame while full screen is on and leaves full screen as soon as the
  // answer is false, so it must stay cheap and change nothing. A laptop on page 2 with its parts
  // page open gets false; with the parts page closed, and page 2 not being the price page, it gets
  // true.
  power_.hooks.fullScreenAllowed = [this] {
    const int page = creation_.Page();
    const bool device = creation_.OfficeID() == LAPTOP || creation_.OfficeID() == PC;
    return creation_.CreationStarted() && page != 0 && page != creation_.PricePage() &&
           !(device && creation_.InComponents());
  };
  // The chosen system is found through two parallel lists, company and id, at the slot kept for
  // the operating system. If either list is too short for that slot, the device gets an empty
  // InstalledOs instead of an out-of-range read. The system is set before deviceSwitchedOn runs,
  // so a listener already finds it in place.
  power_.hooks.switchedOn = [this] {
    const size_t slot = static_cast<size_t>(creation_.OfficeID() == LAPTOP ? CreationTables::LAPTOP_OS_SLOT
                                                                           : CreationTables::PC_OS_SLOT);
    const std::vector<int>& companies = creation_.ComponentCompanies();
    const std::vector<int>& ids = creation_.ComponentIDs();
    device_.SetSystem(slot < companies.size() && slot < ids.size() ? FindInstalledOs(companies[slot], ids[slot])
                                                                   : InstalledOs{});
    if (deviceSwitchedOn) deviceSwitchedOn();
  };
  power_.hooks.switchedOff = [this] {
    if (deviceSwitchedOff) deviceSwitchedOff();
  };
}

CreationApp::~CreationApp() {
  // The hooks point at this window; none may outlive it.
  creation_.hooks.addDevelopment = nullptr;
  // Only the hooks that capture this window are cleared. The two defaults Start may install,
  // designMaxValues and osSystemRequirements, capture nothing and can stay after the window is
  // gone.
  creation_.hooks.closeApp = nullptr;
  creation_.hooks.showClosedOfficePanel = nullptr;
}

// Each window hook wraps the one that was there before and runs it first, so earlier listeners
// keep working. Call this once per window: a second call would wrap the wrapper, and one event
// would then reach onDevelopmentAdded twice. The hooks are in place before creation_.Start() runs,
// so anything it triggers is already heard.
void CreationApp::Start() {
  App::Start();
  Creation::Hooks& h = creation_.hooks;
  h.addDevelopment = [this, before = h.addDevelopment] {
    if (before) before();
    if (onDevelopmentAdded) onDevelopmentAdded();
  };
  // The owner's onCloseRequested takes precedence over the controller. CloseApp() is not told
  // which window is meant, so without an owner it is called only while this window is on top.
  h.closeApp = [this, before = h.closeApp] {
    if (before) before();
    closeRequested = true;
    if (onCloseRequested) {
      onCloseRequested();
    } else if (UIController::Instance && UIController::Instance->IsOnTop(kAppId)) {
      UIController::Instance->CloseApp();
    }
  };
  // Only the kind is stored here. Draw shows the panel on each frame while closedKind_ is 0 or
  // more, and sets it back to -1 once the panel reports that it is finished.
  h.showClosedOfficePanel = [this, before = h.showClosedOfficePanel](int kind) {
    if (before) before(kind);
    closedKind_ = kind;
  };
  // These two are defaults: a function that someone else has already supplied is left alone.
  if (!h.designMaxValues) h.designMaxValues = &ComponentDesigns::DesignMaxValues;
  if (!h.osSystemRequirements) {
    h.osSystemRequirements = [](const std::vector<int>& levels) { return OSUtility::GetOsSystemRequirements(levels); };
  }
  creation_.Start();
}

void CreationApp::Open() {
  creation_.Open();
  closeRequested = false;
  colorSlot_ = -1;
  negotiationOpen_ = false;
  // No page has this number, so the first Draw sees a page change, starts the fade from zero and
  // switches the device's screens off.
  lastPage_ = -1;
  // A reopened designer starts on its name page, never in full screen, and
  // without the notice of the design it closed on.
  power_.Reset();
  noticeTime_ = 0;
  partLookKind_ = -1;  // another game may hold another part under the same number
}

void CreationApp::Close() {
  colorSlot_ = -1;
  negotiationOpen_ = false;
  power_.Reset();
  creation_.Close();
}

// ---- Operations -------------------------------------------------------------------

void CreationApp::SelectKind(int kind) { creation_.SelectOffice(kind); }

void CreationApp::TypeSeries(std::string text) { creation_.SetSeriesText(std::move(text)); }

void CreationApp::TypeModel(std::string text) { creation_.SetModelText(std::move(text)); }

// Names the product and, when that begins a new design, loads its starting look. The other results
// are passed back to the caller with the preview left as it is.
Creation::ConfirmResult CreationApp::Confirm() {
  if (creation_.OfficeID() == OS) {
    // An operating system is named by its path; a started one continues.
    const bool started = creation_.CreationStarted();
    // Whether the system was already started is read before this call, because the call itself can
    // start it. A continued system returns before LoadLook, which would otherwise reset the
    // geometry of the look being worked on.
    if (!creation_.StartOSCreation()) return Creation::ConfirmResult::NameNotCorrect;
    if (started) return Creation::ConfirmResult::Continued;
    LoadLook(creation_.DesignString());
    return Creation::ConfirmResult::Started;
  }
  const Creation::ConfirmResult r = creation_.ConfirmName();
  if (r == Creation::ConfirmResult::Started) {
    noticeTime_ = 0;
    // Switched off before LoadLook, which copies this flag into the preview. In the other order a
    // new design would begin with the animation setting of the last one.
    backlightAnimation_ = false;
    creation_.OnDesignAnimationToggle(false);
    LoadLook(creation_.DesignString());
  }
  return r;
}

// Fills the preview from a stored design string. The disk type, animation flag and system names
// are set before UpdateDesign, so the look is built with them, and RefreshPreview(false) then
// replaces the values that follow from the levels and lays the geometry out anew.
void CreationApp::LoadLook(const std::string& designString) {
  const int kind = creation_.OfficeID();
  preview_.diskType = creation_.GetValue(0);
  preview_.backlightAnimation = backlightAnimation_;
  preview_.osSeries = creation_.OsSeriesName();
  preview_.osVersion = creation_.OsVersionName();
  preview_.UpdateDesign(kind, creation_.ProductName(), designString, nullptr);
  // The choices make a round trip: from the parsed string to the creation, which may limit them,
  // and back to the preview. Without the way back the preview could show a choice the creation
  // does not hold.
  if (creation_.InCreation()) {
    // The designer keeps the choices within its ranges; the preview shows them so.
    creation_.SetDesignValues(preview_.Design().designValues);
    preview_.MutableDesign().designValues = creation_.DesignValues();
  }
  RefreshPreview(false);
  ReportPreviewFlags();
}

void CreationApp::Next() { creation_.ClickNextPage(); }

void CreationApp::Cancel() {
  colorSlot_ = -1;
  negotiationOpen_ = false;
  creation_.ClickCancelCreation();
}

void CreationApp::OpenSection(int section) { creation_.ClickCreationSectionButton(section); }

// The index counts from 0 within the open section. Only the characteristics and design sections
// have pages, so in the price section the call does nothing.
void CreationApp::OpenPage(int index) {
  if (creation_.SelSection() == Creation::SectionCharacteristics) creation_.ClickCharacteristicPage(index);
  if (creation_.SelSection() == Creation::SectionDesign) creation_.ClickDesignPage(index);
}

// Ignored while no design is being made. For a system the design values are copied before
// RefreshPreview, because that method starts from a copy of the preview's design and would
// otherwise carry the old choices on.
void CreationApp::SetLevel(int id, int level) {
  if (!creation_.InCreation()) return;
  creation_.SetValue(id, level);
  // A system's theme and wallpaper choices follow its levels.
  if (creation_.OfficeID() == OS) preview_.MutableDesign().designValues = creation_.DesignValues();
  RefreshPreview();
}

// The value goes to the creation first and is read back from it, so the preview holds what the
// creation accepted. Unlocks and handles are refreshed next, and the flags are reported last so
// that they describe the new choice.
void CreationApp::SetDesignValue(int id, int value) {
  if (!creation_.InCreation() || id < 0) return;
  creation_.SetDesignValue(id, value);
  preview_.MutableDesign().designValues = creation_.DesignValues();
  preview_.RefreshUnlocks();
  preview_.UpdateHandles(creation_.Page());
  SyncDesignString();
  ReportPreviewFlags();
}

// Colours live in the preview's design and reach the creation through SyncDesignString. Slots 0 to
// 63 are accepted, which bounds how far the list can grow. New slots start as opaque white:
// setting slot 5 in a list of three makes it six long, with slots 3 and 4 white.
void CreationApp::SetColor(int slot, const Color& color) {
  if (!creation_.InCreation() || slot < 0 || slot >= 64) return;
  std::vector<Color>& colors = preview_.MutableDesign().colors;
  if (static_cast<size_t>(slot) >= colors.size()) colors.resize(static_cast<size_t>(slot) + 1, Color{1, 1, 1, 1});
  // The finite test has to come first, because std::clamp hands a NaN straight through. A channel
  // of 1.7 becomes 1, -0.2 becomes 0, and NaN or infinity becomes 1.
  const auto ch = [](float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; };
  colors[static_cast<size_t>(slot)] = Color{ch(color.r), ch(color.g), ch(color.b), ch(color.a)};
  SyncDesignString();
}

// A multiple that is not finite leaves the price as it was; others are held between 1 and 5, so
// 0.4 gives 1 and 9 gives 5.
void CreationApp::SetPriceMultiple(float multiple) {
  if (!std::isfinite(multiple)) return;
  creation_.SetPriceSlider(std::clamp(multiple, 1.0f, 5.0f));
}

void CreationApp::StepPrice(int dollars) { creation_.AddPrice(dollars); }

// The flag is held in three places: here for the next LoadLook, in the preview for drawing, and in
// the creation. They must change together.
void CreationApp::SetBacklightAnimation(bool on) {
  backlightAnimation_ = on;
  preview_.backlightAnimation = on;
  creation_.OnDesignAnimationToggle(on);
}

// The design string is synchronised first, so that what gets stored is the look on screen,
// including moves made since the last frame. The result also picks the notice, which shows for
// three seconds. Open dialogs are closed only when the development was stored; after a failure
// they stay as they were.
Creation::FinishResult CreationApp::StartDevelopment() {
  SyncDesignString();
  const Creation::FinishResult r = creation_.FinishCreation();
  switch (r) {
    case Creation::FinishResult::Stored:
      notice_ = GetCapString("designer.development_started");
      colorSlot_ = -1;
      negotiationOpen_ = false;
      break;
    case Creation::FinishResult::CompatibilityError:
      notice_ = GetCapString("designer.fix_errors");
      break;
    case Creation::FinishResult::PartsMissing:
      notice_ = GetCapString("designer.parts_missing");
      break;
    default:
      notice_ = GetCapString("designer.cannot_start");
      break;
  }
  noticeTime_ = 3.0f;
  return r;
}

// Gives the extra values the look is drawn from. They are read by position, so the order matters
// as much as the content: for a monitor, levels 0 to 6 fill the first seven places, level 15 the
// eighth and level 12 the ninth. Kinds without a case keep the values the preview already has.
std::vector<int> CreationApp::AddValuesFromLevels() const {
  const Creation& c = creation_;
  switch (c.OfficeID()) {
    case GPU:
      return {c.GetValue(14)};
    case MONITOR: {
      std::vector<int> add;
      for (int i = 0; i <= 6; ++i) add.push_back(c.GetValue(i));
      add.push_back(c.GetValue(15));
      add.push_back(c.GetValue(12));
      return add;
    }
    case PC:
      return {c.PcType(), c.GetValue(10), c.GetValue(11), c.GetValue(12), c.GetValue(9)};
    case OS:
      return c.Values();
    default:
      return preview_.Design().addValues;
  }
}

// Rebuilds the look after a level change. The design is copied, given fresh extra values and
// handed back, and keepGeometry is passed on inverted, as UpdateDesign's last argument asks
// whether to reset. With no product chosen (a negative kind) nothing happens.
void CreationApp::RefreshPreview(bool keepGeometry) {
  const int kind = creation_.OfficeID();
  if (kind < 0) return;
  ProductDesign d = preview_.Design();
  d.addValues = AddValuesFromLevels();
  preview_.diskType = kind == DISK ? creation_.GetValue(0) : 0;
  preview_.UpdateDesign(kind, creation_.ProductName(), d, !keepGeometry);
  preview_.UpdateHandles(creation_.Page());
  SyncDesignString();
  ReportPreviewFlags();
}

void CreationApp::ReportPreviewFlags() {
  // The rules read whether the look just drawn is unlocked and, for a
  // monitor, whether its corners fit.
  if (!creation_.InCreation() || preview_.OfficeID() != creation_.OfficeID()) return;
  creation_.SetPreviewFlags(preview_.designAvailable, preview_.compatible);
}

// Carries the preview's look into the creation. The kind check matters when the player has just
// picked another product: until the preview follows, its string belongs to the old kind and must
// not be stored under the new one. This runs on every frame of a design page, so the creation is
// written to only when the text differs.
void CreationApp::SyncDesignString() {
  if (!creation_.InCreation() || preview_.OfficeID() != creation_.OfficeID()) return;
  std::string s = preview_.GetDesignString();
  if (s != creation_.DesignString()) creation_.SetDesignString(std::move(s));
}

// ---- Drawing ----------------------------------------------------------------------

void CreationApp::Draw() {
  const float dt = ImGui::GetIO().DeltaTime;
  // The update comes before the page is read, so that a page change it causes is handled in this
  // same frame.
  creation_.Update(dt);
  time_ += dt;
  noticeTime_ = std::max(0.0f, noticeTime_ - dt);
  const int page = creation_.Page();
  power_.Update(dt);
  // A new page starts its fade at zero, and the fade takes a quarter of a second. The left column
  // is never fully hidden by it: its opacity runs from 35% to 100% of the normal value, with 67.5%
  // at the halfway point.
  if (page != lastPage_) {
    lastPage_ = page;
    pageAlpha_ = 0.0f;
    // Another page, or the parts page, switches the device's screen off.
    power_.SwitchScreensOff();
  }
  // Opening the parts page, or another product, leaves every device layer.
  const bool partsPage = creation_.InComponents();
  // The parts page is tested for the moment it opens, by comparing with the last frame. Testing
  // only whether it is open would reset the device on every frame spent there.
  if ((partsPage && !lastInComponents_) || creation_.OfficeID() != lastKind_) power_.Reset();
  lastInComponents_ = partsPage;
  lastKind_ = creation_.OfficeID();
  // Full screen belongs to the pages that offer it; any other page (the name
  // page after a close, the parts or the price page) shows its panels.
  if (power_.fullScreen && !power_.hooks.fullScreenAllowed()) power_.FullScreenEvent(false);
  // Full screen replaces the whole window: the early return skips the section bar, both columns,
  // the dialogs and the Esc handling below, so DrawFullScreen handles Esc itself. The page fade
  // also waits until the columns return.
  if (power_.fullScreen || power_.pcPreviewOn) {
    DrawFullScreen(ImGui::GetContentRegionAvail());
    return;
  }
  pageAlpha_ = std::min(1.0f, pageAlpha_ + dt / 0.25f);
  preview_.UpdateHandles(page);

  const bool inParts = creation_.InComponents();
  // Page 0 is the name page, but the parts and system requirements pages can be open while the
  // page number is still 0, so they are tested separately.
  const bool designing = creation_.CreationStarted() && (page != 0 || inParts || creation_.InSystemRequirements());
  const ImVec2 avail = ImGui::GetContentRegionAvail();
  if (designing) DrawSectionBar(avail.x);
  // Measured again because the section bar, when drawn, has used up some of the height.
  const float height = ImGui::GetContentRegionAvail().y;
  // The left column takes 43% of the width within limits: 1000 pixels give 430, 800 give 380
  // rather than 344, and 1600 give 620 rather than 688.
  const float leftW = std::clamp(avail.x * 0.43f, 380.0f, 620.0f);
  const float rightW = std::max(200.0f, avail.x - leftW - ImGui::GetStyle().ItemSpacing.x);

  ImGui::PushStyleVar(ImGuiStyleVar_Alpha, ImGui::GetStyle().Alpha * (0.35f + 0.65f * pageAlpha_));
  ImGui::BeginChild("##designer_left", ImVec2(leftW, height), false,
                    ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NavFlattened);
  // Page numbers run on through the sections: 0 is the name, 1 to P the characteristics, P+1 to
  // P+D the design, and what follows is the price. With P = 3 and D = 2, pages 4 and 5 are design
  // pages and 6 is the price page. The chain below depends on testing in this order.
  const int P = creation_.CharacteristicPagesCount(), D = creation_.DesignPagesCount();
  // The bottom buttons show everywhere in a design but on the price page.
  const bool bottomButtons =
      designing && (inParts || creation_.InSystemRequirements() || page != creation_.PricePage());
  const float pageH = ImGui::GetContentRegionAvail().y - (bottomButtons ? 64.0f : 0.0f);
  if (!designing) {
    DrawNamePage(leftW, pageH);
  } else if (inParts) {
    DrawPartsPage(leftW, pageH);
  } else if (creation_.InSystemRequirements()) {
    DrawSystemRequirementsPage(leftW, pageH);
  } else if (page <= P) {
    DrawCharacteristicsPage(leftW, pageH);
  } else if (page <= P + D) {
    DrawDesignPage(leftW, pageH);
  } else {
    DrawPricePage(leftW, pageH);
  }
  if (bottomButtons) DrawBottomButtons(leftW);
  ImGui::EndChild();
  ImGui::PopStyleVar();
  ImGui::SameLine();
  ImGui::BeginChild("##designer_right", ImVec2(rightW, height), false,
                    ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NavFlattened);
  DrawPreviewColumn(rightW, height);
  ImGui::EndChild();

  // An Esc that closes the colour picker or the negotiation settings does
  // not also leave the designer.
  const bool dialogOpen = colorSlot_ >= 0 || negotiationOpen_ || unlockPart_ >= 0 || closedKind_ >= 0;
  // Read before the dialogs are drawn, like dialogOpen. A dialog that closes on Esc clears its
  // state in its own draw call, so a later reading would find nothing open and let the same key
  // press cancel the design too.
  const bool tipShowing = creation_.DesignTipShowing();
  DrawColorPicker();
  DrawNegotiationPanel();
  DrawUnlockPanel();
  if (closedKind_ >= 0 && !ClosedOfficePanel::Draw(closedKind_)) closedKind_ = -1;
  if (ImGui::IsWindowFocused(ImGuiFocusedFlags_RootAndChildWindows) && Widgets::EscapePressed() && !dialogOpen) {
    if (tipShowing) {
      // Esc closes the design tip before it leaves the design.
      creation_.CloseDesignTip();
    } else if (designing) {
      Cancel();
    } else if (creation_.hooks.closeApp) {
      creation_.hooks.closeApp();
    }
  }
}

void CreationApp::DrawSectionBar(float width) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float a = ImGui::GetStyle().Alpha;
  const float h = 46.0f;
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  const char* keys[3] = {"designer.characteristics", "designer.design", "designer.price"};
  const Icon icons[3] = {Icon::Settings, Icon::Designer, Icon::Money};
  // The price section is a single page, so it has no page buttons and its count is 0.
  const int counts[3] = {creation_.CharacteristicPagesCount(), creation_.DesignPagesCount(), 0};
  float x = origin.x;
  // A section button's pill, its icon and its label.
  const auto pill = [&](ImVec2 p, ImVec2 q, bool open, bool hovered, Icon icon, const std::string& label) {
    if (open) {
      Theme::DrawShadow(dl, p, q, h * 0.5f, 10.0f, a);
      dl->AddRectFilled(p, q, Theme::ToU32(ImVec4(1, 1, 1, 1), a), h * 0.5f);
    } else {
      dl->AddRectFilled(p, q, Theme::ToU32(ImVec4(1, 1, 1, hovered ? 0.16f : 0.08f), a), h * 0.5f);
    }
    const ImU32 ink = open ? Theme::ToU32(ImVec4(0.07f, 0.08f, 0.11f, 1), a) : Theme::ToU32(Theme::Palette::Text, a);
    Icons::Draw(dl, icon, ImVec2(p.x + 14, p.y + 11), 24, ink);
    dl->AddText(ImVec2(p.x + 46, p.y + (h - ImGui::GetFontSize()) * 0.5f), ink, Shaped(label.c_str()));
    return ink;
  };
  const int kind = creation_.OfficeID();
  if (kind == LAPTOP || kind == PC) {
    // The part picker comes first for devices built from parts.
    const std::string label = GetCapString("designer.parts");
    const float w = 50.0f + ImGui::CalcTextSize(Shaped(label.c_str())).x + 18.0f;
    const ImVec2 p(x, origin.y), q(x + w, origin.y + h);
    ImGui::SetCursorScreenPos(p);
    // The invisible button takes the input and the pill is painted over its area afterwards.
    // Recording the item and asking for hover both refer to the last ImGui item, so no other item
    // may come between them and the button.
    const bool clicked = ImGui::InvisibleButton("##parts_section", ImVec2(w, h));
    UiProbe::RecordLastItem(label);
    pill(p, q, creation_.InComponents(), ImGui::IsItemHovered(), Icon::Products, label);
    if (clicked) OpenParts();
    x += w + 10.0f;
  }
  for (int s = 0; s < 3; ++s) {
    // A skipped section leaves no gap, because x moves on only after a button is drawn. The others
    // keep their own number s, which is what OpenSection expects.
    if (s == 1 && counts[1] == 0) continue;
    if (s == 1 && kind == PC && creation_.PcType() == 2) continue;
    const bool open = creation_.SelSection() == s && !creation_.InComponents() && !creation_.InSystemRequirements();
    const std::string label = GetCapString(keys[s]);
    const float labelW = ImGui::CalcTextSize(Shaped(label.c_str())).x;
    // The open section grows to hold its page circles: three pages add 3 * 34 + 8 = 110 pixels.
    // The section's own button leaves this strip out, so that a click on a circle is not taken by
    // the section.
    const float pagesW = open && counts[s] > 1 ? counts[s] * 34.0f + 8.0f : 0.0f;
    const float w = 50.0f + labelW + 18.0f + pagesW;
    const ImVec2 p(x, origin.y), q(x + w, origin.y + h);
    ImGui::SetCursorScreenPos(p);
    ImGui::PushID(s);
    const bool clicked = ImGui::InvisibleButton("##section", ImVec2(w - pagesW, h));
    UiProbe::RecordLastItem(label);
    const ImU32 ink = pill(p, q, open, ImGui::IsItemHovered(), icons[s], label);
    if (clicked) OpenSection(s);
    if (open && counts[s] > 1) {
      for (int i = 0; i < counts[s]; ++i) {
        const ImVec2 c(p.x + w - pagesW + 17.0f + i * 34.0f, p.y + h * 0.5f);
        ImGui::SetCursorScreenPos(ImVec2(c.x - 15, c.y - 15));
        // All page buttons share one label, so the pushed number gives each its own ImGui id
        // within the section.
        ImGui::PushID(100 + i);
        const bool pageClicked = ImGui::InvisibleButton("##page", ImVec2(30, 30));
        UiProbe::RecordLastItem(label + " " + std::to_string(i + 1));
        if (pageClicked) OpenPage(i);
        const bool hov = ImGui::IsItemHovered();
        ImGui::PopID();
        const bool sel = creation_.SelButton() == i;
        dl->AddCircleFilled(
            c, 14, Theme::ToU32(sel ? Theme::Palette::AccentDark : ImVec4(0, 0, 0, hov ? 0.22f : 0.1f), a), 24);
        const std::string n = std::to_string(i + 1);
        const ImVec2 ts = ImGui::CalcTextSize(Shaped(n.c_str()));
        dl->AddText(ImVec2(c.x - ts.x * 0.5f, c.y - ts.y * 0.5f), sel ? Theme::ToU32(ImVec4(1, 1, 1, 1), a) : ink,
                    Shaped(n.c_str()));
      }
    }
    ImGui::PopID();
    x += w + 10.0f;
    if (s == 1 && kind == OS) {
      // An operating system shows what it asks of the hardware before its price.
      const std::string req = GetCapString("designer.system_requirements");
      const float rw = 50.0f + ImGui::CalcTextSize(Shaped(req.c_str())).x + 18.0f;
      const ImVec2 rp(x, origin.y), rq(x + rw, origin.y + h);
      ImGui::SetCursorScreenPos(rp);
      const bool reqClicked = ImGui::InvisibleButton("##requirements_section", ImVec2(rw, h));
      UiProbe::RecordLastItem(req);
      pill(rp, rq, creation_.InSystemRequirements(), ImGui::IsItemHovered(), Icon::Info, req);
      if (reqClicked) OpenSystemRequirements();
      x += rw + 10.0f;
    }
  }
  (void)width;
  // The buttons were placed by absolute position, so the cursor is put back at the left edge, 12
  // pixels under the bar, for the columns that follow.
  ImGui::SetCursorScreenPos(ImVec2(origin.x, origin.y + h + 12.0f));
}

void CreationApp::DrawBottomButtons(float width) {
  // Placed from the bottom of the column, whatever the page above has drawn. The 46-pixel buttons
  // leave 8 pixels under them and fit in the 64 that Draw keeps free.
  ImGui::SetCursorPosY(ImGui::GetWindowHeight() - 54.0f);
  const float w = (width - 12.0f) * 0.5f;
  if (Widgets::PillButton(GetCapString("cancel").c_str(), ImVec2(w, 46), Widgets::ButtonKind::Secondary)) Cancel();
  ImGui::SameLine(0, 12);
  if (Widgets::PillButton(GetCapString("designer.next").c_str(), ImVec2(w, 46))) Next();
}

// The preview takes the height the other blocks leave, but at least 160 pixels. With 800 pixels,
// the live numbers (164), a problem strip (70) and a notice (44), it gets 522. A block that
// changes its height must change its share here too.
void CreationApp::DrawPreviewColumn(float width, float height) {
  // The live numbers show from the part picker on.
  const bool designing = creation_.CreationStarted() &&
                         (creation_.Page() != 0 || creation_.InComponents() || creation_.InSystemRequirements());
  const int kind = creation_.OfficeID();
  // Before a design begins, the column shows a starting look instead. A system has its own way of
  // doing this; other kinds load the series' last design if one is stored, or the default for the
  // kind. Until the typed name is correct, the kind's title stands in for it.
  if (!designing && kind == OS) {
    ShowOsStartLook();
  } else if (!designing && kind >= 0 && (preview_.OfficeID() != kind || !creation_.CreationStarted())) {
    // The name page shows the look this design would start from.
    std::string name = creation_.NameCorrect() ? creation_.ProductName() : Variables::ComponentTitle(kind, true);
    const std::string prefix = creation_.SeriesPrefix();
    const std::string last = Data::GetBool(prefix + "Design") ? Data::GetString(prefix + "Design") : std::string();
    // This branch can run on every frame, so the design is loaded again only when the kind or the
    // name has changed.
    if (preview_.OfficeID() != kind || preview_.Name() != name)
      preview_.UpdateDesign(kind, name, last.empty() ? CreationTables::DefaultDesignString(kind) : last, nullptr);
  }
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float a = ImGui::GetStyle().Alpha;
  const float paramsH = designing ? 164.0f : 0.0f;
  const float problemsH = designing && (!creation_.Errors().empty() || !creation_.Warnings().empty()) ? 70.0f : 0.0f;
  const int page = creation_.Page();
  const bool onDesignPage = designing && !creation_.InComponents() && !creation_.InSystemRequirements() &&
                            page > creation_.CharacteristicPagesCount() && page < creation_.PricePage();
  const bool tip = onDesignPage && creation_.DesignTipShowing();
  const float tipH = tip ? DesignTipHeight(width) : 0.0f;
  const float previewH = std::max(160.0f, height - paramsH - problemsH - tipH - (noticeTime_ > 0 ? 44.0f : 0.0f));
  const ImVec2 p = ImGui::GetCursorScreenPos(), q(p.x + width, p.y + previewH);
  Theme::DrawGradientPanel(dl, p, q, ImVec4(0.16f, 0.19f, 0.27f, 0.95f), ImVec4(0.07f, 0.08f, 0.12f, 0.95f),
                           Theme::PanelRounding, a);
  Theme::DrawGlow(dl, ImVec2((p.x + q.x) * 0.5f, (p.y + q.y) * 0.55f), width * 0.42f, Theme::Palette::Accent,
                  0.10f * a);
  DrawPreviewLook(ImVec2(p.x + 12, p.y + 12), ImVec2(q.x - 12, q.y - 12), onDesignPage);
  // An interactive preview can change the look while it is being drawn, so the creation is brought
  // up to date right after.
  if (onDesignPage) SyncDesignString();
  ImGui::SetCursorScreenPos(ImVec2(p.x, q.y + 10));
  ImGui::Dummy(ImVec2(width, 0));
  if (tip) DrawDesignTip(width, tipH);
  if (noticeTime_ > 0) {
    // The notice fades over its last 0.4 seconds; with 0.2 left it is at half strength.
    ImGui::PushStyleVar(ImGuiStyleVar_Alpha, a * std::min(1.0f, noticeTime_ / 0.4f));
    Widgets::IconValue(Icon::Info, Theme::Palette::Accent, notice_.c_str());
    UiProbe::RecordLastItem(notice_);
    ImGui::PopStyleVar();
  }
  if (designing) {
    DrawLiveParameters(width);
    DrawProblems(width);
  }
}

// The design tip's card under the preview: its title, the text wrapped to
// the column and the button that closes it.
float CreationApp::DesignTipHeight(float width) const {
  // These terms mirror the layout in DrawDesignTip and must change with it. The text is wrapped at
  // width - 80, which is 56 pixels on the left and 24 on the right. With a 16-pixel font and 40
  // pixels of text the result is 154, of which the last 10 are the gap under the card.
  const std::string body = GetCapString("designer.design_tip");
  const float textH = ImGui::CalcTextSize(Shaped(body.c_str()), nullptr, false, width - 80.0f).y;
  return 16.0f + ImGui::GetFontSize() + 8.0f + textH + 12.0f + 36.0f + 16.0f + 10.0f;
}

void CreationApp::DrawDesignTip(float width, float height) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float a = ImGui::GetStyle().Alpha;
  const ImVec2 p = ImGui::GetCursorScreenPos(), q(p.x + width, p.y + height - 10.0f);
  Theme::DrawPanel(dl, p, q, Theme::Palette::PanelLight, Theme::PanelRounding, a);
  dl->AddRectFilled(p, ImVec2(p.x + 5, q.y), Theme::ToU32(Theme::Palette::Accent, a), 2.5f);
  Icons::Draw(dl, Icon::Info, ImVec2(p.x + 18, p.y + 16), 26, Theme::ToU32(Theme::Palette::Accent, a));
  const std::string title = GetCapString("designer.design_tip_title");
  dl->AddText(Fonts::Bold ? Fonts::Bold : ImGui::GetFont(), 0.0f, ImVec2(p.x + 56, p.y + 16),
              Theme::ToU32(Theme::Palette::Text, a), Shaped(title.c_str()));
  // The title is painted through the draw list, which creates no ImGui item. The dummy laid over
  // it gives the probe something to record.
  ImGui::SetCursorScreenPos(ImVec2(p.x + 56, p.y + 16));
  ImGui::Dummy(ImVec2(width - 80.0f, ImGui::GetFontSize()));
  UiProbe::RecordLastItem(title);
  ImGui::SetCursorScreenPos(ImVec2(p.x + 56, p.y + 24 + ImGui::GetFontSize()));
  // ImGui expects the wrap position relative to the window, so the window's own position is taken
  // off the screen coordinate.
  ImGui::PushTextWrapPos(p.x + width - 24.0f - ImGui::GetWindowPos().x);
  TextShaping::TextWrapped(GetCapString("designer.design_tip"), Theme::Palette::TextDim);
  ImGui::PopTextWrapPos();
  ImGui::SetCursorScreenPos(ImVec2(q.x - 176, q.y - 52));
  if (Widgets::PillButton(GetCapString("close").c_str(), ImVec2(160, 36), Widgets::ButtonKind::Secondary))
    creation_.CloseDesignTip();
  ImGui::SetCursorScreenPos(ImVec2(p.x, p.y + height));
  ImGui::Dummy(ImVec2(width, 0));
}

// Shows the part picked for a laptop or PC. Its design is read and parsed only when the kind,
// company or id differs from the last one shown; otherwise the look kept in partLook_ is drawn
// again. A company below 0 means the player's own part, read from saved data, while others come
// from the rivals' designs.
void CreationApp::DrawChosenPart(ImVec2 min, ImVec2 max) {
  const Creation::PartPreview& part = creation_.ChosenPart();
  if (part.kind != partLookKind_ || part.company != partLookCompany_ || part.id != partLookId_) {
    partLookKind_ = part.kind;
    partLookCompany_ = part.company;
    partLookId_ = part.id;
    const std::string n = std::to_string(part.id);
    const std::string& K = Variables::OfficeKeys[static_cast<size_t>(part.kind)];
    int lookKind = part.kind;
    std::string design;
    std::vector<int> values;
    if (part.kind == OS) {
      // A system shows its desktop with its series and version.
      const InstalledOs os = FindInstalledOs(part.company, part.id);
      partLook_.osSeries = os.series;
      partLook_.osVersion = os.version;
      design = part.company < 0 ? os.design : RivalDesigns::CompanyDesign(OS, part.company);
      values = part.company < 0 ? Data::GetIntArray(K + "Values" + n)
                                : Data::GetNewComponent(OS, part.company, part.id).Values();
    } else if (part.company < 0) {
      design = Data::GetString(K + "Design" + n);
      const std::vector<int> levels = Data::GetIntArray(K + "Values" + n);
      // A stored list may be shorter than the level asked for; a missing level counts as 0.
      const auto level = [&](int i) {
        return i < static_cast<int>(levels.size()) ? levels[static_cast<size_t>(i)] : 0;
      };
      if (part.kind == GPU) values = {level(14)};
      // This order must match the monitor case in AddValuesFromLevels, since both fill the same
      // positions of the look.
      if (part.kind == MONITOR)
        for (int i : {0, 1, 2, 3, 4, 5, 6, 15, 12}) values.push_back(level(i));
    } else {
      const RivalDesigns::Look look =
          RivalDesigns::Of(part.kind, part.company, Data::GetNewComponent(part.kind, part.company, part.id));
      lookKind = look.kind;
      design = look.design;
      values = look.values;
    }
    // The default is taken for lookKind, not for the part's own kind, because a rival's look can
    // name a different kind to draw.
    if (design.empty()) design = CreationTables::DefaultDesignString(lookKind);
    // A rival's part carries its maker's logo, the player's own the player's.
    partLook_.logoCompany = part.company;
    partLook_.UpdateDesign(lookKind, part.name, design, values.empty() ? nullptr : &values);
  }
  const bool laptop = creation_.OfficeID() == LAPTOP;
  const float footH = laptop ? 56.0f : 0.0f;
  if (part.kind == OS) {
    DrawChosenSystem(part, min, ImVec2(max.x, max.y - footH));
  } else {
    // Forgetting the last shown system makes DrawChosenSystem announce it again when the player
    // returns to it after looking at another part.
    partOsShown_.clear();
    partLook_.Draw(min, ImVec2(max.x, max.y - footH), time_, false);
  }
  if (!laptop) return;
  // The laptop's part preview: the price line over the technology bar.
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float a = ImGui::GetStyle().Alpha;
  const ImVec2 tp(min.x + 8, max.y - footH + 6);
  dl->AddText(Fonts::Bold ? Fonts::Bold : ImGui::GetFont(), 0.0f, tp, Theme::ToU32(Theme::Palette::Text, a),
              Shaped(part.priceLine.c_str()));
  ImGui::SetCursorScreenPos(tp);
  ImGui::Dummy(ImGui::CalcTextSize(Shaped(part.priceLine.c_str())));
  UiProbe::RecordLastItem(part.priceLine);
  const ImVec2 b0(min.x + 8, max.y - 18), b1(max.x - 8, max.y - 8);
  dl->AddRectFilled(b0, b1, Theme::ToU32(ImVec4(1, 1, 1, 0.08f), a), 4.0f);
  dl->AddRectFilled(b0, ImVec2(b0.x + (b1.x - b0.x) * std::clamp(part.techFill, 0.0f, 1.0f), b1.y),
                    Theme::ToU32(Theme::Palette::Research, a), 4.0f);
}

void CreationApp::DrawChosenSystem(const Creation::PartPreview& part, ImVec2 min, ImVec2 max) {
  // The chosen system is shown running: its desktop on a 16:9 screen.
  const OsLook look = part.company < 0 ? PlayerOsLook(part.id) : RivalOsLook(part.company, part.id);
  // The separator keeps pairs apart: company 1 with id 12 gives "1/12" and company 11 with id 2
  // gives "11/2", which would both read 112 without it. The change hook runs once for each new
  // key, not on every frame.
  const std::string key = std::to_string(part.company) + "/" + std::to_string(part.id);
  if (key != partOsShown_) {
    partOsShown_ = key;
    lastOsLook_.clear();  // the desktop now runs another system
    if (uiHooks.osPreviewChanged) uiHooks.osPreviewChanged(look);
  }
  const float w = max.x - min.x, h = max.y - min.y;
  // The largest 16:9 screen that fits with a 12-pixel allowance, then centred. An area of 652 by
  // 500 is limited by its width: the height is 360, the width 640, and the margins are 6 at the
  // sides and 70 above and below.
  const float dh = std::min(h - 12.0f, (w - 12.0f) * 9.0f / 16.0f), dw = dh * 16.0f / 9.0f;
  if (dh <= 0) return;
  const ImVec2 d0(min.x + (w - dw) * 0.5f, min.y + (h - dh) * 0.5f);
  DrawOsScreen(look, d0, ImVec2(d0.x + dw, d0.y + dh));
}

// Picks what fills the preview area: the chosen part on the parts page, a system's desktop, the
// plain look, or a working device once a laptop or PC design is past its name page. The order
// counts, because the parts page must win over the device. DrawFullScreen also comes through here,
// with interaction off.
void CreationApp::DrawPreviewLook(ImVec2 min, ImVec2 max, bool interactive) {
  const int kind = creation_.OfficeID();
  if ((kind == LAPTOP || kind == PC) && creation_.InComponents() && creation_.ChosenPart().shown) {
    DrawChosenPart(min, max);
    return;
  }
  // The device may boot another system before the picker shows one again.
  partOsShown_.clear();
  if (kind == OS) {
    DrawOsPreview(min, max, interactive);
    return;
  }
  const bool device = (kind == LAPTOP || kind == PC) && creation_.CreationStarted() && creation_.Page() != 0;
  if (!device) {
    preview_.Draw(min, max, time_, interactive);
    return;
  }
  // A laptop's view tabs over the look, the device's buttons under it.
  const float tabsH = kind == LAPTOP && !power_.laptopFullScreen ? 34.0f : 0.0f;
  // The tabs take their height from the top and the buttons 40 pixels from the bottom; the device
  // is drawn between them with gaps of 6 and 8. When the laptop is zoomed the tabs go and the
  // device gets their space.
  if (tabsH > 0) DeviceView::ViewTabs(preview_, min, tabsH);
  const float buttonsH = 40.0f;
  ImGui::PushID("designer_device");
  device_.Draw(preview_, power_, ImVec2(min.x, min.y + tabsH + 6), ImVec2(max.x, max.y - buttonsH - 8), time_,
               interactive);
  device_.Buttons(power_, kind, creation_.PcType(), ImVec2(min.x, max.y - buttonsH), buttonsH);
  ImGui::PopID();
}

void CreationApp::DrawFullScreen(ImVec2 size) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float a = ImGui::GetStyle().Alpha;
  const ImVec2 p = ImGui::GetCursorScreenPos(), q(p.x + size.x, p.y + size.y);
  if (power_.pcPreviewOn) {
    device_.DrawPcSystem(power_, p, q, time_);
  } else {
    Theme::DrawGradientPanel(dl, p, q, ImVec4(0.16f, 0.19f, 0.27f, 0.98f), ImVec4(0.07f, 0.08f, 0.12f, 0.98f),
                             Theme::PanelRounding, a);
    DrawPreviewLook(ImVec2(p.x + 16, p.y + 16), ImVec2(q.x - 16, q.y - 16), false);
  }
  // Esc leaves the innermost layer: the PC's system, the zoom, full screen.
  if (ImGui::IsWindowFocused(ImGuiFocusedFlags_RootAndChildWindows) && Widgets::EscapePressed()) {
    if (power_.pcPreviewOn) {
      power_.ClosePcPreview();
    } else {
      // Cleared first, so that the half-second pause set in the constructor does not hold back an
      // Esc pressed soon after the last switch.
      power_.fullScreenCooldown = 0.0f;
      power_.FullScreen();
    }
  }
  ImGui::SetCursorScreenPos(p);
  ImGui::Dummy(size);
}

void CreationApp::DrawLiveParameters(float width) {
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float a = ImGui::GetStyle().Alpha;
  const ImVec2 p = ImGui::GetCursorScreenPos();
  const float h = 138.0f;
  Theme::DrawPanel(dl, p, ImVec2(p.x + width, p.y + h), Theme::Palette::PanelLight, Theme::PanelRounding, a);
  // Three equal columns inside margins of 16 pixels: a width of 632 gives 200 each. The card's 138
  // pixels and the 8 under it have to stay within the 164 that DrawPreviewColumn sets aside.
  const float col = (width - 32.0f) / 3.0f;
  const auto cell = [&](int i, Icon icon, ImVec4 iconColor, const std::string& title, const std::string& value) {
    const ImVec2 c(p.x + 16 + col * i, p.y + 14);
    Icons::Draw(dl, icon, c, 26, Theme::ToU32(iconColor, a));
    dl->AddText(Fonts::Small ? Fonts::Small : ImGui::GetFont(), 0.0f, ImVec2(c.x + 34, c.y + 4),
                Theme::ToU32(Theme::Palette::TextDim, a), Shaped(title.c_str()));
    ImFont* big = Fonts::Large ? Fonts::Large : ImGui::GetFont();
    dl->AddText(big, big->FontSize, ImVec2(c.x, c.y + 34), Theme::ToU32(Theme::Palette::Text, a),
                Shaped(value.c_str()));
  };
  if (creation_.OfficeID() == OS) {
    // A system is paid for once, when its development starts; an update
    // pays only for what it adds.
    const int64_t price = creation_.OsDevelopmentPrice();
    // A balance below the price only turns the icon to the negative colour here; this display does
    // not stop the start.
    const bool short_ = Data::GetLong("Balance") < price;
    cell(0, Icon::Money, short_ ? Theme::Palette::Negative : Theme::Palette::Money,
         GetCapString("designer.development_price"), CustomMath::MoneyShort(price));
    cell(1, Icon::Research, Theme::Palette::Research, GetCapString("designer.added_rate"),
         "+" + std::to_string(creation_.AddTechRate()));
  } else {
    cell(0, Icon::Money, Theme::Palette::Money, GetCapString("designer.production_cost"),
         CustomMath::Money(creation_.ProductionCost()));
    const bool hot = creation_.HeatIconRed();
    cell(1, Icon::Warning, hot ? ImVec4(1, 0, 0, 1) : ImVec4(1, 1, 1, 1), GetCapString("heat_release"),
         CustomMath::WattsString(creation_.HeatRelease()));
  }
  cell(2, Icon::Research, Theme::Palette::Research, GetCapString("technology_rate"),
       std::to_string(creation_.TechnologyRate()));
  // The technology bar against the best product of the kind so far.
  const Color rc = ReleaseReveal::GetRatingColor(creation_.TechnologyBarScore(), 1.0f);
  ImGui::SetCursorScreenPos(ImVec2(p.x + 16, p.y + 98));
  // The bar's length comes from the fill and its colour from the score, two separate values. A
  // graphics card gives up 150 pixels of the bar for the bandwidth text on the same line, so a
  // width of 632 leaves 450.
  Widgets::ProgressBar(creation_.TechnologyBarFill(), ImVec2(width - 32 - (creation_.OfficeID() == GPU ? 150 : 0), 14),
                       ToVec(rc));
  if (creation_.OfficeID() == GPU) {
    ImGui::SameLine();
    const std::string bw = GetCapString("designer.bandwidth") + ": " + creation_.BandwidthText();
    // The text goes in as an argument to "%s", so a percent sign in a translation is printed and
    // not read as a format.
    ImGui::TextColored(Theme::Palette::TextDim, "%s", Shaped(bw.c_str()));
  }
  ImGui::SetCursorScreenPos(ImVec2(p.x, p.y + h + 8));
  ImGui::Dummy(ImVec2(width, 0));
}

void CreationApp::DrawProblems(float width) {
  // Errors are listed before warnings. DrawPreviewColumn sets space aside when either list has an
  // entry; with both empty, nothing is drawn and the preview keeps that height.
  for (const std::string& e : creation_.Errors()) {
    Widgets::IconValue(Icon::Warning, Theme::Palette::Negative, e.c_str());
  }
  for (const std::string& w : creation_.Warnings()) {
    Widgets::IconValue(Icon::Info, Theme::Palette::Warning, w.c_str());
  }
  (void)width;
}
