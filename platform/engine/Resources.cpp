/*
 * Turns a relative resource name into a file under one root folder and reads it. The root is
 * chosen on first use and can be replaced; Resolve checks the name and tries extensions, and
 * LoadText reads what it finds.
 */
#include "platform/engine/Resources.h"

#include <cstdlib>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

#ifndef GAME_ASSETS_DIR
#define GAME_ASSETS_DIR "assets"
#endif

namespace engine {

namespace {
std::filesystem::path& RootSlot() {
    // The environment is read once, on first use; an unset or empty variable falls back to the
    // built-in folder.
    static std::filesystem::path root = [] {
        const char* env = std::getenv("MINE_ASSETS_DIR");
        return std::filesystem::path(env && *env ? env : GAME_ASSETS_DIR);
    }();
    return root;
}
}  // namespace

const std::filesystem::path& Resources::Root() { return RootSlot(); }
void Resources::SetRoot(std::filesystem::path root) { RootSlot() = std::move(root); }

std::optional<std::filesystem::path> Resources::Resolve(const std::string& path) {
    if (!IsSafeRelativePath(path)) {
        // A refused path is logged, while a missing file returns nullopt silently.
        Debug::LogError("Resources >>> refused path '" + path + "'");
        return std::nullopt;
    }
    std::error_code ec;
    auto base = Root() / path;
    if (std::filesystem::is_regular_file(base, ec)) return base;
    // The order decides between namesakes: for "a/b" with both b.csv and b.json present, b.csv
    // wins. The extension is appended, so "b.v2" becomes "b.v2.csv".
    for (const char* ext : {".csv", ".json", ".txt", ".bytes"}) {
        auto candidate = base;
        candidate += ext;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    auto file = Resolve(path);
    if (!file) return std::nullopt;
    return ReadWholeFile(*file);
}

}  // namespace engine
