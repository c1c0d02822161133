/*
 * Grants a paid super-manager reward: the id is checked first, then the manager is added and
 * raised to full level and stars. The analytics event goes out only when AddManager returns true.
 */
#include "supermanagers/ManagerRewardCollector.h"

#include "core/Hollin/Beans.h"
#include "supermanagers/SuperManagersController.h"

bool ManagerRewardCollector::Collect(const ManagerReward& reward) {
    auto* managers = SuperManagersController::Instance();
    if (!managers) {
        Refuse(reward, "ManagerRewardCollector", "no super managers in the scene");
        return false;
    }
    if (!managers->FindConfigById(reward.ID())) {
        Refuse(reward, "ManagerRewardCollector", "no super manager " + std::to_string(reward.ID()));
        return false;
    }
    if (managers->AddManager(reward.ID())) {
        // The same id was found above, so the row is used without another null check.
        const SuperManagerConfig* config = managers->FindConfigById(reward.ID());
        managers->Analytic().LogEvenGetSupermanager(reward.ID(), SuperManagerAnalytic::ManagerName(reward.ID()), config->m_Rarity, m_PriceLabel,
                                                     "super_manager_inapp");
    }
    // The offer was paid for, so a duplicate is raised to the top as well.
    managers->SetMaxLevelAndStars(reward.ID());
    return true;
}
