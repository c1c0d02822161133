/*
 * Turns a super manager's index into the finished texts, sprites and colour that an offer's
 * manager block displays. The manager and its icon come from one controller, and the rarity and
 * type looks come from a second. A bad index or missing manager ends with no result, whereas a
 * missing look only leaves its own fields blank.
 */
#include "screens/Offers/ManagerMainDescriptionSettingsGenerator.h"

#include "core/TextLocalizer.h"
#include "platform/engine/Log.h"
#include "screens/SuperManagers/SuperManagerPopups.h"
#include "supermanagers/SuperManagerConstant.h"
#include "supermanagers/SuperManagersController.h"

std::optional<ManagerMainDescriptionSettings> ManagerMainDescriptionSettingsGenerator::GetSettings(int managerIndex) const {
    if (managerIndex < 0) {
        engine::Debug::LogError("ManagerMainDescriptionSettingsGenerator.GetSettings >>> managerIndex < 0");
        return std::nullopt;
    }
    // Both singletons may be absent here. A null `managers` makes `manager` null as well, so the
    // check below also covers the later uses of `managers`.
    SuperManagersController* managers = SuperManagersController::Instance();
    SuperManagersRarityViewController* views = SuperManagersRarityViewController::Instance();
    auto manager = managers ? managers->GetSuperManager(managerIndex) : nullptr;
    if (!manager || !manager->Data()) {
        engine::Debug::LogError("ManagerMainDescriptionSettingsGenerator.GetSettings >>> no super manager " + std::to_string(managerIndex));
        return std::nullopt;
    }
    // Looks are optional: without a rarity or type view the result is still returned, with empty
    // strings and a default colour in those places. ManagerMainDescription logs the empty ones but
    // still fills its block.
    const SuperManagersRarityView* rarity = views ? views->GetSuperManagersRarityView(manager->Data()->Rarity()) : nullptr;
    const SuperManagersTypeView* type = views ? views->GetSuperManagersTypeView(manager->ManagerConfig().m_ProductionGroup) : nullptr;
    const SuperManagerData& data = *manager->Data();
    // Below MaxStar the plain level number is shown, so level 7 gives "7"; from MaxStar on, a
    // localized text replaces the number.
    const std::string level = data.Stars() < SuperManagerConstant::MaxStar ? std::to_string(data.Level()) : TextLocalizer::Localize(SuperManagerConstant::KeyMaxLevel);
    // The arguments are positional and several neighbours are strings, so a swapped pair would
    // still compile. The name's key is the shared prefix with the index appended, so index 3 looks
    // up the key ending in "3".
    return ManagerMainDescriptionSettings(rarity ? rarity->BackSprite : std::string(), managers->GetIcon(managerIndex), type ? type->Sprite : std::string(),
                                          rarity ? rarity->BackLevelColor : engine::Color{}, level,
                                          TextLocalizer::Localize(SuperManagerConstant::KeySupermanagerName + std::to_string(managerIndex)),
                                          type ? TextLocalizer::Localize(type->KeyLocalize) : std::string(),
                                          managers->GetActiveBoostsDescription(manager.get()).m_Description);
}
