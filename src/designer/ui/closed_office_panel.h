// The notice for a product kind whose office the company has not opened:
// shown by the designer and the research app when such a kind is chosen.
// It says where the office is opened: the upgrades app once new offices can
// be bought there, until then the level of the level track that allows them;
// its first button goes there.
#pragma once

namespace ClosedOfficePanel {
// Draws the notice for kind `kind` over the current window; answers false
// once it has been left (either button or Esc).
bool Draw(int kind);
}  // namespace ClosedOfficePanel
