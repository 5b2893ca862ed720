// The factory and shop sections of the upgrades app. The upgrades app draws
// each section where it places it (DrawFactory, DrawShops at the cursor of the
// current window, in the size given) and calls Factory::StartFactories in its
// own start step; the lock overlay of the factory section is the app's.
// Every rule is Factory's and Shops'; this view builds the texts, plays the
// sounds and refreshes the main screen's readouts after a purchase.
#pragma once

#include <imgui.h>

#include <string>

class Factory;

class FactoryShopsView {
 public:
  explicit FactoryShopsView(Factory& factory);

  void DrawFactory(ImVec2 size);
  void DrawShops(ImVec2 size);

  // The texts as the sections show them (rich text: "`" research points, "^" gems).
  std::string FactoryDescription() const;
  std::string FactoryButtonText() const;
  std::string ShopsInfoText() const;
  std::string UnlockOfferText() const;
  std::string OpenOfferText() const;
  std::string CloseOfferText() const;

 private:
  Factory& factory_;
  void ClickFactory();
  static void RefreshReadouts();
};
