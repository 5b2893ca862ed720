/*
 * Default start and ping steps of an app, which skip the hub when no UIController exists.
 */
#include "shell/app.h"

#include "shell/ui_controller.h"
#include "state/language_controller.h"

void App::Start() {
  if (UIController::Instance) UIController::Instance->Register(*this);
  if (hasInfoPanel) infoTitle = LanguageController::GetCapString(appKey);
}

void App::ClosePing() {
  if (UIController::Instance) UIController::Instance->ClosePing(appID);
}
