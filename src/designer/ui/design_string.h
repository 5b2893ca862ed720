// The design string is read by the logic too (the in-game operating
// system's look): it lives with the designer's logic.
#pragma once

#include "designer/design_string.h"
