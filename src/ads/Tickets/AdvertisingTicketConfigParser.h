#pragma once
// Reads the JSON config "AdvertisingTickets" of the bundle "common/balance". Products are
// named as the catalogue names them (or by their number); a broken entry fails the config.
#include <memory>
#include <string>

#include "ads/Tickets/AdvertisingTicketConfig.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Result.h"
#include "data/Common/ConfigsProviding/IParser.h"

class AdvertisingTicketConfigParser final : public Common::ConfigsProviding::ConfigParser<AdvertisingTicketConfig> {
public:
    static constexpr const char* m_ConfigName = "AdvertisingTickets";
    static constexpr const char* m_ConfigPath = "common/balance";

    std::string GetConfigName() const override { return m_ConfigName; }
    std::string GetSubPath() const override { return m_ConfigPath; }
    bool LoadConfigFromBundle() const override { return true; }

    Utility::Datas::Result<std::shared_ptr<AdvertisingTicketConfig>> Parse(const std::string& text) override;
};

HOLLIN_CLASS(AdvertisingTicketConfigParser, .Controller().Implements<Common::ConfigsProviding::IParser>());
