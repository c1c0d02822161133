#pragma once
#include <map>
#include <typeindex>

#include "data/Common/ConfigsProviding/IParser.h"
#include "data/Common/ConfigsProviding/IParsersContainer.h"

namespace Common::ConfigsProviding {

class ParsersContainer final : public IParsersContainer {
public:
    explicit ParsersContainer(std::map<std::type_index, IParser*> parsersMap) : m_ParsersMap(std::move(parsersMap)) {}

    using IParsersContainer::TryParse;
    // A parser's exception (a malformed table) is logged with the config's name and ends in
    // failure; it never reaches the caller.
    Utility::Datas::Result<std::shared_ptr<IConfig>> TryParse(const std::type_info& type, const std::string& text) override;

private:
    std::map<std::type_index, IParser*> m_ParsersMap;
};

}  // namespace Common::ConfigsProviding
