/*
 * Gathers manager records from the active location, either those in use or the free ones that fit
 * a line, and turns each into a card with texts, sprites, a timer and button callbacks. Both
 * gathering overloads go through ConfigureGroup, which builds the cards one by one with the
 * single-record Configure and adds the productivity texts. Displayed values are mostly taken when
 * the card is built, while the timer and the buttons go back to the shared record later. Building
 * a card also changes its record by clearing the animation flag.
 */
#include "production/Managers/WindowManagersViewSettingsConfigurator.h"

#include "platform/engine/Log.h"
#include "production/Managers/ManagerData.h"
#include "production/Managers/ManagerTimer.h"

namespace {

constexpr const char* kNoSaveRecord = "WindowManagersViewSettingsConfigurator >> GlobalData is null. At Configure(GlobalData, ManagerType)";

// The group's list of the active location's record, or null when the record (or, in a
// broken save, the group) is missing.
const std::vector<std::shared_ptr<ManagerData>>* ActiveGroup(const GlobalData<LocationManagersData>& saveRecord, ProductionGroup group) {
    const LocationManagersData* active = saveRecord.ActiveData();
    if (!active) return nullptr;
    // The result points into the save record itself, so it is good only while the record's groups
    // stay as they are.
    for (const auto& entry : active->Groups())
        if (entry.group == group) return &entry.managers;
    return nullptr;
}

}  // namespace

WindowManagersViewSettingsConfigurator::WindowManagersViewSettingsConfigurator(
    std::string effectButtonSprite, ManagerOperation activateCallback, ManagerOperation hireCallback, ManagerOperation discardCallback,
    ManagerOperation sellCallback, SpriteGetter spriteGetter, InfoGetter infoGetter, EffectGetter effectGetter,
    TextGetter liftProductivityGetter, TextGetter tradeProductivityGetter, TextGetter minesProductivityGetter)
    : m_EffectButtonSprite(std::move(effectButtonSprite)),
      m_ActivaCallback(std::move(activateCallback)),
      m_HireCallback(std::move(hireCallback)),
      m_DiscardCallback(std::move(discardCallback)),
      m_SellCallback(std::move(sellCallback)),
      m_SpriteGetter(std::move(spriteGetter)),
      m_InfoGetter(std::move(infoGetter)),
      m_EffectGetter(std::move(effectGetter)),
      m_LiftProductivityGetter(std::move(liftProductivityGetter)),
      m_TradeProductivityGetter(std::move(tradeProductivityGetter)),
      m_MinesProductivityGetter(std::move(minesProductivityGetter)) {}

// Lists the placed managers of all groups, in the order of the groups and then of their lists. No
// line was asked for, so the first shaft stands as the selected one.
std::shared_ptr<ManagersWindowViewSettings> WindowManagersViewSettingsConfigurator::Configure(const GlobalData<LocationManagersData>* saveRecord) {
    const LineKey firstShaft = LineKey::Mine(0);
    if (!saveRecord) {
        engine::Debug::LogError(kNoSaveRecord);
        return std::make_shared<ManagersWindowViewSettings>(firstShaft, GroupManagersViewSettings());
    }
    const LocationManagersData* active = saveRecord->ActiveData();
    // Null is not the same as an empty list here: it logs and leaves out the productivity texts,
    // while a location with no placed managers still gets them.
    if (!active) return std::make_shared<ManagersWindowViewSettings>(firstShaft, ConfigureGroup(nullptr));
    std::vector<std::shared_ptr<ManagerData>> placed;
    for (const auto& group : active->Groups())
        for (const auto& manager : group.managers)
            if (manager && manager->in_use) placed.push_back(manager);
    // A pointer to the local list is enough, since ConfigureGroup reads it only during the call
    // and the cards hold the records themselves.
    return std::make_shared<ManagersWindowViewSettings>(firstShaft, ConfigureGroup(&placed));
}

// Lists the candidates for one line. For a Mine line and MoveSpeed, a free MoveSpeed manager of
// the Mine group gets a card; one already in use, one of another type or one from the Lift group
// does not.
std::shared_ptr<ManagersWindowViewSettings> WindowManagersViewSettingsConfigurator::Configure(const GlobalData<LocationManagersData>* saveRecord, ManagerType type,
                                                                            const LineKey& line) {
    if (!saveRecord) {
        engine::Debug::LogError(kNoSaveRecord);
        return std::make_shared<ManagersWindowViewSettings>(line, GroupManagersViewSettings());
    }
    const auto* group = ActiveGroup(*saveRecord, line.group);
    if (!group) return std::make_shared<ManagersWindowViewSettings>(line, ConfigureGroup(nullptr));
    std::vector<std::shared_ptr<ManagerData>> free;
    for (const auto& manager : *group)
        if (manager && manager->manager_type == type && !manager->in_use) free.push_back(manager);
    return std::make_shared<ManagersWindowViewSettings>(line, ConfigureGroup(&free));
}

GroupManagersViewSettings WindowManagersViewSettingsConfigurator::ConfigureGroup(const std::vector<std::shared_ptr<ManagerData>>* managers) {
    if (!managers) {
        engine::Debug::LogError("WindowManagersViewSettingsConfigurator >> List is null");
        return GroupManagersViewSettings();
    }
    std::vector<std::shared_ptr<ManagerViewSettings>> views;
    // Null entries give no card, so the cards can be fewer than the records.
    for (const auto& manager : *managers)
        if (auto card = Configure(manager)) views.push_back(std::move(card));
    // An unset getter gives an empty text, so the three groups have their entries either way.
    auto text = [](const TextGetter& getter) { return getter ? getter() : std::string(); };
    GroupManagersViewSettings::ProductivityEntries productivity = {
        {ProductionGroup::Lift, text(m_LiftProductivityGetter)},
        {ProductionGroup::Trade, text(m_TradeProductivityGetter)},
        {ProductionGroup::Mine, text(m_MinesProductivityGetter)},
    };
    return GroupManagersViewSettings(std::move(views), std::move(productivity));
}

std::shared_ptr<ManagerViewSettings> WindowManagersViewSettingsConfigurator::Configure(const std::shared_ptr<ManagerData>& manager) {
    if (!manager) {
        engine::Debug::LogError("WindowManagersViewSettingsConfigurator >> ManagerData is null");
        return nullptr;
    }
    // The card's timer reads the record, so it keeps the record alive with it.
    std::shared_ptr<IManagerTimer> timer(new ManagerTimer(*manager), [keep = manager](ManagerTimer* view) { delete view; });
    // The card keeps this copy, so later changes to the kind's values do not reach it. Without a
    // getter the defaults apply, and the effect sprite is then looked up for MoveSpeed whatever
    // the record's own type.
    const ManagerInfo info = m_InfoGetter ? m_InfoGetter(*manager) : ManagerInfo();
    // The operations name the line the manager stands on when the button is pressed.
    auto withOwnLine = [manager](const ManagerOperation& operation) -> ManagerViewSettings::Action {
        // Holds its own copies of the operation and of the record's shared pointer, so a button
        // needs nothing from the configurator after the card is built. With an unset operation the
        // press does nothing.
        return [manager, operation] {
            if (operation) operation(manager, LineKey(manager->group, manager->line_id));
        };
    };
    // Unlike the other buttons, hiring takes its line from the caller, because the manager is
    // about to move there.
    ManagerViewSettings::HireAction hire = [manager, operation = m_HireCallback](const LineKey& line) {
        if (operation) operation(manager, line);
    };
    // Bound to no manager: the caller names both the record and the line.
    ManagerViewSettings::HireTargetAction hireTarget = [operation = m_HireCallback](const std::shared_ptr<IManagerData>& data, const LineKey& line) {
        if (operation) operation(data, line);
    };
    // Has to be read before the reset below, or the card would get the cleared flag.
    const bool animationNeeded = manager->IsAnimationNeeded();
    // The arrival animation plays on the first card built for the manager only.
    manager->SetIsAnimationNeeded(false);
    return std::make_shared<ManagerViewSettings>(
        manager->rarity, m_SpriteGetter ? m_SpriteGetter(*manager) : std::string(), manager->Name(), std::move(timer), manager->name_id,
        manager->line_id, std::nullopt, manager->Line(), info, manager->manager_type, ConfigureEffectView(info), std::move(hire),
        withOwnLine(m_SellCallback), withOwnLine(m_ActivaCallback), withOwnLine(m_DiscardCallback), ManagerViewSettings::AlreadyAssignedAction(),
        std::nullopt, std::move(hireTarget), animationNeeded);
}

// A kind without a description gets an empty text instead of failing the card.
EffectViewConfig WindowManagersViewSettingsConfigurator::ConfigureEffectView(const ManagerInfo& info) const {
    return EffectViewConfig(m_DescriptionLocalizer.LocalizeByDataInfo(info).value_or(std::string()), m_EffectGetter ? m_EffectGetter(info.Type) : std::string(),
                            m_EffectButtonSprite);
}
