#pragma once
// File helpers shared by everything that writes to disk.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Writes to "<path>.tmp", flushes it to disk and renames it over `path`, so a crash leaves
// the old or the new file, never a torn one. Creates missing folders. A file that already
// holds exactly `data` (written this way before) is left as it is.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view data, std::string* error = nullptr);
// The whole file, or nothing when it is missing, unreadable or larger than `maxBytes`.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t maxBytes = 64u << 20);
// A relative path that stays inside its folder ("a/b.csv", not "../x" or "/etc").
bool IsSafeRelativePath(std::string_view path);

}  // namespace engine
