#pragma once
// Joins path parts the platform's way and writes every separator as "/", so a path built on
// any platform reads the same in a bundle address or a log.
#include <initializer_list>
#include <string>
#include <vector>

namespace Common::AssetBundles {

class PathHelper {
public:
    static std::string Combine(const std::vector<std::string>& parts);
    static std::string Combine(std::initializer_list<std::string> parts) { return Combine(std::vector<std::string>(parts)); }
};

}  // namespace Common::AssetBundles
