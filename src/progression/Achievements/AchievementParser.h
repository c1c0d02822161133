#pragma once
// Reads the treasure table "Achievement" (bundle "common/balance"). Names and descriptions
// are localized as the table is read, in the language of that moment.
#include <memory>
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "core/Result.h"
#include "data/Common/ConfigsProviding/IParser.h"
#include "progression/Achievements/AchievementConfig.h"

namespace PlayerTask {

class AchievementParser final : public Common::ConfigsProviding::ConfigParser<AchievementConfig> {
public:
    static constexpr const char* m_ConfigName = "Achievement";
    static constexpr const char* m_ConfigPath = "common/balance";

    std::string GetConfigName() const override { return m_ConfigName; }
    std::string GetSubPath() const override { return m_ConfigPath; }
    bool LoadConfigFromBundle() const override { return true; }

    // A step or reward cell that is empty or no number reads as 0; a text the table reader
    // cannot read fails (logged).
    Utility::Datas::Result<std::shared_ptr<AchievementConfig>> Parse(const std::string& text) override;
};

HOLLIN_CLASS(AchievementParser, .Controller().Implements<Common::ConfigsProviding::IParser>());

}  // namespace PlayerTask
