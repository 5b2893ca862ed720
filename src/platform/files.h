// File helpers for the data folder. Writes go to a temporary file that is
// renamed into place, so a crash leaves the old or the new file, never a mix.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Files {

std::optional<std::string> ReadText(const std::filesystem::path& path);
// Writes atomically; answers false (and leaves the old file) when it could not.
bool WriteAtomic(const std::filesystem::path& path, const std::string& bytes);
bool Exists(const std::filesystem::path& path);
// Moves a file over another one (replacing it); false when it could not.
bool Move(const std::filesystem::path& from, const std::filesystem::path& to);
bool Copy(const std::filesystem::path& from, const std::filesystem::path& to);
// Deletes a file; a missing file counts as deleted.
bool Delete(const std::filesystem::path& path);

}  // namespace Files
