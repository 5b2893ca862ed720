// The e-mail app's window; see os_email_app.h.
#include "os/ui/os_email_app.h"

#include <algorithm>
#include <string>

#include "os/os_look.h"
#include "os/ui/os_apps2_widgets.h"
#include "platform/ui/text_shaping.h"
#include "state/language_controller.h"
#include "ui_kit/rich_text.h"
#include "ui_kit/widgets.h"

using namespace OsApps2;

namespace {
// Draws a mailbox in one of two views, with everything that lasts between frames kept in
// `mailbox`. Opened gives the mailbox its level, and DrawClient then picks the view each frame:
// the preview while a mail is open, otherwise the section buttons and the list. Clicks are handled
// while the widgets are drawn and go straight into the mailbox, so a change of view shows from the
// next frame.
const char* const kSectionKeys[3] = {"os_mail_incoming", "os_mail_sent", "os_mail_favourites"};
constexpr ImU32 kMarkColor = IM_COL32(0, 161, 255, 255);

// The sender's initial in a coloured circle.
void DrawAvatar(ImDrawList* dl, ImVec2 c, float r, const char* name) {
  static const ImU32 kColours[5] = {IM_COL32(90, 120, 230, 255), IM_COL32(230, 120, 70, 255),
                                    IM_COL32(60, 170, 120, 255), IM_COL32(190, 80, 170, 255),
                                    IM_COL32(70, 160, 200, 255)};
  // The same name gets the same colour on every draw. "AB" gives 65 * 31 + 66 = 2081, and 2081 % 5
  // = 1 picks the second colour. The hash is unsigned so that long names wrap round instead of
  // overflowing.
  unsigned hash = 0;
  for (const char* p = name; *p; ++p) hash = hash * 31u + static_cast<unsigned char>(*p);
  dl->AddCircleFilled(c, r, kColours[hash % 5], 32);
  const char initial[2] = {name[0] ? name[0] : '?', 0};
  const ImVec2 ts = ImGui::CalcTextSize(Shaped(initial));
  dl->AddText(ImVec2(c.x - ts.x * 0.5f, c.y - ts.y * 0.5f), IM_COL32(255, 255, 255, 255), Shaped(initial));
}

// The first line of a mail's text, for its row.
std::string FirstLine(const char* text) {
  // The whole text is kept, with its line breaks turned into spaces so that it draws as a single
  // line; DrawList then fits it to the row's width.
  std::string line = text;
  std::replace(line.begin(), line.end(), '\n', ' ');
  return line;
}
}  // namespace

int OsEmailApp::AppIndex() const { return OsApps::kEmail; }
std::string OsEmailApp::Title() const { return LanguageController::GetString("os_mail_title"); }
// Level 0 is raised to 1, so the mailbox opens with at least its first level.
void OsEmailApp::Opened(OsDesktop& desktop) { mailbox.Open(std::max(1, desktop.AppLevel(OsApps::kEmail))); }

void OsEmailApp::DrawSections(const OsAppStyle& s) {
  // The section number also indexes kSectionKeys, so SectionCount must not go past its three
  // entries.
  for (int i = 0; i < mailbox.SectionCount(); ++i) {
    if (i > 0) ImGui::SameLine(0, 8 * s.scale);
    const std::string label = LanguageController::GetString(kSectionKeys[i]) + "##mailSection";
    if (TextButton(label.c_str(), ImVec2(130 * s.scale, 32 * s.scale), s, mailbox.Section() == i))
      mailbox.SelectSection(i);
  }
  if (mailbox.HasFavourites() && mailbox.Section() == OsMailbox::kFavourites) {
    ImGui::SameLine(0, 10 * s.scale);
    const ImVec2 p = ImGui::GetCursorScreenPos();
    DrawStar(ImGui::GetWindowDrawList(), ImVec2(p.x + 12 * s.scale, p.y + 16 * s.scale), 10 * s.scale, kMarkColor,
             true);
    // Ends the line that SameLine kept open for the star; otherwise the spacer below would land
    // beside the buttons.
    ImGui::NewLine();
  }
  ImGui::Dummy(ImVec2(1, 6 * s.scale));
}

void OsEmailApp::DrawList(const OsAppStyle& s, ImVec2 size) {
  ImGui::BeginChild("##mailList", size, false);
  ImDrawList* dl = ImGui::GetWindowDrawList();
  const float width = ImGui::GetContentRegionAvail().x - 4 * s.scale;
  const float h = 74 * s.scale, pad = 10 * s.scale;
  const auto& listing = mailbox.Listing();
  for (size_t row = 0; row < listing.size(); ++row) {
    // Two numbers are in play: `row` is the place in the listing, which OpenMail and
    // ToggleFavourite take, while listing[row] is the mail's own index, which Mails and
    // IsFavourite take.
    const OsMail& mail = OsMailbox::Mails()[static_cast<size_t>(listing[row])];
    const ImVec2 p = ImGui::GetCursorScreenPos();
    const bool marks = mailbox.HasFavourites();
    // At scale 1 the text starts 54 units into the row, or 94 with the 40-unit mark column. The
    // avatar's centre lies 24 to the left of it.
    const float textX = p.x + pad + (marks ? 40 * s.scale : 0) + 44 * s.scale;
    const std::string label = std::string(mail.title) + "##mail" + std::to_string(row);
    ImGui::SetCursorScreenPos(ImVec2(p.x + (marks ? 40 * s.scale : 0), p.y));
    // The clickable part starts right of the mark column, so a click on the star does not also
    // open the mail.
    const bool open = HitArea(label.c_str(), ImVec2(width - (marks ? 40 * s.scale : 0), h));
    // The hover test refers to the last item submitted, so it has to come before the mark's own
    // HitArea.
    dl->AddRectFilled(p, ImVec2(p.x + width, p.y + h),
                      Shade(s, ImGui::IsItemHovered() ? 35.0f
                               : s.isLight            ? 20.0f
                                                      : 15.0f),
                      Rounding(s, 8));
    DrawAvatar(dl, ImVec2(textX - 24 * s.scale, p.y + h * 0.5f), 16 * s.scale, mail.nickname);
    const float textW = p.x + width - pad - textX;
    const ImU32 strong = TextColor(s), soft = TextColor(s, 220.0f / 255);
    dl->AddText(ImVec2(textX, p.y + pad), strong,
                Shaped(Widgets::FitText(ImGui::GetFont(), ImGui::GetFontSize(), mail.title, textW).c_str()));
    dl->AddText(ImVec2(textX, p.y + pad + ImGui::GetFontSize() + 2 * s.scale), soft,
                Shaped(Widgets::FitText(ImGui::GetFont(), ImGui::GetFontSize(), mail.nickname, textW).c_str()));
    dl->AddText(ImVec2(textX, p.y + pad + 2 * (ImGui::GetFontSize() + 2 * s.scale)), TextColor(s, 0.6f),
                Shaped(Widgets::FitText(ImGui::GetFont(), ImGui::GetFontSize(), FirstLine(mail.text), textW).c_str()));
    if (marks) {
      ImGui::SetCursorScreenPos(ImVec2(p.x + 8 * s.scale, p.y + h * 0.5f - 14 * s.scale));
      const std::string mark = "##mailMark" + std::to_string(row);
      const bool favourite = mailbox.IsFavourite(listing[row]);
      if (HitArea(mark.c_str(), ImVec2(28 * s.scale, 28 * s.scale))) {
        mailbox.ToggleFavourite(static_cast<int>(row));
        // The break skips the cursor move at the loop's end, so it is made here. The remaining
        // rows are left out for this one frame.
        ImGui::SetCursorScreenPos(ImVec2(p.x, p.y + h + 8 * s.scale));
        break;  // the listing may have changed under this loop
      }
      DrawStar(dl, ImVec2(p.x + 22 * s.scale, p.y + h * 0.5f), 11 * s.scale,
               favourite ? s.accent : Shade(s, s.isLight ? 50.0f : 40.0f), true);
    }
    if (open) mailbox.OpenMail(static_cast<int>(row));
    ImGui::SetCursorScreenPos(ImVec2(p.x, p.y + h + 8 * s.scale));
  }
  if (listing.empty()) {
    ImGui::PushStyleColor(ImGuiCol_Text, TextColor(s, 0.6f));
    ImGui::TextUnformatted(Shaped(LanguageController::GetString("os_mail_empty").c_str()));
    ImGui::PopStyleColor();
  }
  // An item after the last cursor move makes ImGui count the space below the last row in the
  // scroll height.
  ImGui::Dummy(ImVec2(1, 1));
  ImGui::EndChild();
}

void OsEmailApp::DrawPreview(const OsAppStyle& s, ImVec2 size) {
  // Needs an open mail, which DrawClient checks, since a negative id would index outside the
  // mails. Both values are read before the back button, so the rest of this frame still draws the
  // mail after CloseMail.
  const int id = mailbox.OpenedMail();
  const OsMail& mail = OsMailbox::Mails()[static_cast<size_t>(id)];
  if (TextButton((LanguageController::GetString("os_mail_back") + "##mailBack").c_str(), ImVec2(0, 30 * s.scale), s))
    mailbox.CloseMail();
  ImGui::Dummy(ImVec2(1, 4 * s.scale));
  // ImGui takes a zero or negative child height as a distance from the remaining space, so a small
  // window gets a floor: a height of 60 at scale 1 would leave 20 and becomes 40.
  ImGui::BeginChild("##mailPreview", ImVec2(size.x, std::max(40.0f, size.y - 40 * s.scale)), false);
  const float wrap = ImGui::GetContentRegionAvail().x - 8 * s.scale;
  // The larger text is for the title only; the call without a factor after it returns to the usual
  // size for the header and body.
  ScaleAppText(s, 1.25f);
  RichText::Draw(EscapeRichText(mail.title), wrap, ImGui::ColorConvertU32ToFloat4(TextColor(s)));
  ScaleAppText(s);
  ImGui::Dummy(ImVec2(1, 4 * s.scale));
  // Mail texts are shown exactly as they stand: escaped before the tagged-text widget.
  RichText::Draw(EscapeRichText(OsMailbox::Header(id)), wrap, ImGui::ColorConvertU32ToFloat4(TextColor(s, 0.65f)));
  ImGui::Dummy(ImVec2(1, 10 * s.scale));
  RichText::Draw(EscapeRichText(mail.text), wrap, ImGui::ColorConvertU32ToFloat4(TextColor(s)));
  ImGui::EndChild();
}

void OsEmailApp::DrawClient(const OsAppStyle& s, ImVec2 size) {
  const ImVec2 origin = ImGui::GetCursorScreenPos();
  if (mailbox.OpenedMail() >= 0) {
    DrawPreview(s, size);
  } else {
    if (mailbox.SectionCount() > 1) DrawSections(s);
    // The height used is measured from the cursor, so it is 0 when there is only one section and
    // no buttons were drawn.
    const float used = ImGui::GetCursorScreenPos().y - origin.y;
    DrawList(s, ImVec2(size.x, size.y - used));
  }
}

OsAppPtr MakeOsEmailApp() { return std::make_unique<OsEmailApp>(); }
