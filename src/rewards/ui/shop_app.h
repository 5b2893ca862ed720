// The gem shop's window: the balance, research points and gems at the top;
// the two offers with their price and buy button; the free-gems button; the
// money and research-point exchanges for the running game. The sandbox-use
// confirmation is drawn over the whole desktop (the sandbox editor asks it
// too): Confirm goes on, Cancel and Esc leave everything as it was. Esc
// otherwise closes the window.
#pragma once

#include "shell/app.h"

class ShopController;

class ShopApp : public App {
 public:
  explicit ShopApp(ShopController& shop);
  ~ShopApp() override;
  ShopApp(const ShopApp&) = delete;
  ShopApp& operator=(const ShopApp&) = delete;

  // Registers the app; the shop is open to every profile.
  void Start() override;
  void ClosePing() override;
  void Open() override;
  void OpenInfo() override;
  void Draw() override;
  void DrawInfo() override;
  // The confirmation over the desktop, when the shop waits for it.
  void DrawConfirmation();

 private:
  ShopController& shop_;
  void DrawReadouts(float width);
  void DrawOffer(int slot, float width, float height);
  void DrawExchanges(float width);
  void CloseWindow();
  std::string giftStatusInfoText;
};
