#pragma once
// The key store of the outside services: a built-in JSON resource of key names to values,
// read on demand. A missing resource or key gives an empty text. Nothing here is logged but
// whether the resource was found.
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "data/JsonOptional.h"

namespace Zulvan::Additionals {

struct Tokens {
    enum class TokenType {
        SocialNetworkAppId,
        ProductAnalyticsKey,
        AttributionAppToken,
        AttributionDevKey,
        AdNetworkAppId,
        AdNetworkRewardedId,
        AdNetworkInterstitialId,
        AdNetworkBannerId,
        MediationSdkId,
    };
    static const char* Name(TokenType type);
};

// The stored key asset: its JSON text and, once parsed, its object.
struct IDSaved {
    std::string JsonString;
    std::optional<nlohmann::json> Parsed;
};

struct CustomResourceID {
    static constexpr const char* CustomIDAssetName = "crid";
    static constexpr const char* AssetPath = "StreamingAssets";
    static constexpr const char* AssetExtension = ".asset";
    // The same key names as the key store, none of them with a value of its own.
    static std::string Get(Tokens::TokenType) { return {}; }
    // A new, empty asset on every call.
    static std::shared_ptr<IDSaved> Instance() { return std::make_shared<IDSaved>(); }
};

class TokenData {
public:
    explicit TokenData(std::string resourcePath);
    // Empty path: the one given at construction. True when the resource exists.
    bool Load(const std::string& path = {});
    // Replaces the loaded asset's text in memory only.
    bool Save(const std::string& jsonString, const std::string& path = {});
    std::string GetToken(Tokens::TokenType type);
    bool IsLoaded() const { return m_ISaved != nullptr; }

private:
    std::shared_ptr<IDSaved> m_ISaved;
    std::string m_ResourcePath;
};

}  // namespace Zulvan::Additionals
