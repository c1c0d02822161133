/*
 * Composes the progress line in one reused buffer. The leading text is localized once, in the
 * constructor, so later calls only add the numbers and the unit.
 */
#include "content/startup/LoadingDescriptionBuilder.h"

#include <cmath>

#include <fmt/format.h>

#include "core/TextLocalizer.h"

namespace Common::AssetBundles {

LoadingDescriptionBuilder::LoadingDescriptionBuilder(const std::string& loadingKey) : m_LoadingText(TextLocalizer::Localize(loadingKey)) {}

const std::string& LoadingDescriptionBuilder::LoadingBundleProgress(float progress, const std::string&, float fileLength, const std::string& unit,
                                                                    int currentBundle, int allBundlesCount) {
    // For example, progress 0.25 of length 10 leaves 7.5; with unit "MB", request 3 of 8, the line
    // ends in "7.5 MB [3/8]".
    const double remaining = (1.0 - static_cast<double>(progress)) * static_cast<double>(fileLength);
    // nearbyint rounds halves to even in the default rounding mode.
    double rounded = std::nearbyint(remaining * 100.0) / 100.0;
    if (rounded == 0) rounded = 0;  // no "-0"
    // The returned reference points at this buffer, so its text lasts only until the next call.
    m_Buffer.clear();
    m_Buffer += m_LoadingText;
    m_Buffer += m_Space;
    m_Buffer += fmt::format("{}", rounded);
    m_Buffer += m_Space;
    m_Buffer += unit;
    m_Buffer += m_Space;
    m_Buffer += m_Start;
    m_Buffer += std::to_string(currentBundle);
    m_Buffer += m_Separator;
    m_Buffer += std::to_string(allBundlesCount);
    m_Buffer += m_End;
    return m_Buffer;
}

}  // namespace Common::AssetBundles
