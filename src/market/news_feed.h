// The news feed's records: every market event (a rival's presentation, one
// of the player's, a new memory type reaching the market) is one item of the
// save slot, a group of keys with the item's number as suffix. Items are
// numbered from 0 in the order they happened and are only ever added.
//
//   "NewId"             number of items
//   NewType<i>          0 rival presentation, 1 the player's, 2 new memory type
//   NewDate<i>          "dd.MM.yyyy"
//   NewOffice<i>        type 0: the kind; type 1: the kind when all products share one, else -1
//   NewCompany<i>       type 0: the rival; type 2: the rival, or -1 for the player
//   NewComponents<i>    type 0: "<K>;<n>" per presented product
//   NewOfficeIDs<i>     type 1: the kind of each product
//   NewComponentIDs<i>  type 1: the number of each product among the player's own
//   NewRAMType<i>       type 2: the memory type (a level of "memory_type")
#pragma once

#include <string>
#include <vector>

class NewsFeed {
 public:
  // Each writer answers the number of the item it wrote.
  static int AddRivalPresentation(int office, int company, const std::string& date,
                                  const std::vector<std::string>& components);
  static int AddPlayerPresentation(const std::vector<int>& officeIds, const std::vector<int>& componentIds,
                                   const std::string& date);
  static int AddRamType(int ramType, int company, const std::string& date);

  // Number of items written so far.
  static int Count();
};
