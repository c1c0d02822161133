/*
 * Holds the three facts that locate a config's text: a sub-path, a name, and whether it comes from
 * a bundle, in which case the sub-path names the bundle and not a folder.
 */
#pragma once
#include <string>
#include <utility>

namespace Common::ConfigsProviding {

// Where a config's text lives.
class ConfigPath {
public:
    ConfigPath(std::string subPath, std::string name, bool loadFromBundle)
        : m_SubPath(std::move(subPath)), m_Name(std::move(name)), m_LoadFromBundle(loadFromBundle) {}

    const std::string& SubPath() const { return m_SubPath; }
    const std::string& Name() const { return m_Name; }
    bool LoadFromBundle() const { return m_LoadFromBundle; }

private:
    std::string m_SubPath;
    std::string m_Name;
    bool m_LoadFromBundle;
};

}  // namespace Common::ConfigsProviding
