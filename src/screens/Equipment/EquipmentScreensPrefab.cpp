#include "screens/Equipment/EquipmentScreensPrefab.h"

#include "core/TextLocalizer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Common/ScreenPalette.h"
#include "screens/Continents/SuperManagerShopPrefab.h"
#include "screens/Equipment/EquipmentSuperManagersView.h"
#include "screens/SuperManagers/SuperManagerScreensController.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/WindowSystemBuilder.h"

namespace {

using engine::GameObject;

const ui::Color kHeader{0.86f, 0.62f, 0.27f, 1};

ui::Text* GearLabel(const char* name, GameObject* parent, ui::Vector2 size, ui::Vector2 pos, float fontSize, const std::string& text = {},
                ui::Color color = ScreenPalette::kBrown) {
    auto* label = ScreenBuilder::Node(name, parent, size, pos)->AddComponent<ui::Text>();
    label->raycastTarget = false;
    label->fontSize = fontSize;
    label->alignment = ui::TextAlignment::Center;
    label->color = color;
    label->SetText(text);
    return label;
}

ui::Button* GearButton(const char* name, GameObject* parent, const char* sprite, ui::Vector2 size, ui::Vector2 pos, const std::string& key,
                       float fontSize = 32) {
    auto* image = ScreenBuilder::Decal(name, parent, sprite, size, pos);
    GearLabel("Text", image->GetGameObject(), {size.x - 16, size.y - 8}, {}, fontSize, TextLocalizer::Localize(key), {1, 1, 1, 1});
    return ScreenBuilder::ButtonOn(image);
}

template <typename T>
T* MakeGearWindow(GameObject* parent, const char* name, bool popup) {
    GameObject* root = WindowSystemBuilder::MakeFullScreen(name, parent);
    auto* group = root->AddComponent<ui::CanvasGroup>();
    auto* window = root->AddComponent<T>();
    auto* exec = root->AddComponent<ExecPopup>();
    exec->alpha_group = group;
    exec->m_OpenOverlay = popup;
    root->SetActive(false);
    return window;
}

GameObject* Dimmed(GameObject* root) {
    auto* back = ScreenBuilder::Decal("Back", root, "white", {0, 0}, {}, true);
    back->GetGameObject()->GetComponent<ui::RectTransform>()->SetAnchors({0, 0}, {1, 1});
    back->GetGameObject()->GetComponent<ui::RectTransform>()->SetSizeDelta({0, 0});
    back->color = {0, 0, 0, 0.55f};
    return back->GetGameObject();
}

GameObject* Header(GameObject* panel, float y, const std::string& key) {
    ScreenBuilder::Decal("Header", panel, "sm_banner", {700, 100}, {0, y})->color = kHeader;
    GearLabel("Title", panel, {640, 80}, {0, y + 2}, 46, TextLocalizer::Localize(key), {1, 1, 1, 1});
    return panel;
}

SuperManagerEquipmentWindow* BuildMainWindow(GameObject* parent) {
    auto* w = MakeGearWindow<SuperManagerEquipmentWindow>(parent, "SuperManagerEquipmentWindow", false);
    GameObject* p = ScreenBuilder::Decal("Panel", w->GetGameObject(), "sm_window_panel", {1000, 1600}, {0, -60}, true)->GetGameObject();
    Header(p, 720, "equipment/window_title");
    w->m_CloseButton = ScreenBuilder::ButtonOn(ScreenBuilder::Decal("CloseButton", p, "upgrade_close", {100, 100}, {440, 730}));
    w->m_Indicators = SuperManagerShopPrefab::BuildGemIndicators(p, {0, 630});
    w->m_SelectWindowButtonPanel = SuperManagerShopPrefab::BuildTabBar(p, {0, 540});
    const std::pair<const char*, const char*> tabs[] = {{"Craft", "equipment/tab_craft"}, {"Stock", "equipment/tab_stock"}, {"Reagents", "equipment/tab_reagents"}};
    float x = -310;
    for (const auto& [name, key] : tabs) {
        auto* image = ScreenBuilder::Decal(name, p, "equipment_tab_off", {290, 80}, {x, 445});
        GearLabel("Text", image->GetGameObject(), {270, 72}, {}, 34, TextLocalizer::Localize(key), {1, 1, 1, 1});
        w->m_MenuButtons.push_back({name, ScreenBuilder::ButtonOn(image), image});
        x += 310;
    }
    w->m_Items = ScreenBuilder::Node("Items", p, {960, 1100}, {0, 170});
    w->m_CardStep = {310, 440};
    w->m_CardTemplate = [](GameObject* items) { return EquipmentScreensPrefab::BuildItemCard(items); };
    w->m_Empty = GearLabel("Empty", p, {860, 120}, {0, 170}, 40);
    w->m_Empty->GetGameObject()->SetActive(false);
    GameObject* reagents = ScreenBuilder::Node("Reagents", p, {940, 1100}, {0, -150});
    w->m_Reagents = reagents;
    // The first line: the offer's button on the left, two reagents on the right.
    GameObject* first = ScreenBuilder::Node("FirstLine", reagents, {940, 250}, {0, 430});
    w->m_FirstLine = first;
    auto* offer = ScreenBuilder::Decal("OfferButton", first, "button_green", {420, 210}, {-230, 0});
    ScreenBuilder::Decal("Icon", offer->GetGameObject(), "equipment_offer_rare", {130, 130}, {-130, 0});
    GearLabel("Text", offer->GetGameObject(), {250, 170}, {60, 0}, 36, TextLocalizer::Localize("equipment/reagents_offer"), {1, 1, 1, 1});
    w->m_OfferButton = ScreenBuilder::ButtonOn(offer);
    w->m_FirstLineTiles = ScreenBuilder::Node("Tiles", first, {10, 10}, {110, 0});
    w->m_OtherLines = ScreenBuilder::Node("OtherLines", reagents, {10, 10}, {-330, 430});
    w->m_FirstLineHeight = 270;
    w->m_ReagentStep = {220, 250};
    w->m_ReagentColumns = 4;
    w->m_ReagentTemplate = [](GameObject* parent) { return EquipmentScreensPrefab::BuildReagentTile(parent); };
    reagents->SetActive(false);
    return w;
}

MakingEquipmentWindow* BuildMakingWindow(GameObject* parent) {
    auto* w = MakeGearWindow<MakingEquipmentWindow>(parent, "MakingEquipmentWindow", true);
    Dimmed(w->GetGameObject());
    GameObject* p = ScreenBuilder::Decal("Panel", w->GetGameObject(), "popup_plate", {860, 860}, {}, true)->GetGameObject();
    ScreenBuilder::Decal("Header", p, "sm_banner", {700, 100}, {0, 370})->color = kHeader;
    w->m_Title = GearLabel("Title", p, {640, 80}, {0, 372}, 44, {}, {1, 1, 1, 1});
    w->m_Background = ScreenBuilder::Decal("Background", p, "", {240, 240}, {0, 170});
    w->m_Icon = ScreenBuilder::Decal("Icon", w->m_Background->GetGameObject(), "", {180, 180});
    w->m_Description = GearLabel("Description", p, {760, 110}, {0, -20}, 34);
    w->m_Value = GearLabel("Value", p, {300, 70}, {0, -120}, 52, {}, {0.2f, 0.55f, 0.25f, 1});
    w->m_BaseValue = GearLabel("BaseValue", p, {200, 70}, {-150, -120}, 48);
    w->m_Arrow = ScreenBuilder::Decal("Arrow", p, "sm_arrow_level", {80, 60}, {0, -120})->GetGameObject();
    w->m_BonusValue = GearLabel("BonusValue", p, {200, 70}, {150, -120}, 52, {}, {0.2f, 0.55f, 0.25f, 1});
    w->m_OkButton = GearButton("OkButton", p, "button_green", {300, 110}, {170, -310}, "equipment/ok", 38);
    w->m_CancelButton = GearButton("CancelButton", p, "button_orange", {300, 110}, {-170, -310}, "equipment/cancel", 38);
    return w;
}

RemovingEquipmentWindow* BuildRemovingWindow(GameObject* parent) {
    auto* w = MakeGearWindow<RemovingEquipmentWindow>(parent, "RemovingEquipmentWindow", true);
    Dimmed(w->GetGameObject());
    GameObject* p = ScreenBuilder::Decal("Panel", w->GetGameObject(), "popup_plate", {860, 760}, {}, true)->GetGameObject();
    Header(p, 320, "equipment/dismantle_head");
    GearLabel("Description", p, {760, 90}, {0, 190}, 34, TextLocalizer::Localize("equipment/dismantle_body"));
    for (int i = 0; i < 4; ++i) {
        PanelReagents* panel = EquipmentScreensPrefab::BuildReagentTile(p);
        panel->GetGameObject()->GetComponent<ui::RectTransform>()->SetAnchoredPosition({-285 + 190.f * static_cast<float>(i), 10});
        w->m_Panels.emplace_back(panel);
    }
    w->m_Nothing = GearLabel("Nothing", p, {760, 80}, {0, 10}, 36, TextLocalizer::Localize("equipment/dismantle_nothing"));
    w->m_TakeButton = GearButton("TakeButton", p, "button_green", {320, 110}, {0, -270}, "equipment/dismantle_take", 38);
    w->m_CloseButton = ScreenBuilder::ButtonOn(ScreenBuilder::Decal("CloseButton", p, "upgrade_close", {90, 90}, {380, 330}));
    return w;
}

template <typename T>
T* BuildPicker(GameObject* parent, const char* name, const char* title, const char* nothing) {
    auto* w = MakeGearWindow<T>(parent, name, true);
    Dimmed(w->GetGameObject());
    GameObject* p = ScreenBuilder::Decal("Panel", w->GetGameObject(), "popup_plate", {860, 1240}, {}, true)->GetGameObject();
    Header(p, 560, title);
    w->m_CloseButton = ScreenBuilder::ButtonOn(ScreenBuilder::Decal("CloseButton", p, "upgrade_close", {90, 90}, {380, 570}));
    for (int i = 0; i < 7; ++i) {
        auto* back = ScreenBuilder::Decal("Row", p, "equipment_card", {780, 140}, {0, 420 - 155.f * static_cast<float>(i)});
        EquipmentPickerRow row;
        row.m_Root = back->GetGameObject();
        row.m_Button = ScreenBuilder::ButtonOn(back);
        row.m_Back = ScreenBuilder::Decal("Back", back->GetGameObject(), "equipment_back_mini_common", {120, 120}, {-310, 0});
        row.m_Icon = ScreenBuilder::Decal("Icon", row.m_Back->GetGameObject(), "", {96, 96});
        row.m_Name = GearLabel("Name", back->GetGameObject(), {520, 56}, {20, 24}, 36);
        row.m_Note = GearLabel("Note", back->GetGameObject(), {520, 44}, {20, -30}, 28, {}, {0.35f, 0.3f, 0.3f, 1});
        w->m_Rows.push_back(row);
    }
    w->m_Nothing = GearLabel("Nothing", p, {760, 120}, {0, 200}, 36, TextLocalizer::Localize(nothing));
    return w;
}

}  // namespace

PanelReagents* EquipmentScreensPrefab::BuildReagentTile(GameObject* parent) {
    GameObject* root = ScreenBuilder::Node("PanelReagents", parent, {170, 220}, {});
    auto* tile = root->AddComponent<PanelReagents>();
    tile->m_Background = ScreenBuilder::Decal("Background", root, "", {150, 150}, {0, 30});
    tile->m_Icon = ScreenBuilder::Decal("Icon", tile->m_Background->GetGameObject(), "", {100, 100});
    tile->m_BottomPlate = ScreenBuilder::Decal("BottomPlate", root, "white", {150, 56}, {0, -80});
    tile->m_Text = GearLabel("Count", tile->m_BottomPlate->GetGameObject(), {150, 56}, {}, 40, {}, {1, 1, 1, 1});
    return tile;
}

EquipmentItemCard* EquipmentScreensPrefab::BuildItemCard(GameObject* parent) {
    auto* back = ScreenBuilder::Decal("EquipmentItem", parent, "equipment_card", {290, 420}, {}, false);
    GameObject* c = back->GetGameObject();
    auto* card = c->AddComponent<EquipmentItemCard>();
    card->m_Background = ScreenBuilder::Decal("Background", c, "", {140, 140}, {0, 125});
    card->m_Icon = ScreenBuilder::Decal("Icon", card->m_Background->GetGameObject(), "", {108, 108});
    card->m_IconButton = ScreenBuilder::ButtonOn(card->m_Background.Get());
    card->m_Wearer = GearLabel("Wearer", c, {270, 28}, {0, 192}, 20);
    card->m_Name = GearLabel("Name", c, {270, 40}, {0, 34}, 28);
    card->m_Value = GearLabel("Value", c, {120, 36}, {-60, 0}, 30, {}, {0.2f, 0.55f, 0.25f, 1});
    card->m_UpgradeBonus = GearLabel("UpgradeBonus", c, {120, 36}, {60, 0}, 26, {}, {0.85f, 0.5f, 0.1f, 1});
    card->m_Description = GearLabel("Description", c, {276, 28}, {0, -32}, 19);
    for (int i = 0; i < 3; ++i) {
        GameObject* slot = ScreenBuilder::Node("Reagent", c, {84, 90}, {-90 + 90.f * static_cast<float>(i), -92});
        auto* mini = slot->AddComponent<ReagentsMiniPanel>();
        mini->m_Background = ScreenBuilder::Decal("Back", slot, "", {56, 56}, {0, 12});
        mini->m_Icon = ScreenBuilder::Decal("Icon", mini->m_Background->GetGameObject(), "", {42, 42});
        mini->m_Text = GearLabel("Count", slot, {90, 28}, {0, -30}, 22);
        // The developer's test buttons sit on the reagent's corners.
        mini->m_Minus = GearButton("Minus", slot, "button_orange", {34, 34}, {-30, 34}, "equipment/minus", 26);
        mini->m_Plus = GearButton("Plus", slot, "button_green", {34, 34}, {30, 34}, "equipment/plus", 26);
        mini->m_Minus->GetGameObject()->SetActive(false);
        mini->m_Plus->GetGameObject()->SetActive(false);
        card->m_Slots.emplace_back(mini);
    }
    card->m_MakeButton = GearButton("MakeButton", c, "button_green", {220, 56}, {0, -178}, "equipment/make", 28);
    card->m_UpgradeButton = GearButton("UpgradeButton", c, "button_blue", {190, 56}, {-35, -178}, "equipment/upgrade", 26);
    card->m_CrossButton = ScreenBuilder::ButtonOn(ScreenBuilder::Decal("CrossButton", c, "upgrade_close", {56, 56}, {105, -178}));
    return card;
}

EquipmentSuperManagersView* EquipmentScreensPrefab::Build(GameObject* windowsRoot, SuperManagerScreensController* superManagerScreens) {
    auto* view = GameObject::Create("EquipmentSuperManagersView")->AddComponent<EquipmentSuperManagersView>();
    view->m_MainWindow = BuildMainWindow(windowsRoot);
    view->m_ManagerPicker = BuildPicker<ListAllManagerAndUsedEquipmentWindow>(windowsRoot, "ListAllManagerAndUsedEquipmentWindow", "equipment/pick_manager",
                                                                             "equipment/no_managers");
    view->m_ItemPicker =
        BuildPicker<ListAllEquipmentAndUsedManagerWindow>(windowsRoot, "ListAllEquipmentAndUsedManagerWindow", "equipment/pick_item", "equipment/no_items");
    view->m_RemovingWindow = BuildRemovingWindow(windowsRoot);
    view->m_MakingWindow = BuildMakingWindow(windowsRoot);
    view->m_SuperManagerScreens = superManagerScreens;
    // The way in sits beside the collection window's count, above the cards, which fill the
    // panel down to its foot.
    if (superManagerScreens && superManagerScreens->m_SuperManagersWindow)
        if (GameObject* panel = superManagerScreens->m_SuperManagersWindow->GetGameObject()->Find("Panel"))
            view->m_OpenButton = GearButton("EquipmentButton", panel, "button_blue", {250, 76}, {325, 632}, "equipment/open", 30);
    return view;
}
