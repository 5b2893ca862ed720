// The news feed's writers; see news_feed.h.
#include "market/news_feed.h"

#include <algorithm>

#include "state/data.h"

namespace {

// Raises the count first, so an item is numbered even if a later key fails.
int NextItem() { return Data::AddInt("NewId", 1) - 1; }

// Key("NewType", 3) gives "NewType3".
std::string Key(const char* name, int i) { return std::string(name) + std::to_string(i); }

}  // namespace

int NewsFeed::AddRivalPresentation(int office, int company, const std::string& date,
                                   const std::vector<std::string>& components) {
  // The number is taken once and used for all keys below, so they form one group; asking again
  // would start another item.
  const int i = NextItem();
  Data::SetInt(Key("NewType", i), 0);
  Data::SetInt(Key("NewOffice", i), office);
  Data::SetString(Key("NewDate", i), date);
  Data::SetInt(Key("NewCompany", i), company);
  Data::SetStringArray(Key("NewComponents", i), components);
  return i;
}

int NewsFeed::AddPlayerPresentation(const std::vector<int>& officeIds, const std::vector<int>& componentIds,
                                    const std::string& date) {
  const int i = NextItem();
  Data::SetInt(Key("NewType", i), 1);
  // Products of kinds {3, 3} store 3, while {3, 5} or an empty list store -1. The empty test must
  // come first: all_of holds for an empty list, which has no front to read.
  const bool oneKind = !officeIds.empty() &&
                       std::all_of(officeIds.begin(), officeIds.end(), [&](int k) { return k == officeIds.front(); });
  Data::SetInt(Key("NewOffice", i), oneKind ? officeIds.front() : -1);
  Data::SetString(Key("NewDate", i), date);
  // This list and the next are parallel: position j in both describes the same product, so their
  // order must be kept.
  Data::SetIntArray(Key("NewOfficeIDs", i), std::vector<int32_t>(officeIds.begin(), officeIds.end()));
  Data::SetIntArray(Key("NewComponentIDs", i), std::vector<int32_t>(componentIds.begin(), componentIds.end()));
  return i;
}

int NewsFeed::AddRamType(int ramType, int company, const std::string& date) {
  const int i = NextItem();
  Data::SetInt(Key("NewType", i), 2);
  Data::SetInt(Key("NewCompany", i), company);
  Data::SetInt(Key("NewRAMType", i), ramType);
  Data::SetString(Key("NewDate", i), date);
  return i;
}

// A negative stored count reads as an empty feed.
int NewsFeed::Count() { return std::max(Data::GetInt("NewId", 0), 0); }
