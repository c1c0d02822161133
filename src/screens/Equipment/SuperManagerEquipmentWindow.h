#pragma once
// The equipment window: "Craft" (what can be made, at the lowest rarity), "Stock" (the items
// held, highest rarity first) and "Reagents" (what is held of each). It remembers its tab.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/Equipment/EquipmentItemCard.h"
#include "ui/Windows/Window.h"

class EquipmentSuperManagersController;

class SuperManagerEquipmentWindow final : public Window {
public:
    struct TabButton {
        std::string m_IndexButton;
        engine::Ref<ui::Button> m_Button;
        engine::Ref<ui::Image> m_Image;
    };
    struct ReagentLine {
        engine::Ref<engine::GameObject> m_Root;
        engine::Ref<ui::Image> m_Back, m_Icon;
        engine::Ref<ui::Text> m_Name, m_Count;
        engine::Ref<ui::Button> m_Plus, m_Minus;
    };
    using CardTemplate = std::function<EquipmentItemCard*(engine::GameObject* parent)>;

    // ---- set in the scene ----
    std::vector<TabButton> m_MenuButtons;
    engine::Ref<engine::GameObject> m_Items, m_Reagents;
    engine::Ref<ui::Button> m_CloseButton;
    engine::Ref<ui::Text> m_Empty;
    CardTemplate m_CardTemplate;
    ui::Vector2 m_CardStep{310, 440};
    int m_Columns = 3;
    std::vector<ReagentLine> m_ReagentLines;
    std::string m_SelectedSprite = "equipment_tab_on", m_UnselectedSprite = "equipment_tab_off";
    // The developer's plus and minus on every reagent.
    bool m_TestMode = false;

    void SetSetting(EquipmentSuperManagersController* controller);
    void OnClickButton(const std::string& name);
    void UpdateWindow() { OnClickButton(m_LastNameButton); }
    const std::string& LastNameButton() const { return m_LastNameButton; }
    // The cards in use, in the order shown.
    std::vector<EquipmentItemCard*> ShownCards() const;

protected:
    void AtInit() override;
    void AtShow() override { GetGameObject()->SetActive(true); }
    void AtClose() override { GetGameObject()->SetActive(false); }

private:
    // Binds the tabs once, whether the window system has initialised the window or not.
    void Prepare();
    void ShowCraft();
    void ShowStock();
    void ShowReagents();
    EquipmentItemCard* TakeCard();
    void ReturnAll();

    EquipmentSuperManagersController* m_Controller = nullptr;
    std::string m_LastNameButton = "Craft";
    std::map<std::string, std::function<void()>> m_MapButtonAction;
    std::vector<engine::Ref<EquipmentItemCard>> m_Pool;
    std::size_t m_InUse = 0;
    bool m_Prepared = false;
};

HOLLIN_CLASS(SuperManagerEquipmentWindow, .MonoController());
