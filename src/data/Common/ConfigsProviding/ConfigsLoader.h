#pragma once
#include <functional>
#include <map>
#include <typeindex>

#include "data/Common/ConfigsProviding/ConfigPath.h"
#include "data/Common/ConfigsProviding/IConfigsLoder.h"
#include "data/IDataLoadRequester.h"

namespace Common::ConfigsProviding {

// Config texts from the loaded content bundles or from the built-in resources "Configs/...".
class ConfigsLoader final : public IConfigsLoder {
public:
    static constexpr const char* m_ConfigsFolder = "Configs/";
    static constexpr const char* m_Separator = "/";

    // The requester is asked for anew on every load: the container may replace it.
    using RequesterSource = std::function<IDataLoadRequester*()>;

    ConfigsLoader(std::map<std::type_index, ConfigPath> pathsMap, RequesterSource bundleDataLoadRequester)
        : m_PathsMap(std::move(pathsMap)), m_BundleDataLoadRequester(std::move(bundleDataLoadRequester)) {}

    using IConfigsLoder::TryLoadConfig;
    // A bundle that is not loaded yet is a failure (a later request may succeed); a loaded
    // bundle that lacks the asset gives the built-in copy when the game ships one.
    Utility::Datas::Result<std::string> TryLoadConfig(const std::type_info& type) override;
    Utility::Datas::Result<std::string> TryLoadBuiltInCopy(const std::type_info& type) override;

    // "Configs/" + sub-path + "/" + name, or "Configs/" + name for an empty sub-path.
    static std::string BuiltInPath(const ConfigPath& path);

private:
    std::map<std::type_index, ConfigPath> m_PathsMap;
    RequesterSource m_BundleDataLoadRequester;
};

}  // namespace Common::ConfigsProviding
