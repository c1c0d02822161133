#pragma once
// Typed configs for the features. Each config type has one parser in the container; the
// provider loads the text from where the parser says, lets it build the config and keeps
// every config it built for later requests. A failure is never kept: the next request tries
// again (a bundle may have arrived meanwhile).
#include <map>
#include <memory>
#include <typeindex>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "data/Common/ConfigsProviding/IConfigsLoder.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/Common/ConfigsProviding/IParser.h"
#include "data/Common/ConfigsProviding/IParsersContainer.h"
#include "data/IDataLoadRequester.h"

namespace Common::ConfigsProviding {

class ConfigsProvider final : public IConfigsProvider, public Hollin::Injectable {
public:
    // Called by the container after injection: builds the parser and path maps; the first
    // parser of a config type wins.
    void Initialize();

    using IConfigsProvider::TryGetConfig;
    // Never throws: a malformed table is logged and reported as failure. A bundle copy that
    // cannot be read gives way to the copy shipped with the game.
    Utility::Datas::Result<std::shared_ptr<IConfig>> TryGetConfig(const std::type_info& type) override;

private:
    Hollin::InjectList<IParser> m_Parsers{this};
    Hollin::Inject<IDataLoadRequester> m_DataLoadRequester{this};
    std::unique_ptr<IConfigsLoder> m_Loader;
    std::unique_ptr<IParsersContainer> m_ParsersContainer;
    std::map<std::type_index, std::shared_ptr<IConfig>> m_LoadedConfigs;
};

HOLLIN_CLASS(ConfigsProvider, .Controller("", "Initialize").Method("Initialize", &ConfigsProvider::Initialize).Implements<IConfigsProvider>());

}  // namespace Common::ConfigsProviding
