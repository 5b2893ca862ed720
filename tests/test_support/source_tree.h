// The checkout's own folders, for tests that read the shipped content or
// the fixtures. Declared here and defined once, so that the headers many
// tests include do not carry the checkout's path themselves.
#pragma once

#include <filesystem>

namespace SourceTree {
// The shipped content folder of this checkout (`assets/`).
std::filesystem::path Assets();
}  // namespace SourceTree
