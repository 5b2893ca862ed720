// The feed list's paging and filter; see news_feed_list.h.
#include "release/ui/news_feed_list.h"

#include <algorithm>

#include "release/text_format.h"
#include "state/data.h"
#include "state/language_controller.h"
#include "state/variables.h"

namespace {
// Store keys are the field name with the feed index appended, so "NewDate" and 12 give
// "NewDate12".
std::string Key(const char* name, int i) { return std::string(name) + std::to_string(i); }
bool ValidKind(int k) { return k >= 0 && k < Variables::KIND_COUNT; }
bool ValidRival(int c) { return c >= 0 && c < Data::COMPANY_COUNT; }
std::string PresentationTitle(const std::string& company) {
  return TextFormat::FormatOrRaw(LanguageController::GetCapString("presentation"), {company});
}
}  // namespace

// Builds the item without touching the list or its counters. CreateAtEnd and AddNew insert the
// result and pass it to Count, which keeps activeNews in step.
NewsFeedItem NewsFeedList::Initialize(int id) const {
  NewsFeedItem item;
  item.id = id;
  item.date = Data::GetString(Key("NewDate", id), "");
  const int office = Data::GetInt(Key("NewOffice", id), 0);
  switch (Data::GetInt(Key("NewType", id), 0)) {
    case 2:
      item.type = 2;
      item.title = LanguageController::GetCapString("new_ram_type_title");
      item.background = 3;
      break;
    case 1:
      item.title = PresentationTitle(Data::GetString("CompanyName", ""));
      if (ValidKind(office)) {
        item.type = 0;
        item.office = office;
        item.background = office;
      } else {
        // Several kinds (a damaged kind number counts as several).
        item.type = 1;
        item.background = kPlayerBackground;
      }
      break;
    case 0: {
      // A damaged save may name a kind or rival that does not exist: the
      // item then shows its date only.
      const int company = Data::GetInt(Key("NewCompany", id), 0);
      // Leaving here keeps type at -1, so Passes lets the item through under option 0 alone.
      if (!ValidKind(office) || !ValidRival(company)) break;
      item.type = 0;
      item.office = office;
      item.background = office;
      item.title = PresentationTitle(Data::COMPANY_NAMES[static_cast<size_t>(company)]);
      break;
    }
    default:
      break;
  }
  item.shown = Passes(item, filter);
  return item;
}

bool NewsFeedList::Passes(const NewsFeedItem& item, int option) {
  if (option == 0) return true;
  // Option 3 passes a type-0 item of office 2. Presentations of several kinds and memory types
  // fail under a kind filter, and an option above KIND_COUNT matches nothing.
  return option <= Variables::KIND_COUNT && item.type == 0 && option == item.office + 1;
}

void NewsFeedList::CreateAtEnd() {
  // With newID 20 and nothing generated this reads entry 19, then 18, down to 0. Callers check
  // that entries remain first, or the index would reach -1.
  items.push_back(Initialize(newID - 1 - generatedNewID));
  Count(items.back());
  ++generatedNewID;
  shownDirty_ = true;
}

void NewsFeedList::GenerateNews() {
  items.clear();
  generatedNewID = 0;
  activeNews = 0;
  newID = std::max(Data::GetInt("NewId", 0), 0);
  while (generatedNewID < std::min(newID, kFirstPage)) CreateAtEnd();
  shownDirty_ = true;
}

void NewsFeedList::AddNew() {
  // Only an entry the feed holds: a list built after the entry was written
  // already shows it.
  if (newID >= std::max(Data::GetInt("NewId", 0), 0)) return;
  // Both counters rise together so that the next older entry stays the same: 20 - 1 - 8 is 11, and
  // so is 21 - 1 - 9.
  ++generatedNewID;
  ++newID;
  items.push_front(Initialize(newID - 1));
  Count(items.front());
  shownDirty_ = true;
}

void NewsFeedList::OnScrollViewValueChanged(float position) {
  if (position > 0.2f || !EntriesRemain()) return;
  CreateAtEnd();
  // A count of 8 grows to 10. A count of 9, left by AddNew, grows to 11 and then 12 to end even.
  if (EntriesRemain()) CreateAtEnd();
  if (EntriesRemain() && generatedNewID % 2 == 1) CreateAtEnd();
  while (activeNews <= kFirstPage - 1 && EntriesRemain()) CreateAtEnd();
}

void NewsFeedList::FilterDropdownValueChanged(int option) {
  filter = option;
  for (NewsFeedItem& item : items) {
    const bool shown = Passes(item, option);
    // Only items whose visibility flips move the count, so activeNews needs no recount.
    if (shown != item.shown) activeNews += shown ? 1 : -1;
    item.shown = shown;
  }
  shownDirty_ = true;
}

const std::vector<int>& NewsFeedList::ShownRows() {
  // Rows are positions in items, which shift when AddNew pushes to the front, so each change to
  // the list or filter marks them for rebuilding.
  if (shownDirty_) {
    shownRows_.clear();
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i].shown) shownRows_.push_back(static_cast<int>(i));
    shownDirty_ = false;
  }
  return shownRows_;
}
