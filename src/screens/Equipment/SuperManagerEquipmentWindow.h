#pragma once
// The equipment window: "Craft" (what can be made, at the lowest rarity), "Stock" (the items
// held, highest rarity first) and "Reagents" (what is held of each, beside the equipment
// offer's button while an offer is on sale). It remembers its tab; the gem counters and the
// tabs to the other super-manager windows stand above and below.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/Equipment/EquipmentItemCard.h"
#include "screens/Equipment/PanelReagents.h"
#include "screens/Views/ContinentCurrencyIndicator.h"
#include "ui/Windows/SelectWindowButtonPanel.h"
#include "ui/Windows/Window.h"

class EquipmentSuperManagersController;

class SuperManagerEquipmentWindow final : public Window {
public:
    struct TabButton {
        std::string m_IndexButton;
        engine::Ref<ui::Button> m_Button;
        engine::Ref<ui::Image> m_Image;
    };
    using CardTemplate = std::function<EquipmentItemCard*(engine::GameObject* parent)>;
    using ReagentTemplate = std::function<PanelReagents*(engine::GameObject* parent)>;
    static constexpr int m_CountReagentOneLine = 2;

    // ---- set in the scene ----
    std::vector<TabButton> m_MenuButtons;
    engine::Ref<engine::GameObject> m_Items, m_Reagents;
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<ui::Text> m_Empty;
    CardTemplate m_CardTemplate;
    ui::Vector2 m_CardStep{310, 440};
    int m_Columns = 3;
    std::string m_SelectedSprite = "equipment_tab_on", m_UnselectedSprite = "equipment_tab_off";
    engine::Ref<SelectWindowButtonPanel> m_SelectWindowButtonPanel;
    std::vector<engine::Ref<Prefabs::UI::Currency::ContinentCurrencyIndicator>> m_Indicators;
    // The reagents tab: its first line (the offer's button and the first reagents beside it)
    // and the lines below, the tiles laid out from the top of each.
    engine::Ref<engine::GameObject> m_FirstLine, m_FirstLineTiles, m_OtherLines;
    engine::Ref<ui::Button> m_OfferButton;
    ReagentTemplate m_ReagentTemplate;
    ui::Vector2 m_ReagentStep{220, 250};
    int m_ReagentColumns = 4;
    // How far the other lines move down while the first line shows.
    float m_FirstLineHeight = 270;

    void SetSetting(EquipmentSuperManagersController* controller);
    void OnClickButton(const std::string& name);
    void UpdateWindow() { OnClickButton(m_LastNameButton); }
    const std::string& LastNameButton() const { return m_LastNameButton; }
    // The cards in use, in the order shown.
    std::vector<EquipmentItemCard*> ShownCards() const;
    // The reagent tiles in use on the first line and on the others, in the order shown.
    std::vector<PanelReagents*> ShownReagents(bool firstLine) const;

protected:
    void AtInit() override;

private:
    // Binds the tabs once, whether the window system has initialised the window or not.
    void Prepare();
    void ShowCraft();
    void ShowStock();
    void ShowReagents();
    EquipmentItemCard* TakeCard();
    void ReturnAll();
    struct ReagentPool {
        std::vector<engine::Ref<PanelReagents>> m_Tiles;
        std::size_t m_InUse = 0;
    };
    PanelReagents* TakeReagent(ReagentPool& pool, engine::GameObject* parent, int columns);
    static void ReturnAll(ReagentPool& pool);
    // The action after this window has closed; none stays none.
    std::function<void()> Leaving(std::function<void()> action);

    EquipmentSuperManagersController* m_Controller = nullptr;
    std::string m_LastNameButton = "Craft";
    std::map<std::string, std::function<void()>> m_MapButtonAction;
    std::vector<engine::Ref<EquipmentItemCard>> m_Pool;
    std::size_t m_InUse = 0;
    ReagentPool m_FirstLinePool, m_OtherLinesPool;
    std::optional<float> m_OtherLinesTop;
    bool m_Prepared = false;
};

HOLLIN_CLASS(SuperManagerEquipmentWindow, .MonoController());
