#pragma once
// The scrolling list of the cards of one category, highest rarity first. Cards are kept and
// reused from one filling to the next; a manager that just arrived is scrolled into view.
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "production/Managers/ManagersWindowViewSettings.h"
#include "screens/Managers/ManagerLine.h"

namespace Windows::Managers {

class ManagerLinesBlock final : public engine::Component {
public:
    using LineTemplate = std::function<ManagerLine*(engine::GameObject* parent)>;

    static constexpr const char* m_AssignManagersKey = "ManagerPopup_Hint_AssignManagers";

    // ---- set in the template ----
    LineTemplate m_Prefab;
    // Holds the cards; the scroll view moves it.
    engine::Ref<engine::GameObject> m_Content;
    engine::Ref<ui::Image> m_Background;
    engine::Ref<ui::Text> m_EmptyLineText;
    engine::Ref<ui::ScrollRect> m_ScrollRect;
    // Where a card that just arrived lands, from the top of the list.
    ui::Vector2 m_Offset{0, -250};
    // From one card's top to the next.
    float m_LineStep = 250;

    // Null settings are refused (logged) and change nothing.
    void SetViewSettings(const ManagersWindowViewSettings* settings);
    ManagerLine* GetManagerLine(ManagerType type, int index) const;
    void ContentMoveToManager(ManagerType type, int index);
    const std::vector<engine::Ref<ManagerLine>>& Lines() const { return m_Lines; }

private:
    ManagerLine* PopLine();
    void ReturnAllLines();
    void ScrollTo(const ManagerLine& line, float offset);

    std::vector<engine::Ref<ManagerLine>> m_Lines;
    std::vector<engine::Ref<ManagerLine>> m_Pool;
    engine::Ref<ManagerLine> m_LastAddedManagerView;
};

}  // namespace Windows::Managers
