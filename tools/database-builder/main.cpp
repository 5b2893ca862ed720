// database-builder <tables-dir> <out-dir>
//
// Turns the component tables of one game length (assets/tables/normal or
// assets/tables/long) into the database files the game loads
// (assets/Database or assets/DatabaseLongMode). Exits with 1 when any table
// had an error, so a broken table cannot slip through unnoticed.
#include <cstdio>
#include <string>

#include "state/custom_debug.h"
#include "tools/database_initializer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <tables-dir> <out-dir>\n", argc > 0 ? argv[0] : "database-builder");
    return 2;
  }
  CustomDebug::SetPlatformLogSink([](std::string_view line, bool error) {
    std::fprintf(error ? stderr : stdout, "%.*s\n", static_cast<int>(line.size()), line.data());
  });
  DatabaseInitializer builder;
  builder.resourcesFolderInput = argv[1];
  builder.pathInput = argv[2];
  bool ok = builder.InitializeDatabase();
  return ok ? 0 : 1;
}
