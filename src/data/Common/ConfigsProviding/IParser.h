#pragma once
// One parser per config type, registered in the container: it names the config, where its
// text lives, and turns the text into the config object.
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "core/Result.h"
#include "data/Common/ConfigsProviding/IConfig.h"

namespace Common::ConfigsProviding {

class IParser {
public:
    virtual ~IParser() = default;
    virtual std::string GetConfigName() const = 0;
    // The bundle path, or the folder under "Configs/" of a built-in config; may be empty.
    virtual std::string GetSubPath() const = 0;
    virtual const std::type_info& GetConfigType() const = 0;
    // Failure for text that is not this config; a malformed table may also throw (the
    // provider catches it).
    virtual Utility::Datas::Result<std::shared_ptr<IConfig>> TryParse(const std::string& text) = 0;
    virtual bool LoadConfigFromBundle() const = 0;
};

// The usual base of a parser: the config type from the template argument.
template <typename TConfig>
class ConfigParser : public IParser {
public:
    const std::type_info& GetConfigType() const final { return typeid(TConfig); }
    Utility::Datas::Result<std::shared_ptr<IConfig>> TryParse(const std::string& text) final {
        auto parsed = Parse(text);
        return {parsed.Success && parsed.Value, std::static_pointer_cast<IConfig>(parsed.Value)};
    }

protected:
    virtual Utility::Datas::Result<std::shared_ptr<TConfig>> Parse(const std::string& text) = 0;
};

}  // namespace Common::ConfigsProviding
