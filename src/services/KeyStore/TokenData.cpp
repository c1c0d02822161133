/*
 * Holds one JSON text in memory and looks up tokens in it by name. Load and Save only set the
 * text; the first GetToken that needs it parses it and keeps the object for later calls.
 * Exceptions are caught in each of the three, so callers see false or an empty text instead.
 */
#include "services/KeyStore/TokenData.h"

#include <exception>

#include "platform/engine/Log.h"
#include "platform/engine/Resources.h"

namespace Zulvan::Additionals {

// These names are the JSON keys GetToken looks up, so they must match the stored text exactly.
const char* Tokens::Name(TokenType type) {
    switch (type) {
        case TokenType::SocialNetworkAppId: return "SocialNetworkAppId";
        case TokenType::ProductAnalyticsKey: return "ProductAnalyticsKey";
        case TokenType::AttributionAppToken: return "AttributionAppToken";
        case TokenType::AttributionDevKey: return "AttributionDevKey";
        case TokenType::AdNetworkAppId: return "AdNetworkAppId";
        case TokenType::AdNetworkRewardedId: return "AdNetworkRewardedId";
        case TokenType::AdNetworkInterstitialId: return "AdNetworkInterstitialId";
        case TokenType::AdNetworkBannerId: return "AdNetworkBannerId";
        case TokenType::MediationSdkId: return "MediationSdkId";
    }
    return "";
}

// A failed load here isn't final: GetToken tries again whenever nothing is loaded.
TokenData::TokenData(std::string resourcePath) : m_ResourcePath(std::move(resourcePath)) { Load(); }

bool TokenData::Load(const std::string& path) {
    try {
        const std::string& at = path.empty() ? m_ResourcePath : path;
        auto text = engine::Resources::LoadText(at);
        // A failed load leaves an earlier asset in place.
        if (!text) return false;
        // A fresh asset has no parsed object, so keys of the former text can't be served for the
        // new one.
        m_ISaved = std::make_shared<IDSaved>();
        m_ISaved->JsonString = std::move(*text);
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("TokenData >> the key store could not be loaded: ") + e.what());
        return false;
    }
}

bool TokenData::Save(const std::string& jsonString, const std::string& path) {
    try {
        if (!m_ISaved && !Load(path)) m_ISaved = std::make_shared<IDSaved>();
        m_ISaved->JsonString = jsonString;
        // Without this reset GetToken would go on answering from the object parsed before.
        m_ISaved->Parsed.reset();
        return true;
    } catch (const std::exception& e) {
        engine::Debug::LogError(std::string("TokenData >> the key store could not be kept: ") + e.what());
        return false;
    }
}

std::string TokenData::GetToken(Tokens::TokenType type) {
    try {
        if (!m_ISaved && !Load()) return {};
        if (!m_ISaved->Parsed) {
            if (m_ISaved->JsonString.empty()) {
                m_ISaved->Parsed = nlohmann::json::object();
            } else {
                // With exceptions switched off, malformed text yields a discarded value, which the
                // object test below also rejects. Nothing is kept then, so the next call parses
                // again.
                nlohmann::json parsed = nlohmann::json::parse(m_ISaved->JsonString, nullptr, false);
                // Text that is not an object holds no keys.
                if (!parsed.is_object()) return {};
                m_ISaved->Parsed = std::move(parsed);
            }
        }
        auto it = m_ISaved->Parsed->find(Tokens::Name(type));
        if (it == m_ISaved->Parsed->end()) return {};
        // A value that isn't a string comes back as JSON text: 42 gives "42".
        return it->is_string() ? it->get<std::string>() : it->dump();
    } catch (const std::exception& e) {
        // The message names the failure, never a value.
        engine::Debug::Log(std::string("TokenData >> ") + e.what());
        return {};
    }
}

}  // namespace Zulvan::Additionals
