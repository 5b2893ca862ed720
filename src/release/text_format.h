// The placeholder filling moved down to the store's folder, so the clock and
// the finances can fill texts too; this name stays for the release screens.
#pragma once

#include "state/text_format.h"
