// The component-database builder: turns the comma-separated table of each
// product kind (assets/tables/<length>/<Kind>.csv) into the JSON resource the
// game loads (assets/Database/<Kind>.json, assets/DatabaseLongMode/...).
//
// A table's first row names the columns. Each characteristic owns the column
// headed by its key and the seven after it: display text, value, price,
// research price, heat release, technology rate and research money. Every
// following row is one level, until the characteristic's display-text cell is
// blank. Numeric cells keep only their digits ("$1,5?" would read 15).
//
// Nothing in the game calls the builder; developers run it through the
// `database-builder` command and a test checks that the shipped JSON is what
// it makes of the shipped tables.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/data.h"

class DatabaseInitializer {
 public:
  // Folder of the comma-separated tables, and folder the JSON files go to.
  std::filesystem::path resourcesFolderInput;
  std::filesystem::path pathInput;

  // Messages of the last build, errors among them; each also goes to the
  // platform's log.
  std::vector<std::string> messages;
  // Whether the last build met any error (a missing key, an unreadable cell,
  // an unreadable table or a file that could not be written).
  bool hadErrors = false;

  // Builds and writes the files of all ten kinds. A kind whose table cannot
  // be read, or lacks a characteristic, keeps its old file; every other kind
  // is written (replacing its file). Answers true when there was no error.
  bool InitializeDatabase();
  // Builds one kind from its table in `resourcesFolderInput`; nothing when
  // the table is missing or a characteristic cannot be located in it.
  std::optional<std::vector<Data::Characteristic>> InitializeDBComponent(int kind);

  // The builder's core, on a table's text: one record per characteristic key
  // of the kind, in key order. Logs through `Report`.
  std::optional<std::vector<Data::Characteristic>> BuildFromTable(int kind, std::string_view table);

  // The resource text of one kind: compact JSON of a CharacteristicArray.
  static std::string ToJson(const std::vector<Data::Characteristic>& chars);

  // Keeps only the decimal digits of a cell and reads them as a number that
  // must fit `T`; nothing when there is no digit or it is too large.
  template <typename T>
  static std::optional<T> ParseDigits(std::string_view cell, std::string& failure);

 private:
  void Report(std::string message, bool error);
};
