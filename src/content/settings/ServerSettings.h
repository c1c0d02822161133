#pragma once
// Where the game's servers are. Every address is a setting: `mine --server URL` points them
// all at one backend, and "servers.json" in the data folder may name each on its own. With
// none set the game runs offline on its shipped content.
//
// servers.json: {"geoip": "...", "geoip_regional": "...", "bundles": "...", "bundles_regional": "...",
//                "liveops": "...", "liveops_regional": "...", "game": "..."}
#include <filesystem>
#include <string>
#include <vector>

namespace Content::Settings {

struct ServerBases {
    std::string geoIp;            // scheme and host of the default geo-IP service
    std::string geoIpRegional;    // ... of the regional one
    std::string bundles;          // the default bundle server
    std::string bundlesRegional;  // the regional bundle server (empty: the default)
    std::string liveOps;          // the default live-ops server, without "/api"
    std::string liveOpsRegional;  // the regional live-ops server (empty: the default)
    std::string game;             // the game server
};

class ServerSettings {
public:
    static constexpr const char* FileName = "servers.json";

    static const ServerBases& Current();
    static void Set(ServerBases bases);
    // Every base at one backend; the regional geo-IP endpoint under "/regional" of it, so the
    // two endpoints can be told apart.
    static ServerBases ForServer(const std::string& url);
    // Reads the settings file; a missing file gives no bases, a bad one or a bad entry is
    // logged (naming the file and key) and left out.
    static ServerBases Load(const std::filesystem::path& file);
    // Whether text is an http or https address.
    static bool IsAddress(const std::string& text);

    // The geo-IP endpoints in priority order, each ending in "/geoip"; empty offline.
    static std::vector<std::string> GeoIpUrls();
};

}  // namespace Content::Settings
