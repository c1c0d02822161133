/*
 * Implements the helpers the bundle code shares: splitting paths, reading and computing hashes,
 * chaining completion callbacks, and building the platform and settings names.
 */
#include "content/bundles/BundleTypes.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cctype>

#include "content/bundles/PlatformsUtility.h"
#include "platform/engine/Application.h"


namespace Common::AssetBundles {

// "a/b/c" gives category "a" and name "c", dropping the middle; "a/" gives an empty name.
BundlePath BundlePath::Split(std::string_view path) {
    const auto first = path.find('/');
    if (first == std::string_view::npos) return {"", std::string(path)};
    return {std::string(path.substr(0, first)), std::string(path.substr(path.rfind('/') + 1))};
}

std::optional<Hash128> Hash128::Parse(std::string_view text) {
    if (text.size() != 32) return std::nullopt;
    Hash128 hash;
    for (std::size_t i = 0; i < 32; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!std::isxdigit(c)) return std::nullopt;
        // Stored in lower case because equality compares the text: "AB..." and "ab..." must be the
        // same hash.
        hash.m_Hex[i] = static_cast<char>(std::tolower(c));
    }
    return hash;
}

Hash128 Hash128::Md5Of(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    static const char* hex = "0123456789abcdef";
    Hash128 hash;
    for (unsigned int i = 0; i < length && i < 16; ++i) {
        // High four bits first: a byte of 0x3f is written as "3", then "f", so 16 bytes fill the
        // 32 digits.
        hash.m_Hex[2 * i] = hex[digest[i] >> 4];
        hash.m_Hex[2 * i + 1] = hex[digest[i] & 15];
    }
    return hash;
}

BundleComplete Combine(BundleComplete first, BundleComplete second) {
    // Calling an empty std::function throws, so an empty side is left out of the chain; two empty
    // ones give an empty result.
    if (!first) return second;
    if (!second) return first;
    return [first = std::move(first), second = std::move(second)](const std::shared_ptr<LoadedBundle>& bundle, bool result) {
        first(bundle, result);
        second(bundle, result);
    };
}

std::string PlatformNameLower() {
    std::string name = PlatformsUtility::GetCurrentPlatformFolderName();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

const std::string& AssetBundlesConstants::SettingsFileName() {
    // Computed on first use, as the version is known only once the application runs.
    static const std::string name = "settings-" + engine::Application::Version() + ".json";
    return name;
}

}  // namespace Common::AssetBundles
