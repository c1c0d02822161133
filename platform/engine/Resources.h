#pragma once
// Built-in resources, read from the assets folder ($MINE_ASSETS_DIR, --assets, or the
// source tree's assets/).
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class Resources {
public:
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);
    // "Configs/common/balance/MineBalanceTemplate" finds the file with or without an
    // extension (.csv, .json, .txt are tried). Paths that leave the folder are refused.
    static std::optional<std::string> LoadText(const std::string& path);
    static std::optional<std::filesystem::path> Resolve(const std::string& path);
};

}  // namespace engine
