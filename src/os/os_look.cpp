// From a stored operating system to the look the desktop shows.
#include "os/os_look.h"

#include <algorithm>
#include <cmath>

#include "designer/creation_tables.h"
#include "designer/design_string.h"
#include "release/rival_designs.h"
#include "state/data.h"

namespace {

constexpr int kOsKind = 6;
// App k of the system is its characteristic 16 + k.
constexpr size_t kFirstApp = 16;
// No level of a system reaches this; a larger stored number is damage.
constexpr int kMostLevel = 100;
// The designer's fonts (its text styles).
constexpr int kFonts = 10;

// Level `i` of the system; a missing or impossible one reads 0.
int Level(const std::vector<int>& levels, size_t i, int most = kMostLevel) {
  const int v = i < levels.size() ? levels[i] : 0;
  return v >= 0 && v <= most ? v : 0;
}

const ProductDesign& BuiltIn() {
  static const ProductDesign d = DesignString::ParseForKind(kOsKind, CreationTables::DefaultDesignString(kOsKind));
  return d;
}

// Design value `i`, or the built-in look's when it is missing or outside 0..most.
int Choice(const std::vector<int>& values, size_t i, int most) {
  const std::vector<int>& d = BuiltIn().designValues;
  const int fallback = i < d.size() ? d[i] : 0;
  const int v = i < values.size() ? values[i] : fallback;
  return v >= 0 && v <= most ? v : fallback;
}

// Colour slot `i` with every channel within 0..1; a missing slot keeps `fallback`.
Color Slot(const std::vector<Color>& colors, size_t i, Color fallback) {
  if (i >= colors.size()) return fallback;
  const auto ch = [](float v, float f) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : f; };
  const Color& c = colors[i];
  return Color{ch(c.r, fallback.r), ch(c.g, fallback.g), ch(c.b, fallback.b), ch(c.a, fallback.a)};
}

}  // namespace

OsLook MakeOsLook(const std::string& title, const std::vector<int>& additionalValues,
                  const std::vector<int>& designValues, const std::vector<Color>& colors, int companyLogo) {
  const std::vector<int>& A = additionalValues;
  OsLook look;
  look.title = title;
  look.appsDesignLevel = Level(A, 0, 2);
  look.windowDesignLevel = Level(A, 1);
  look.taskbarDesignLevel = Level(A, 2, 6);
  look.widgetsLevel = Level(A, 3);
  look.darkThemeAvailable = Level(A, 4) != 0;
  look.wallpapersAvailable = Level(A, 5);
  // The first four apps are always there, one level above their
  // characteristic; the other eight only from level 1.
  look.appLevels.resize(OsApps::kCount);
  for (size_t k = 0; k < look.appLevels.size(); ++k) look.appLevels[k] = Level(A, kFirstApp + k) + (k < 4 ? 1 : 0);
  look.animationsLevel = Level(A, 6, 2);
  look.installLevel = Level(A, 7);
  look.loginLevel = Level(A, 8);

  const std::vector<int>& D = designValues;
  // A dark default theme only where the system has one.
  look.isLight = !look.darkThemeAvailable || Choice(D, 0, 1 << 30) == 0;
  look.wallpaper = Choice(D, 1, look.wallpapersAvailable);
  if (look.wallpaper > look.wallpapersAvailable) look.wallpaper = 0;
  look.font = Choice(D, 2, kFonts - 1);
  look.logo = Choice(D, 5, CreationTables::OS_BUILT_IN_LOGOS);
  look.logoGradientAngle = static_cast<float>(Choice(D, 6, 360));
  look.companyLogo = companyLogo >= -1 && companyLogo < Data::COMPANY_COUNT ? companyLogo : -1;

  const std::vector<Color>& builtIn = BuiltIn().colors;
  const auto colour = [&](size_t i, Color fallback) { return Slot(colors, i, Slot(builtIn, i, fallback)); };
  look.wallpaperColor = colour(0, look.wallpaperColor);
  look.backgroundElementsColor = colour(1, look.backgroundElementsColor);
  look.textAndIconsColor = colour(2, look.textAndIconsColor);
  look.logoColor1 = colour(5, look.logoColor1);
  look.logoColor2 = colour(6, look.logoColor2);
  return look;
}

OsLook PlayerOsLook(int n) {
  if (n < 0 || n >= Data::GetInt("OSAmount")) return MakeOsLook("", {}, {}, {}, -1);
  const std::string N = std::to_string(n);
  const ProductDesign d = DesignString::ParseForKind(kOsKind, Data::GetString("OSDesign" + N, ""));
  return MakeOsLook(Data::GetString("OSName" + N, ""), Data::GetIntArray("OSValues" + N), d.designValues, d.colors, -1);
}

OsLook RivalOsLook(int company, int n) {
  if (company < 0 || company >= Data::COMPANY_COUNT || n < 0 || n >= Data::GetComponentsNumber(kOsKind, company))
    return MakeOsLook("", {}, {}, {}, -1);
  const NewsComponent& record = Data::GetNewComponent(kOsKind, company, n);
  const ProductDesign d = DesignString::ParseForKind(kOsKind, RivalDesigns::CompanyDesign(kOsKind, company));
  return MakeOsLook(record.name, record.Values(), d.designValues, d.colors, company);
}
