/*
 * Loads the outside addresses on first use and keeps them until an engine reset clears them or Set
 * replaces them. Load reports trouble only in the log and still returns a record, with the
 * affected entries empty.
 */
#include "services/Settings/LinkSettings.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace {
std::optional<LinkSettings>& Stored() {
    // The initialiser runs once, so the reset handler is subscribed a single time however often
    // Stored is called.
    static std::optional<LinkSettings> stored = [] {
        engine::Engine::Get().OnReset().SubscribeForever([] { Stored().reset(); });
        return std::optional<LinkSettings>{};
    }();
    return stored;
}
}  // namespace

// The reference points into the stored value: Set changes what it shows and an engine reset ends
// its life, so it should not be kept.
const LinkSettings& LinkSettings::Current() {
    if (!Stored()) Stored() = Load();
    return *Stored();
}

void LinkSettings::Set(LinkSettings links) { Stored() = std::move(links); }

LinkSettings LinkSettings::Load(const std::string& path) {
    LinkSettings links;
    auto text = engine::Resources::LoadText(path);
    if (!text) {
        engine::Debug::LogError("LinkSettings >> " + path + " not found");
        return links;
    }
    auto json = nlohmann::json::parse(*text, nullptr, false);
    // With exceptions off, broken syntax yields a discarded value, which is no object either, so
    // it is caught here too.
    if (!json.is_object()) {
        engine::Debug::LogError("LinkSettings >> " + path + ": not a JSON object");
        return links;
    }
    auto read = [&](const char* key, std::string& out) {
        auto it = json.find(key);
        if (it != json.end() && it->is_string()) out = it->get<std::string>();
        else engine::Debug::LogError("LinkSettings >> " + path + ": \"" + key + "\" missing or not text");
    };
    read("supportEmail", links.supportEmail);
    read("termsOfUse", links.termsOfUse);
    read("storePage", links.storePage);
    return links;
}
