/*
 * Turns the SD_DEFAULT_ASSETS_DIR path into the shipped content folder tests read.
 */
#include "test_support/source_tree.h"

#include "build_paths.h"

std::filesystem::path SourceTree::Assets() { return std::filesystem::path(SD_DEFAULT_ASSETS_DIR); }
