/*
 * Turns super manager objects into the rows, and the whole window settings, that the managers
 * window shows. The window overload walks the list from the getters, filters it when a line is
 * given and passes what remains to the row overload, which also serves the look-up by record. A
 * row's hire, sell, activate and discard actions hold a weak reference to the record, so a later
 * tap works on its state at that moment and does nothing once it is gone. Where a getter is unset,
 * an empty value takes its place.
 */
#include "supermanagers/SuperManagerViewConfigurator.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "production/Locations.h"
#include "production/Managers/GroupManagersViewSettings.h"
#include "supermanagers/SuperManagerData.h"

SuperManagerViewConfigurator::SuperManagerViewConfigurator(std::string effectButtonSprite, Getters getters, Callbacks callbacks)
    : m_EffectButtonSprite(std::move(effectButtonSprite)), m_Getters(std::move(getters)), m_Callbacks(std::move(callbacks)) {}

// Without a line the list is unfiltered, so managers the player has not bought get a row too. With
// a line, a manager stays if it is bought and its config's group is the line's group.
std::shared_ptr<ManagersWindowViewSettings> SuperManagerViewConfigurator::Configure(const std::optional<LineKey>& lineKey) {
    const std::vector<ManagerPtr>* all = m_Getters.allManagers ? m_Getters.allManagers() : nullptr;
    // A missing list still yields a window object, just without rows, so this failure does not
    // reach the caller as a null pointer.
    if (!all) {
        engine::Debug::LogError("SuperManagerViewConfigurator >> couldn't get all managers");
        return std::make_shared<ManagersWindowViewSettings>(lineKey.value_or(LineKey()), GroupManagersViewSettings());
    }
    std::vector<std::shared_ptr<ManagerViewSettings>> rows;
    for (const ManagerPtr& manager : *all) {
        if (!manager) continue;
        if (lineKey) {
            const auto& data = manager->Data();
            // The one already on this line is the line's own banner, not a choice.
            if (data->IsUse() && data->Line() == *lineKey && data->GetLocationKey() == Locations::Current()) continue;
            if (manager->ManagerConfig().m_ProductionGroup != lineKey->group || !manager->IsBuy()) continue;
        }
        // A line id below 0 only asks which managers the group has: nobody sees the rows, so
        // no arrival animation is used up on them.
        if (auto row = Configure(manager, lineKey && lineKey->id >= 0)) rows.push_back(std::move(row));
    }
    auto text = [](const TextGetter& getter) { return getter ? getter() : std::string(); };
    GroupManagersViewSettings::ProductivityEntries productivity = {
        {ProductionGroup::Lift, text(m_Getters.liftProductivity)},
        {ProductionGroup::Trade, text(m_Getters.tradeProductivity)},
        {ProductionGroup::Mine, text(m_Getters.minesProductivity)},
    };
    return std::make_shared<ManagersWindowViewSettings>(lineKey.value_or(LineKey()), GroupManagersViewSettings(std::move(rows), std::move(productivity)));
}

std::shared_ptr<ManagerViewSettings> SuperManagerViewConfigurator::Configure(const IManagerData& managerData) {
    // The look-up goes by the record's line, not its id: the row shows whichever manager the
    // getter finds for that line.
    ManagerPtr manager = m_Getters.managerByLineKey ? m_Getters.managerByLineKey(managerData.Line()) : nullptr;
    if (!manager) {
        engine::Debug::LogError("SuperManagerViewConfigurator >> couldn't configure by superManager, because couldn't find SuperManager by this data");
        return nullptr;
    }
    return Configure(manager, true);
}

EffectViewConfig SuperManagerViewConfigurator::ConfigureEffectView(const ManagerPtr& superManager) const {
    if (!superManager) {
        engine::Debug::LogError("SuperManagerViewConfigurator.ConfigureEffectView >>> superManager == null");
        // The button sprite does not depend on the manager, so it is kept even when description
        // and icon are empty.
        return EffectViewConfig({}, {}, m_EffectButtonSprite);
    }
    const std::string description = m_Getters.activeBoostDescription ? m_Getters.activeBoostDescription(*superManager) : std::string();
    const std::string icon = m_Getters.effectIcon ? m_Getters.effectIcon(*superManager->Data()) : std::string();
    return EffectViewConfig(description, icon, m_EffectButtonSprite);
}

std::shared_ptr<ManagerViewSettings> SuperManagerViewConfigurator::Configure(const ManagerPtr& superManager, bool takesAnimation) {
    if (!superManager || !superManager->Data()) {
        engine::Debug::LogError("SuperManagerViewConfigurator >> couldn't configure by superManager, because couldn't find SuperManager by this data");
        return nullptr;
    }
    const std::shared_ptr<SuperManagerData>& data = superManager->Data();
    std::weak_ptr<SuperManagerData> weak = data;
    // The row itself, for the popup that asks before a manager leaves another line.
    auto row = std::make_shared<std::weak_ptr<ManagerViewSettings>>();
    // The closures below capture copies and never `this`, so a row keeps working after the
    // configurator is destroyed.
    const ManagerOperation hireOperation = m_Callbacks.hire;
    auto hire = [weak, row, hireOperation](const LineKey& line) {
        auto record = weak.lock();
        if (!record) return;
        // Locks the record again instead of holding on to `record`, because the popup may confirm
        // long after the tap.
        auto place = [weak, line, hireOperation] {
            if (auto placed = weak.lock())
                if (hireOperation) hireOperation(placed, line);
        };
        const bool elsewhere = record->IsUse() && !(record->Line() == line && record->GetLocationKey() == Locations::Current());
        auto shown = row->lock();
        if (elsewhere && shown && shown->AlreadyAssignedCallback()) {
            // Icon names count from 1: island value 0 gives "icon_soft_island1", and a value of 7
            // becomes 8 and is clamped to 6.
            const int island = static_cast<int>(Locations::Current().island) + 1;
            shown->AlreadyAssignedCallback()(*shown, place, "icon_soft_island" + std::to_string(std::clamp(island, 1, 6)));
            return;
        }
        place();
    };
    // The line is read at the tap, not when the row is built, so the operation follows a manager
    // that has moved since.
    auto onOwnLine = [weak](const ManagerOperation& operation) -> ManagerViewSettings::Action {
        return [weak, operation] {
            if (auto record = weak.lock())
                if (operation) operation(record, record->Line());
        };
    };
    // The popup is asked for when the player taps: the screens may set it after the row was built.
    auto alreadyAssigned = [popup = m_Getters.alreadyAssignedPopup](const ManagerViewSettings& settings, ManagerViewSettings::Action confirm, const std::string& icon) {
        // With no popup to ask the question, the move is confirmed straight away, so hiring still
        // works.
        if (auto show = popup ? popup() : nullptr) show(settings, std::move(confirm), icon);
        else if (confirm) confirm();
    };
    // Takes the record from its caller and goes straight to the operation, without the question
    // `hire` asks about leaving another line.
    auto hireTarget = [hireOperation](const std::shared_ptr<IManagerData>& record, const LineKey& line) {
        if (hireOperation) hireOperation(record, line);
    };
    // The timer view lives as long as the row does, on a record the row keeps alive.
    std::shared_ptr<IManagerTimer> timer(data, &data->GetManagerTimer());
    // Holds a value just for a location other than the current one; no location and the current
    // location both give nullopt.
    const std::optional<LocationKey> elsewhere =
        data->GetLocationKey() && !(*data->GetLocationKey() == Locations::Current()) ? data->GetLocationKey() : std::nullopt;
    // The arrival animation plays on the first row shown after a move only, or every refill
    // of the list would play it again.
    const bool animate = data->IsAnimationNeeded();
    // The flag has to be copied into `animate` before this reset, or this row would lose its
    // animation as well.
    if (takesAnimation) data->ResetAnimationNeeded();
    // `hire` had to be built before the row exists, so it shares a weak pointer that is filled in
    // right after this call. A strong pointer there would make the row own itself through its own
    // closure and never be freed.
    auto result = std::make_shared<ManagerViewSettings>(
        data->Rarity(), m_Getters.icon ? m_Getters.icon(*data) : std::string(), superManager->ManagerConfig().m_ManagerName, std::move(timer), data->Id(),
        data->Line().id, elsewhere, data->Line(), m_Getters.managerInfo ? m_Getters.managerInfo(*data) : ManagerInfo(), ::ManagerType::Super,
        ConfigureEffectView(superManager), hire, onOwnLine(m_Callbacks.sell), onOwnLine(m_Callbacks.activate), onOwnLine(m_Callbacks.discard), alreadyAssigned,
        m_Getters.buttonState ? m_Getters.buttonState(data->Id()) : std::nullopt, hireTarget, animate);
    *row = result;
    return result;
}
