// Demo states for the screenshot gallery: the developer console after a few
// commands, the developer screen after a build and a translation, the
// feedback form's review page of a bug report, and a beta test's year
// report card.
#pragma once

class ToolsLayer;

namespace ToolsGallery {

void ShowConsole(ToolsLayer& tools);
void ShowDeveloperScreen(ToolsLayer& tools);
void ShowFeedbackReview(ToolsLayer& tools);
void ShowYearReport(ToolsLayer& tools);

}  // namespace ToolsGallery
