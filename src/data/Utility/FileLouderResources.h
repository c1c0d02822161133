#pragma once
// Finds a built-in resource file (an image, a table) by resource path.
#include <filesystem>
#include <optional>
#include <string>

namespace Utility {

class FileLouderResources {
public:
    // The resource's file, or nothing (logged as an error).
    static std::optional<std::filesystem::path> LoadeFile(const std::string& path);
};

}  // namespace Utility
