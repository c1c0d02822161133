#pragma once
// Builds the managers window's rows of the super managers from the controller's objects,
// through the look-ups and operations handed over at construction.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "production/Managers/ButtonState.h"
#include "production/Managers/ManagerInfo.h"
#include "supermanagers/ISuperManagerViewConfigurator.h"
#include "supermanagers/SuperManager.h"

class SuperManagerViewConfigurator final : public ISuperManagerViewConfigurator {
public:
    using ManagerPtr = std::shared_ptr<SuperManager>;
    // (record, line): activate, hire, discard, sell.
    using ManagerOperation = std::function<void(const std::shared_ptr<IManagerData>&, const LineKey&)>;
    using ManagerByLineGetter = std::function<ManagerPtr(const LineKey&)>;
    using InfoGetter = std::function<ManagerInfo(const IManagerData&)>;
    // Null when the controller has no list.
    using AllManagersGetter = std::function<const std::vector<ManagerPtr>*()>;
    using SpriteGetter = std::function<std::string(const IManagerData&)>;
    using ButtonStateGetter = std::function<std::optional<ButtonState>(int id)>;
    using DescriptionGetter = std::function<std::string(const SuperManager&)>;
    using TextGetter = std::function<std::string()>;
    using PopupGetter = std::function<ManagerViewSettings::AlreadyAssignedAction()>;

    struct Getters {
        ManagerByLineGetter managerByLineKey;
        InfoGetter managerInfo;
        AllManagersGetter allManagers;
        SpriteGetter icon;
        SpriteGetter effectIcon;
        ButtonStateGetter buttonState;
        DescriptionGetter activeBoostDescription;
        TextGetter liftProductivity;
        TextGetter tradeProductivity;
        TextGetter minesProductivity;
        // The popup that asks before a manager leaves another line; asked for on each tap.
        PopupGetter alreadyAssignedPopup;
    };
    struct Callbacks {
        ManagerOperation activate;
        ManagerOperation hire;
        ManagerOperation discard;
        ManagerOperation sell;
    };

    SuperManagerViewConfigurator(std::string effectButtonSprite, Getters getters, Callbacks callbacks);

    std::shared_ptr<ManagersWindowViewSettings> Configure(const std::optional<LineKey>& lineKey) override;
    std::shared_ptr<ManagerViewSettings> Configure(const IManagerData& managerData) override;
    // One row; null (logged) without a manager. `takesAnimation` uses up its arrival animation.
    std::shared_ptr<ManagerViewSettings> Configure(const ManagerPtr& superManager, bool takesAnimation = true);
    EffectViewConfig ConfigureEffectView(const ManagerPtr& superManager) const;

private:
    std::string m_EffectButtonSprite;
    Getters m_Getters;
    Callbacks m_Callbacks;
};
