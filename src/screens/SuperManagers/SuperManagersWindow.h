#pragma once
// The collection of super managers: one card per manager of the table, owned or still
// locked; a card opens its upgrade window. The rules button explains the feature.
#include <functional>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "screens/SuperManagers/SuperManagerCards.h"
#include "ui/Windows/Window.h"

class SuperManagersWindow final : public Window {
public:
    using CardTemplate = std::function<SuperManagerCardWithPieces*(engine::GameObject* parent)>;

    // ---- set in the scene ----
    engine::Ref<engine::GameObject> m_Parent;
    CardTemplate m_CardTemplate;
    ui::Vector2 m_CardStep{320, 390};
    int m_Columns = 3;
    engine::Ref<ui::Text> m_CountManager;
    engine::Ref<ui::Button> m_CloseButton, m_Info;

    // The cards, one per row of the table, in its order.
    void SetCards(const std::vector<SuperManagerCardSettings>& cards);
    const std::vector<engine::Ref<SuperManagerCardWithPieces>>& Cards() const { return m_Cards; }
    // Asked for the cards whenever the window shows.
    std::function<void()> m_Refresh;

protected:
    void AtInit() override;
    void AtShow() override;

private:
    std::vector<engine::Ref<SuperManagerCardWithPieces>> m_Cards;
};

HOLLIN_CLASS(SuperManagersWindow, .MonoController());
