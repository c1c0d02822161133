#pragma once
// Builds the jackpot's timings from the constants table once and keeps them.
#include <memory>
#include <optional>
#include <string>

#include "data/ConstantsBalance/IConstantsConfig.h"
#include "events/Jackpot/JackpotConfig.h"
#include "events/Jackpot/JackpotConstants.h"

namespace Jackpot {

class JackpotConfigConfigurator {
public:
    JackpotConfigConfigurator(std::shared_ptr<const ConstantsBalance::IConstantsConfig> constantsConfig, JackpotConstants constants)
        : m_ConstantsConfig(std::move(constantsConfig)), m_Constants(constants) {}

    std::shared_ptr<const JackpotConfig> GetConfig();

    // "dd.MM.yyyy HH:mm", nothing else; none for any other text.
    static std::optional<DateTime> ParseRobPartyStart(const std::string& text);

private:
    std::shared_ptr<const ConstantsBalance::IConstantsConfig> m_ConstantsConfig;
    JackpotConstants m_Constants;
    std::shared_ptr<const JackpotConfig> m_Config;
};

}  // namespace Jackpot
