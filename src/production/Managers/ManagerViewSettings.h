#pragma once
// One manager's card in the managers window and the mine review: who the manager is, its
// ability and timer, and what the card's buttons do. Read-only once built; the regular
// managers' cards come from WindowManagersViewSettingsConfigurator, the super managers build
// their own.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "production/LocationKeys.h"
#include "production/Managers/ButtonState.h"
#include "production/Managers/EffectViewConfig.h"
#include "production/Managers/IManagerData.h"
#include "production/Managers/IManagerTimer.h"
#include "production/Managers/ManagerEnums.h"
#include "production/Managers/ManagerInfo.h"

class ManagerViewSettings {
public:
    using HireAction = std::function<void(const ::LineKey&)>;
    using Action = std::function<void()>;
    // (the card, the continuation once the player confirms, the price's currency sprite)
    using AlreadyAssignedAction = std::function<void(const ManagerViewSettings&, Action, const std::string&)>;
    using HireTargetAction = std::function<void(const std::shared_ptr<IManagerData>&, const ::LineKey&)>;

    ManagerViewSettings(::ManagerRarity managerRarity, std::string icon, std::string name, std::shared_ptr<IManagerTimer> timer, int index,
                        int lineIndex, std::optional<::LocationKey> locationKey, ::LineKey lineKey, ManagerInfo info,
                        ::ManagerType managerType, ::EffectViewConfig effectViewConfig, HireAction hireCallback, Action sellCallback,
                        Action activateCallback, Action discardCallback, AlreadyAssignedAction alreadyAssignedCallback,
                        std::optional<ButtonState> specialButtonState, HireTargetAction hireTarget, bool isAnimationNeeded)
        : m_ManagerRarity(managerRarity),
          m_Icon(std::move(icon)),
          m_Name(std::move(name)),
          m_Timer(std::move(timer)),
          m_Index(index),
          m_LineIndex(lineIndex),
          m_LocationKey(locationKey),
          m_LineKey(lineKey),
          m_Info(std::move(info)),
          m_ManagerType(managerType),
          m_EffectViewConfig(std::move(effectViewConfig)),
          m_HireCallback(std::move(hireCallback)),
          m_SellCallback(std::move(sellCallback)),
          m_ActivateCallback(std::move(activateCallback)),
          m_DiscardCallback(std::move(discardCallback)),
          m_AlreadyAssignedCallback(std::move(alreadyAssignedCallback)),
          m_SpecialButtonState(std::move(specialButtonState)),
          m_HireTarget(std::move(hireTarget)),
          m_IsAnimationNeeded(isAnimationNeeded) {}

    ::ManagerRarity ManagerRarity() const { return m_ManagerRarity; }
    // A sprite name.
    const std::string& Icon() const { return m_Icon; }
    const std::string& Name() const { return m_Name; }
    IManagerTimer* Timer() const { return m_Timer.get(); }
    int Index() const { return m_Index; }
    int LineIndex() const { return m_LineIndex; }
    // Where a super manager stands when that is another location; none for regular managers.
    const std::optional<::LocationKey>& LocationKey() const { return m_LocationKey; }
    const ::LineKey& LineKey() const { return m_LineKey; }
    const ManagerInfo& Info() const { return m_Info; }
    ::ManagerType ManagerType() const { return m_ManagerType; }
    const ::EffectViewConfig& EffectViewConfig() const { return m_EffectViewConfig; }
    // Puts this manager on the given line.
    const HireAction& HireCallback() const { return m_HireCallback; }
    const Action& SellCallback() const { return m_SellCallback; }
    // Starts this manager's ability.
    const Action& ActivateCallback() const { return m_ActivateCallback; }
    // Takes this manager off its line.
    const Action& DiscardCallback() const { return m_DiscardCallback; }
    const AlreadyAssignedAction& AlreadyAssignedCallback() const { return m_AlreadyAssignedCallback; }
    const std::optional<ButtonState>& SpecialButtonState() const { return m_SpecialButtonState; }
    // The placement operation itself, for any record and line.
    const HireTargetAction& HireTarget() const { return m_HireTarget; }
    // The card plays the manager's arrival animation.
    bool IsAnimationNeeded() const { return m_IsAnimationNeeded; }

private:
    ::ManagerRarity m_ManagerRarity;
    std::string m_Icon;
    std::string m_Name;
    std::shared_ptr<IManagerTimer> m_Timer;
    int m_Index;
    int m_LineIndex;
    std::optional<::LocationKey> m_LocationKey;
    ::LineKey m_LineKey;
    ManagerInfo m_Info;
    ::ManagerType m_ManagerType;
    ::EffectViewConfig m_EffectViewConfig;
    HireAction m_HireCallback;
    Action m_SellCallback;
    Action m_ActivateCallback;
    Action m_DiscardCallback;
    AlreadyAssignedAction m_AlreadyAssignedCallback;
    std::optional<ButtonState> m_SpecialButtonState;
    HireTargetAction m_HireTarget;
    bool m_IsAnimationNeeded;
};
