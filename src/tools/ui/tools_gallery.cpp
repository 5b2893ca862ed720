/*
 * Brings the tool panels into fixed demo states. Each function stores sample values, then fills
 * the panel's public fields or calls its methods, and leaves the drawing to the layer. The stored
 * settings and figures are not put back afterwards, so they stay in the game's data after the
 * picture is taken.
 */
#include "tools/ui/tools_gallery.h"

#include "state/data.h"
#include "state/language_controller.h"
#include "tools/ui/tools_layer.h"

namespace ToolsGallery {

void ShowConsole(ToolsLayer& tools) {
  Data::SetBoolSetting(DevellopingUtile::kDeveloperSetting, true);
  Data::SetInt("ResearchPoints", 120);
  tools.consoleView.Open();
  tools.console.Launch("commands");
  // The commands run in this order after ResearchPoints is stored, so the first one asks for a
  // value that exists.
  for (const char* line :
       {"getint.ResearchPoints", "setlong.Balance.2500000", "totaldays.1.3.2012", "setint.Fans.x", "setcolor.cyan"})
    tools.console.Launch(line);
  // This text is left in the input line and not launched, so the console shows a command still
  // being typed.
  tools.consoleView.input = "getlong.Balance";
}

void ShowDeveloperScreen(ToolsLayer& tools) {
  DeveloperToolsPanel& panel = tools.toolsPanel;
  Data::SetStringSetting(LanguageTranslator::kAddressSetting, "https://translate.example.test");
  panel.Open();
  // Entry 0 is left as Open made it.
  panel.languagesForTranslation[1] = panel.languagesForTranslation[2] = panel.languagesForTranslation[3] = true;
  panel.markNewStrings[2] = true;
  panel.messages = {"Written assets/Database/Cpu.json", "Written assets/Database/Gpu.json",
                    LanguageController::GetCapString("tools.build_done"), "Translation started",
                    "Error: No translation of \"hello\" into fr: the service answered with status 429"};
}

void ShowFeedbackReview(ToolsLayer& tools) {
  Feedback::StoreServer("smtp://mail.example.test:587", "feedback@example.test", "support@example.test", "");
  FeedbackPanel& panel = tools.feedback;
  panel.Open();
  panel.form.message =
      "The sales chart of my second laptop stays empty after the release, although copies are sold every day.";
  panel.form.contactInfo = "player@example.test";
  // Review comes after the message and the contact are filled in, as the page is about them.
  panel.Review();
}

void ShowYearReport(ToolsLayer& tools) {
  Data::SetLong("Balance", 18'450'000);
  Data::SetLong("Fans", 312'000);
  Data::SetLong("YearRevenue", 9'870'000);
  Data::SetLong("TotalEarned", 41'200'000);
  Data::SetInt("OfficesUnlocked", 3);
  Data::SetInt("Minutes", 245);
  Data::SetInt("GameDays", 1100);
  tools.testing.isTesting = true;
  // ReportBody gets no figures as arguments, so the sample values above are stored before it is
  // called.
  tools.testing.lastReportSubject = TestingTools::ReportSubject(2015);
  tools.testing.lastReportBody = TestingTools::ReportBody();
  tools.testing.reportStatus = LanguageController::GetCapString("beta.report_sent");
  ++tools.testing.reportNumber;
}

}  // namespace ToolsGallery
