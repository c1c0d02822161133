/*
 * Keeps only the operations, look-ups and the button sprite, and takes the save record anew with
 * each call, so one object can build cards again and again. The two window overloads choose which
 * records to show and the third makes a single card, which can also be asked for directly.
 */
#pragma once
// Builds the cards of the regular managers from their records, through the manager
// controller's operations and look-ups handed over at construction.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "production/Managers/IWindowManagersViewSettingsConfigurator.h"
#include "production/Managers/ManagerDescriptionLocalizer.h"

class WindowManagersViewSettingsConfigurator final : public IWindowManagersViewSettingsConfigurator {
public:
    // (manager, line): activate, hire, discard, sell.
    using ManagerOperation = std::function<void(const std::shared_ptr<IManagerData>&, const LineKey&)>;
    using SpriteGetter = std::function<std::string(const IManagerData&)>;
    using InfoGetter = std::function<ManagerInfo(const IManagerData&)>;
    using EffectGetter = std::function<std::string(ManagerType)>;
    using TextGetter = std::function<std::string()>;

    // The four operations share one type, as do the three text getters, so swapped arguments would
    // still compile; keep to this order.
    WindowManagersViewSettingsConfigurator(std::string effectButtonSprite, ManagerOperation activateCallback, ManagerOperation hireCallback,
                                           ManagerOperation discardCallback, ManagerOperation sellCallback, SpriteGetter spriteGetter,
                                           InfoGetter infoGetter, EffectGetter effectGetter, TextGetter liftProductivityGetter,
                                           TextGetter tradeProductivityGetter, TextGetter minesProductivityGetter);

    // Cards for the managers in use. The result is not null even without a save record; it then
    // holds no cards.
    std::shared_ptr<ManagersWindowViewSettings> Configure(const GlobalData<LocationManagersData>* saveRecord) override;
    // Cards for the free managers of that type in the line's group. The result names `line` even
    // when no manager fits.
    std::shared_ptr<ManagersWindowViewSettings> Configure(const GlobalData<LocationManagersData>* saveRecord, ManagerType type, const LineKey& line) override;
    // Null for a null manager. Clears the record's animation flag, so call it only for a card that
    // will be shown.
    std::shared_ptr<ManagerViewSettings> Configure(const std::shared_ptr<ManagerData>& manager) override;

    EffectViewConfig ConfigureEffectView(const ManagerInfo& info) const;

private:
    // Null `managers`: no cards and no productivity texts.
    GroupManagersViewSettings ConfigureGroup(const std::vector<std::shared_ptr<ManagerData>>* managers);

    ManagerDescriptionLocalizer m_DescriptionLocalizer;
    std::string m_EffectButtonSprite;
    // The operations and look-ups may be left unset; each is tested before it is called.
    ManagerOperation m_ActivaCallback;
    ManagerOperation m_HireCallback;
    ManagerOperation m_DiscardCallback;
    ManagerOperation m_SellCallback;
    SpriteGetter m_SpriteGetter;
    InfoGetter m_InfoGetter;
    EffectGetter m_EffectGetter;
    // Asked again whenever a list of cards is built, even an empty one.
    TextGetter m_LiftProductivityGetter;
    TextGetter m_TradeProductivityGetter;
    TextGetter m_MinesProductivityGetter;
};
