/*
 * Fetches the wheel's config and builds from its slots a display form whose rewards are already
 * turned into views. The Init without arguments looks the config up and passes it to the other
 * Init, which replaces both stored objects that the getters serve.
 */
#include "events/FortuneWheel/FortuneWheelConfigsProvider.h"

#include "core/Hollin/Beans.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "platform/engine/Log.h"
#include "world/Rewards/Views/RewardViewConfiguratorsContainer.h"

namespace MetaGame::FortuneWheel {

bool FortuneWheelConfigsProvider::Init() {
    auto* configs = m_Configs.Get();
    auto found = configs ? configs->TryGetConfig<FortuneWheelConfig>() : Utility::Datas::Result<std::shared_ptr<FortuneWheelConfig>>{};
    if (!found.Success || !found.Value) {
        engine::Debug::LogError("FortuneWheelConfigsProvider >>> could not get config");
        return false;
    }
    Init(found.Value);
    return true;
}

void FortuneWheelConfigsProvider::Init(std::shared_ptr<FortuneWheelConfig> config) {
    m_Config = std::move(config);
    // Dropped before the check below, so a config without slots never leaves the display slots of
    // an earlier one in place.
    m_SlotsViewConfig.reset();
    if (!m_Config || !m_Config->SlotsConfig) return;
    RewardViewConfiguratorsContainer* views = RewardViewConfiguratorsContainer::Instance();
    if (!views && !m_ViewBuilder) engine::Debug::LogError("FortuneWheelConfigsProvider >>> no reward views: the slots show no rewards");
    std::vector<std::shared_ptr<ISlotViewConfig>> slots;
    for (const auto& slot : m_Config->SlotsConfig->GetSlots()) {
        if (!slot) continue;
        std::vector<RewardView> rewards;
        for (const auto& reward : slot->GetRewards()) {
            // A set builder wins over the scene's configurators. A reward that yields no view is
            // left out, but its slot stays, so a slot may show fewer rewards than it pays.
            std::optional<RewardView> view = m_ViewBuilder ? m_ViewBuilder(reward.get()) : views ? views->Configure(reward.get()) : std::nullopt;
            if (view) rewards.push_back(*view);
        }
        slots.push_back(std::make_shared<SlotViewConfig>(slot->GetId(), &rewards, slot->GetWeight(), slot->GetGrade()));
    }
    m_SlotsViewConfig = std::make_shared<SlotsViewConfig>(std::move(slots));
}

}  // namespace MetaGame::FortuneWheel
