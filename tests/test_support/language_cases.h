// Tests that run once for each language the game ships, each language a
// case of its own (named by its code), so that CTest runs them side by side.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "state/language_controller.h"

// Every language index, for INSTANTIATE_TEST_SUITE_P.
inline auto EveryLanguage() { return ::testing::Range(0, LanguageController::kLanguageCount); }

// "zh-CN" becomes "zh_CN": test names take letters, digits and underscores.
inline std::string LanguageCaseName(const ::testing::TestParamInfo<int>& info) {
  std::string name(LanguageController::LanguageCode(info.param));
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}
