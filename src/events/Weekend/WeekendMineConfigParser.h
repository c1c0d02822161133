/*
 * Tells the config loading under which name and path the weekend mine's settings lie and turns
 * their text into a WeekendMineConfig. The closing registration enters the class in Hollin as an
 * IParser.
 */
#pragma once
// Reads the JSON object "WeekendMine" of the balance bundle.
#include <memory>
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "data/Common/ConfigsProviding/IParser.h"
#include "events/Weekend/WeekendMineConfig.h"

class WeekendMineConfigParser final : public Common::ConfigsProviding::ConfigParser<WeekendMineConfig> {
public:
    static constexpr const char* m_ConfigName = "WeekendMine";
    static constexpr const char* m_SubPath = "common/balance";

    std::string GetConfigName() const override { return m_ConfigName; }
    std::string GetSubPath() const override { return m_SubPath; }
    bool LoadConfigFromBundle() const override { return true; }

    // Check the Result's success before using the config: after a failure none is set.
    Utility::Datas::Result<std::shared_ptr<WeekendMineConfig>> Parse(const std::string& text) override;
};

HOLLIN_CLASS(WeekendMineConfigParser, .Controller().Implements<Common::ConfigsProviding::IParser>());
