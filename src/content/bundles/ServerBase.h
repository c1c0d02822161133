#pragma once
#include <string>

namespace Common::AssetBundles {
// The bundle server for the region the player is in now, without a trailing "/"; empty when
// no server is set. Each caller keeps the answer it got first.
std::string BundleServerBase();
}  // namespace Common::AssetBundles
