/*
 * Keeps one set of server bases for the whole process and builds new sets from a single URL or a
 * settings file. ForServer and Load only return a set; it takes effect when passed to Set. Readers
 * such as GeoIpUrls see whatever is current when they are called.
 */
#include "content/settings/ServerSettings.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Files.h"
#include "platform/engine/Log.h"

namespace Content::Settings {

namespace {
// Current returns a reference to this one object, so Set changes what earlier callers still hold.
ServerBases& Slot() {
    static ServerBases bases;
    return bases;
}

// Paths are appended with their own leading slash, so a base must not end in one.
std::string TrimSlash(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}
}  // namespace

const ServerBases& ServerSettings::Current() { return Slot(); }

void ServerSettings::Set(ServerBases bases) { Slot() = std::move(bases); }

bool ServerSettings::IsAddress(const std::string& text) {
    // The bare prefixes are 7 and 8 characters long, so at least one more must follow. The match
    // is case-sensitive.
    return (text.rfind("http://", 0) == 0 && text.size() > 7) || (text.rfind("https://", 0) == 0 && text.size() > 8);
}

ServerBases ServerSettings::ForServer(const std::string& url) {
    const std::string base = TrimSlash(url);
    ServerBases bases;
    bases.geoIp = base;
    bases.geoIpRegional = base + "/regional";
    bases.bundles = base;
    bases.bundlesRegional = base;
    bases.liveOps = base;
    bases.liveOpsRegional = base;
    bases.game = base;
    return bases;
}

ServerBases ServerSettings::Load(const std::filesystem::path& file) {
    ServerBases bases;
    std::error_code ec;
    // The error_code overload does not throw; a path that can't be checked counts as a missing
    // file.
    if (!std::filesystem::exists(file, ec)) return bases;
    // The size limit passed is 64 * 1024 = 65536 bytes.
    auto text = engine::ReadWholeFile(file, 64u << 10);
    if (!text) {
        engine::Debug::LogError("ServerSettings >>> cannot read " + file.string());
        return bases;
    }
    nlohmann::json tree;
    try {
        tree = nlohmann::json::parse(*text);
    } catch (const std::exception& e) {
        engine::Debug::LogError("ServerSettings >>> " + file.string() + " is not JSON: " + e.what());
        return bases;
    }
    if (!tree.is_object()) {
        engine::Debug::LogError("ServerSettings >>> " + file.string() + " must hold an object");
        return bases;
    }
    // Each key is judged alone: a bad entry leaves its base empty and the others are still read.
    auto read = [&](const char* key, std::string& into) {
        auto it = tree.find(key);
        if (it == tree.end()) return;
        if (!it->is_string() || !IsAddress(it->get<std::string>())) {
            engine::Debug::LogError(std::string("ServerSettings >>> ") + file.string() + ", key \"" + key +
                                    "\": not an http or https address; left out");
            return;
        }
        into = TrimSlash(it->get<std::string>());
    };
    read("geoip", bases.geoIp);
    read("geoip_regional", bases.geoIpRegional);
    read("bundles", bases.bundles);
    read("bundles_regional", bases.bundlesRegional);
    read("liveops", bases.liveOps);
    read("liveops_regional", bases.liveOpsRegional);
    read("game", bases.game);
    return bases;
}

std::vector<std::string> ServerSettings::GeoIpUrls() {
    std::vector<std::string> urls;
    const ServerBases& bases = Current();
    // The order matters, as RegionController prefers the lower index. Empty bases are skipped, so
    // a regional one set alone gets index 0.
    for (const std::string* base : {&bases.geoIp, &bases.geoIpRegional})
        if (!base->empty()) urls.push_back(*base + "/geoip");
    return urls;
}

}  // namespace Content::Settings
