#pragma once

namespace Common::ConfigsProviding {

// Marker of every config object.
class IConfig {
public:
    virtual ~IConfig() = default;
};

}  // namespace Common::ConfigsProviding
