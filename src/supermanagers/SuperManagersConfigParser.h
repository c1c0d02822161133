#pragma once
// Reads the table "SuperManagers" (bundle "common/balance").
#include <memory>
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "core/Result.h"
#include "data/Common/ConfigsProviding/IParser.h"
#include "supermanagers/SuperManagerConfig.h"

class SuperManagersConfigParser final : public Common::ConfigsProviding::ConfigParser<SuperManagersConfig> {
public:
    static constexpr const char* m_ConfigName = "SuperManagers";
    static constexpr const char* m_ConfigPath = "common/balance";

    std::string GetConfigName() const override { return m_ConfigName; }
    std::string GetSubPath() const override { return m_ConfigPath; }
    bool LoadConfigFromBundle() const override { return true; }

    // A number cell that is empty or unreadable gives its default and an unknown enum name
    // the first member; a malformed effect list or passive-boost cell fails the whole table,
    // logged with its row and column.
    Utility::Datas::Result<std::shared_ptr<SuperManagersConfig>> Parse(const std::string& text) override;
};

HOLLIN_CLASS(SuperManagersConfigParser, .Controller().Implements<Common::ConfigsProviding::IParser>());
