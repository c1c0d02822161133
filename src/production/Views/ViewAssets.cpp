/*
 * Loads JSON assets through a cache shared by all asset types. LoadErased answers from the cache
 * or calls Read, which checks the path, parses the text and runs the type's reader; failures there
 * are logged and become null. Readers may load further assets, so Read can be entered again before
 * it returns.
 */
#include "production/Views/ViewAssets.h"

#include <map>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/Files.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace {

using Key = std::pair<std::type_index, std::string>;

std::map<Key, std::shared_ptr<const void>>& Cache() {
    // The initializer runs once, on first use, so the reset handler is subscribed a single time.
    static std::map<Key, std::shared_ptr<const void>> cache = [] {
        engine::Engine::Get().OnReset().SubscribeForever([] { ViewAssets::ClearCache(); });
        return std::map<Key, std::shared_ptr<const void>>{};
    }();
    return cache;
}

// Assets that name each other are read depth first; a cycle would never end.
int& Depth() {
    static int depth = 0;
    return depth;
}

void Report(const std::string& file, const std::string& message) { engine::Debug::LogError("ViewAssets >>> " + file + ": " + message); }

}  // namespace

void ViewAssets::ClearCache() { Cache().clear(); }

// The type is part of the key, so one path asked for as two types gives two separate entries.
std::shared_ptr<const void> ViewAssets::LoadErased(std::type_index type, const char* kind, const std::string& path, const Reader& read) {
    auto& cache = Cache();
    Key key{type, path};
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // A broken asset is reported once; later asks get the same null without a new error.
    std::shared_ptr<const void> asset = Read(kind, path, read);
    cache.emplace(std::move(key), asset);
    return asset;
}

std::shared_ptr<const void> ViewAssets::Read(const char* kind, const std::string& path, const Reader& read) {
    const std::string file = "Data/" + path;
    if (path.empty() || !engine::IsSafeRelativePath(path)) {
        Report(file, std::string("not a path inside the assets folder (") + kind + ")");
        return nullptr;
    }
    auto text = engine::Resources::LoadText(file);
    if (!text) {
        Report(file, std::string("missing ") + kind);
        return nullptr;
    }
    // With exceptions turned off, bad text yields a discarded value, tested next.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        Report(file, "not valid JSON");
        return nullptr;
    }
    // Eight nested reads are allowed and the ninth is refused. An asset enters the cache only
    // after its read ends, so the cache cannot stop a cycle.
    if (Depth() >= 8) {
        Report(file, "assets name each other too deeply");
        return nullptr;
    }
    // Lowers the depth on every way out, exceptions included.
    struct DepthGuard {
        DepthGuard() { ++Depth(); }
        ~DepthGuard() { --Depth(); }
    } guard;
    try {
        auto asset = read(json, "");
        if (!asset) Report(file, std::string("not a ") + kind);
        return asset;
    } catch (const AssetError& error) {
        Report(file, error.what());
    } catch (const nlohmann::json::exception& error) {
        Report(file, error.what());
    }
    return nullptr;
}
