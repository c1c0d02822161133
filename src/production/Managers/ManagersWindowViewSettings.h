#pragma once
// What the managers window or the mine review shows: the line it is about and the cards.
#include <utility>

#include "production/LocationKeys.h"
#include "production/Managers/GroupManagersViewSettings.h"

class ManagersWindowViewSettings {
public:
    ManagersWindowViewSettings() = default;
    ManagersWindowViewSettings(LineKey selectedLine, GroupManagersViewSettings groupViewManagersSettings)
        : m_SelectedLine(selectedLine), m_GroupViewManagersSettings(std::move(groupViewManagersSettings)) {}

    const LineKey& SelectedLine() const { return m_SelectedLine; }
    const GroupManagersViewSettings& GroupViewManagersSettings() const { return m_GroupViewManagersSettings; }

private:
    LineKey m_SelectedLine = LineKey::Mine(0);
    GroupManagersViewSettings m_GroupViewManagersSettings;
};
