#pragma once
// The small vocabulary the bundle engine shares: bundle paths, the 128-bit hash that versions
// a bundle, the callback types and the constants of the bundle server's protocol.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Common::AssetBundles {

class LoadedBundle;
class AssetBundleManifest;

// A bundle path is "<category>/<name>": the category is the text before the first "/", the
// name the text after the last one; a path without "/" is only a name.
struct BundlePath {
    std::string category;
    std::string name;
    static BundlePath Split(std::string_view path);
};

// 128 bits, kept as 32 lower-case hexadecimal digits; the zero hash is the absent one.
class Hash128 {
public:
    Hash128() = default;
    // None unless `text` is exactly 32 hexadecimal digits.
    static std::optional<Hash128> Parse(std::string_view text);
    static Hash128 Md5Of(std::string_view bytes);
    const std::string& ToString() const { return m_Hex; }
    bool IsZero() const { return m_Hex == std::string(32, '0'); }
    bool operator==(const Hash128&) const = default;

private:
    std::string m_Hex = std::string(32, '0');
};

using NoInternet = std::function<void()>;
using BundleProgress = std::function<void(float progress, const std::string& fileName, float fileLength, const std::string& unit)>;
using DownloadManifest = std::function<void(const std::shared_ptr<AssetBundleManifest>& manifest, bool result)>;
using DownloadManifestCallback = DownloadManifest;
using BundleComplete = std::function<void(const std::shared_ptr<LoadedBundle>& bundle, bool result)>;

// Both callbacks, one after the other (either may be empty).
BundleComplete Combine(BundleComplete first, BundleComplete second);

struct AssetBundlesConstants {
    static constexpr const char* ManifestApi = "api/manifest";
    static constexpr const char* BundleApi = "api/bundles";
    static constexpr const char* AppBundleName = "com.roz.orvalis";
    static constexpr const char* CohortParam = "cohort";
    static constexpr const char* TestParam = "test";
    static constexpr const char* PPAssetBundlesTestingFlag = "PPABTestingFlag";
    static constexpr int DefaultTries = 4;
    static constexpr int DefaultRequestTimeout = 30;
    static constexpr double InternetStatementCheckDelay = 1.0;
    static constexpr const char* CachedBundlesDirectoryKey = "cachedBundlesDirectory";
    // Reserved names of the bundle project; nothing reads them yet.
    static constexpr const char* SettingsFolderName = "SettingsFiles";
    static constexpr const char* BundlesFolderName = "Bundles";
    static constexpr const char* EPLoadPlaceKey = "EPLoadPlaceKey";
    // "settings-<application version>.json".
    static const std::string& SettingsFileName();
};

// The platform segment of the bundle server's addresses ("android").
std::string PlatformNameLower();

// Where game data comes from; this build always takes it from bundles.
struct GameDataSource {
    enum class Place { Auto = 0, Editor = 1, Bundles = 2, Resources = 3, GoogleCSV = 4 };
    static constexpr Place DefaultPlace = Place::Bundles;
    static Place GetPlace() { return Place::Auto; }
    static void SetPlace(Place) {}
};

// The "ask the server for test bundles" switch of the developer panel.
struct TestingFlagsForAssetBundles {
    static bool GetIsTestingBundles();
    static void SetIsTestingBundles(int testing);
};

}  // namespace Common::AssetBundles
