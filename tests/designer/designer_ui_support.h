// The designer's window in the click harness, as the taskbar opens it, and
// the name page filled in as a player fills it.
#pragma once

#include <gtest/gtest.h>
#include <imgui.h>

#include "designer/creation.h"
#include "designer/ui/creation_app.h"
#include "state/variables.h"
#include "test_support/ui_harness.h"

// Starts and opens the app and draws it in a fixed window every frame.
inline void ShowDesignerWindow(UiHarness& ui, Creation& creation, CreationApp& app) {
  app.Start();
  app.Open();
  ui.SetFrame([&creation, &app](float dt) {
    creation.Update(dt);
    ImGui::SetNextWindowPos(ImVec2(0, 0));
    ImGui::SetNextWindowSize(ImVec2(1400, 780));
    ImGui::Begin("Designer");
    app.Draw();
    ImGui::End();
  });
  ui.RunFrames(2);
}

// Picks `kind` on the name page, types its series and model and confirms.
inline void NameDesign(UiHarness& ui, Creation& creation, int kind, const char* series, const char* model) {
  ASSERT_TRUE(ui.Click(Variables::OfficeTitle(kind, true)));
  ASSERT_TRUE(ui.Click("##series"));
  ui.Type(series);
  ASSERT_TRUE(ui.Click("##model"));
  ui.Type(model);
  ASSERT_TRUE(ui.Click(creation.ConfirmButtonText())) << ui.Drawn();
  ui.RunSeconds(0.5f);
}
