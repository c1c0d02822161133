#pragma once
// The game scene's progress line of a bundle download: "<loading text> <remaining size> <unit>
// [<request>/<requests>]".
#include <string>

namespace Common::AssetBundles {

class LoadingDescriptionBuilder {
public:
    // `loadingKey` is the localization key of the leading text.
    explicit LoadingDescriptionBuilder(const std::string& loadingKey);

    // The remaining size is (1 - progress) x fileLength, to two decimals, halves to even.
    const std::string& LoadingBundleProgress(float progress, const std::string& fileName, float fileLength, const std::string& unit,
                                             int currentBundle, int allBundlesCount);

private:
    std::string m_LoadingText;
    std::string m_Buffer;
    static constexpr const char* m_Space = " ";
    static constexpr const char* m_Start = "[";
    static constexpr const char* m_End = "]";
    static constexpr const char* m_Separator = "/";
};

}  // namespace Common::AssetBundles
