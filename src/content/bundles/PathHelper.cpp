/*
 * Joins the parts by the filesystem library's rules, so an absolute part replaces everything
 * before it and an empty list gives "".
 */
#include "content/bundles/PathHelper.h"

#include <algorithm>
#include <filesystem>

namespace Common::AssetBundles {

std::string PathHelper::Combine(const std::vector<std::string>& parts) {
    std::filesystem::path joined;
    for (const auto& part : parts) joined /= part;
    std::string text = joined.generic_string();
    std::replace(text.begin(), text.end(), '\\', '/');
    return text;
}

}  // namespace Common::AssetBundles
