#pragma once
// Typed configs for the features. Each config type has one parser in the container; the
// provider loads the text from where the parser says, lets it build the config and keeps
// every config it built for later requests. A failure is never kept: the next request tries
// again (a bundle may have arrived meanwhile).
#include <future>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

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
    // The parse runs on a worker thread (sharing its work with the thread pool); the text is
    // the one there now. Nothing is started for a config built already or being built, nor
    // for one whose text cannot be had now (logged as a request logs it; the request tries again).
    // The configs of the same bundle whose parsers are marked `ReadAlong` are read ahead too.
    using IConfigsProvider::ReadAhead;
    void ReadAhead(const std::type_info& type) override;

private:
    void StartReading(const std::type_info& type);

    Hollin::InjectList<IParser> m_Parsers{this};
    Hollin::Inject<IDataLoadRequester> m_DataLoadRequester{this};
    std::unique_ptr<IConfigsLoder> m_Loader;
    // Shared with the readings ahead, which may outlive a new Initialize.
    std::shared_ptr<IParsersContainer> m_ParsersContainer;
    std::map<std::type_index, std::shared_ptr<IConfig>> m_LoadedConfigs;
    // The parser of each config type, as the last Initialize found them.
    std::map<std::type_index, IParser*> m_ParserOf;
    // Declared last, so a reading still running finishes before the parsers go. A new
    // Initialize (the game scene's container initializes the provider again) keeps a reading
    // whose type has the same parser still.
    using Reading = std::pair<Utility::Datas::Result<std::string>, Utility::Datas::Result<std::shared_ptr<IConfig>>>;
    struct Ahead {
        IParser* parser;
        std::future<Reading> reading;
    };
    std::map<std::type_index, Ahead> m_Ahead;
};

HOLLIN_CLASS(ConfigsProvider, .Controller("", "Initialize").Method("Initialize", &ConfigsProvider::Initialize).Implements<IConfigsProvider>());

}  // namespace Common::ConfigsProviding
