/*
 * Builds the equipment windows as object trees and stores the parts of each in the fields of its
 * window component. Build is the way in: it makes the windows under one root, hands them to a new
 * view and adds the button that opens them. BuildItemCard and BuildReagentTile also go to the main
 * window as templates. Fixed captions are localized here, at build time; labels made with an empty
 * text are filled later through the field that holds them. Where a part is placed, its size comes
 * before its position, and the position is measured from the parent's centre.
 */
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
const ui::Color kDim{0, 0, 0, 0.55f};

// Draws the tinted banner with a fixed caption, localized from key. The caption sits 2 units above
// the banner's centre, so y moves both together. The making window draws its own banner, as its
// title changes with the item and has to stay within reach through m_Title.
GameObject* Header(GameObject* panel, float y, const std::string& key) {
    ScreenBuilder::Decal("Header", panel, "sm_banner", {700, 100}, {0, y})->color = kHeader;
    ScreenBuilder::Label("Title", panel, {640, 80}, {0, y + 2}, 46, TextLocalizer::Localize(key));
    return panel;
}

// The cards' node and the reagents' node overlap on the panel. The reagents and the empty text
// start hidden, so whatever needs them has to switch them on.
SuperManagerEquipmentWindow* BuildMainWindow(GameObject* parent) {
    auto* w = ScreenBuilder::WindowFrame<SuperManagerEquipmentWindow>(parent, "SuperManagerEquipmentWindow", false);
    GameObject* p = ScreenBuilder::Decal("Panel", w->GetGameObject(), "sm_window_panel", {1000, 1600}, {0, -60}, true)->GetGameObject();
    Header(p, 720, "equipment/window_title");
    w->m_CloseButton = ScreenBuilder::CloseButton(p, {440, 730}, 100, "upgrade_close");
    w->m_Indicators = SuperManagerShopPrefab::BuildGemIndicators(p, {0, 630});
    w->m_SelectWindowButtonPanel = SuperManagerShopPrefab::BuildTabBar(p, {0, 540});
    const std::pair<const char*, const char*> tabs[] = {{"Craft", "equipment/tab_craft"}, {"Stock", "equipment/tab_stock"}, {"Reagents", "equipment/tab_reagents"}};
    // Tab centres run -310, 0, 310. At 290 wide that leaves gaps of 20 and fills -455 to 455 of a
    // panel that ends at 500, so a fourth tab would need narrower ones.
    float x = -310;
    for (const auto& [name, key] : tabs) {
        auto* image = ScreenBuilder::Decal(name, p, "equipment_tab_off", {290, 80}, {x, 445});
        ScreenBuilder::Label("Text", image->GetGameObject(), {270, 72}, {}, 34, TextLocalizer::Localize(key));
        w->m_MenuButtons.push_back({name, ScreenBuilder::ButtonOn(image), image});
        x += 310;
    }
    w->m_Items = ScreenBuilder::Node("Items", p, {960, 1100}, {0, 170});
    // A card is 290 by 420, so this step leaves 20 between neighbours both ways. Change it
    // together with the size in BuildItemCard.
    w->m_CardStep = {310, 440};
    // Captures nothing, so it can be called long after this function has returned.
    w->m_CardTemplate = [](GameObject* items) { return EquipmentScreensPrefab::BuildItemCard(items); };
    w->m_Empty = ScreenBuilder::Label("Empty", p, {860, 120}, {0, 170}, 40, {}, ScreenBuilder::Ink(ScreenPalette::kBrown));
    w->m_Empty->GetGameObject()->SetActive(false);
    GameObject* reagents = ScreenBuilder::Node("Reagents", p, {940, 1100}, {0, -150});
    w->m_Reagents = reagents;
    // The first line: the offer's button on the left, two reagents on the right.
    GameObject* first = ScreenBuilder::Node("FirstLine", reagents, {940, 250}, {0, 430});
    w->m_FirstLine = first;
    auto* offer = ScreenBuilder::Decal("OfferButton", first, "button_green", {420, 210}, {-230, 0});
    ScreenBuilder::Decal("Icon", offer->GetGameObject(), "equipment_offer_rare", {130, 130}, {-130, 0});
    ScreenBuilder::Label("Text", offer->GetGameObject(), {250, 170}, {60, 0}, 36, TextLocalizer::Localize("equipment/reagents_offer"));
    w->m_OfferButton = ScreenBuilder::ButtonOn(offer);
    // With tiles 170 wide and a step of 220, the two tiles beside the offer centre on 110 and 330.
    // The offer's button ends at -230 + 210 = -20 and the first tile starts at 110 - 85 = 25,
    // clear of it.
    w->m_FirstLineTiles = ScreenBuilder::Node("Tiles", first, {10, 10}, {110, 0});
    // Starting at -330, four columns 220 apart land on -330, -110, 110 and 330, so the last two
    // line up with the first line's tiles. If one of these numbers moves, the others must follow.
    w->m_OtherLines = ScreenBuilder::Node("OtherLines", reagents, {10, 10}, {-330, 430});
    w->m_FirstLineHeight = 270;
    w->m_ReagentStep = {220, 250};
    w->m_ReagentColumns = 4;
    w->m_ReagentTemplate = [](GameObject* parent) { return EquipmentScreensPrefab::BuildReagentTile(parent); };
    reagents->SetActive(false);
    return w;
}

// Builds the confirmation with its title, pictures and figures empty;
// MakingEquipmentWindow::SetSetting fills them for each item.
MakingEquipmentWindow* BuildMakingWindow(GameObject* parent) {
    auto* w = ScreenBuilder::WindowFrame<MakingEquipmentWindow>(parent, "MakingEquipmentWindow", true);
    ScreenBuilder::Shade("Back", w->GetGameObject(), kDim);
    GameObject* p = ScreenBuilder::Decal("Panel", w->GetGameObject(), "popup_plate", {860, 860}, {}, true)->GetGameObject();
    ScreenBuilder::Decal("Header", p, "sm_banner", {700, 100}, {0, 370})->color = kHeader;
    w->m_Title = ScreenBuilder::Label("Title", p, {640, 80}, {0, 372}, 44, {});
    w->m_Background = ScreenBuilder::Decal("Background", p, "", {240, 240}, {0, 170});
    w->m_Icon = ScreenBuilder::Decal("Icon", w->m_Background->GetGameObject(), "", {180, 180});
    w->m_Description = ScreenBuilder::Label("Description", p, {760, 110}, {0, -20}, 34, {}, ScreenBuilder::Ink(ScreenPalette::kBrown));
    // Craft and upgrade share this strip: Value lies at x 0, where the arrow also stands between
    // BaseValue at -150 and BonusValue at 150. SetSetting has to show either the single figure or
    // the other three.
    w->m_Value = ScreenBuilder::Label("Value", p, {300, 70}, {0, -120}, 52, {}, ScreenBuilder::Ink({0.2f, 0.55f, 0.25f, 1}));
    w->m_BaseValue = ScreenBuilder::Label("BaseValue", p, {200, 70}, {-150, -120}, 48, {}, ScreenBuilder::Ink(ScreenPalette::kBrown));
    w->m_Arrow = ScreenBuilder::Decal("Arrow", p, "sm_arrow_level", {80, 60}, {0, -120})->GetGameObject();
    w->m_BonusValue = ScreenBuilder::Label("BonusValue", p, {200, 70}, {150, -120}, 52, {}, ScreenBuilder::Ink({0.2f, 0.55f, 0.25f, 1}));
    w->m_OkButton = ScreenBuilder::TextButton("OkButton", p, "button_green", {300, 110}, {170, -310}, TextLocalizer::Localize("equipment/ok"), 38, ScreenPalette::kSlimCaption);
    w->m_CancelButton = ScreenBuilder::TextButton("CancelButton", p, "button_orange", {300, 110}, {-170, -310}, TextLocalizer::Localize("equipment/cancel"), 38, ScreenPalette::kSlimCaption);
    return w;
}

RemovingEquipmentWindow* BuildRemovingWindow(GameObject* parent) {
    auto* w = ScreenBuilder::WindowFrame<RemovingEquipmentWindow>(parent, "RemovingEquipmentWindow", true);
    ScreenBuilder::Shade("Back", w->GetGameObject(), kDim);
    GameObject* p = ScreenBuilder::Decal("Panel", w->GetGameObject(), "popup_plate", {860, 760}, {}, true)->GetGameObject();
    Header(p, 320, "equipment/dismantle_head");
    ScreenBuilder::Label("Description", p, {760, 90}, {0, 190}, 34, TextLocalizer::Localize("equipment/dismantle_body"), ScreenBuilder::Ink(ScreenPalette::kBrown));
    for (int i = 0; i < 4; ++i) {
        PanelReagents* panel = EquipmentScreensPrefab::BuildReagentTile(p);
        // BuildReagentTile leaves a tile at its parent's centre, so each is moved here to -285,
        // -95, 95 or 285. At 170 wide that leaves gaps of 20, with the row centred on the panel.
        panel->GetGameObject()->GetComponent<ui::RectTransform>()->SetAnchoredPosition({-285 + 190.f * static_cast<float>(i), 10});
        w->m_Panels.emplace_back(panel);
    }
    // Has the same height as the tiles' row, y 10, so text and tiles would cover each other if
    // both were left active.
    w->m_Nothing = ScreenBuilder::Label("Nothing", p, {760, 80}, {0, 10}, 36, TextLocalizer::Localize("equipment/dismantle_nothing"), ScreenBuilder::Ink(ScreenPalette::kBrown));
    w->m_TakeButton = ScreenBuilder::TextButton("TakeButton", p, "button_green", {320, 110}, {0, -270}, TextLocalizer::Localize("equipment/dismantle_take"), 38, ScreenPalette::kSlimCaption);
    w->m_CloseButton = ScreenBuilder::CloseButton(p, {380, 330}, 90, "upgrade_close");
    return w;
}

// T has to offer m_CloseButton, m_Rows and m_Nothing, as EquipmentPickerWindow does. The name is
// used as it is for the window's object, while title and nothing are text keys that are localized
// here.
template <typename T>
T* BuildPicker(GameObject* parent, const char* name, const char* title, const char* nothing) {
    auto* w = ScreenBuilder::WindowFrame<T>(parent, name, true);
    ScreenBuilder::Shade("Back", w->GetGameObject(), kDim);
    GameObject* p = ScreenBuilder::Decal("Panel", w->GetGameObject(), "popup_plate", {860, 1240}, {}, true)->GetGameObject();
    Header(p, 560, title);
    w->m_CloseButton = ScreenBuilder::CloseButton(p, {380, 570}, 90, "upgrade_close");
    // Seven rows is the most a picker shows, as the windows stop filling at the end of m_Rows.
    // Centres go down by 155 from 420 to 420 - 6 * 155 = -510; a row is 140 high, so the last ends
    // at -580, inside the panel's foot at -620.
    for (int i = 0; i < 7; ++i) {
        auto* back = ScreenBuilder::Decal("Row", p, "equipment_card", {780, 140}, {0, 420 - 155.f * static_cast<float>(i)});
        EquipmentPickerRow row;
        row.m_Root = back->GetGameObject();
        row.m_Button = ScreenBuilder::ButtonOn(back);
        // Starts as the common plate. The item picker swaps it for the plate of the item's rarity;
        // the manager picker does not touch it, so its rows keep this one.
        row.m_Back = ScreenBuilder::Decal("Back", back->GetGameObject(), "equipment_back_mini_common", {120, 120}, {-310, 0});
        row.m_Icon = ScreenBuilder::Decal("Icon", row.m_Back->GetGameObject(), "", {96, 96});
        row.m_Name = ScreenBuilder::Label("Name", back->GetGameObject(), {520, 56}, {20, 24}, 36, {}, ScreenBuilder::Ink(ScreenPalette::kBrown));
        row.m_Note = ScreenBuilder::Label("Note", back->GetGameObject(), {520, 44}, {20, -30}, 28, {}, ScreenBuilder::Ink({0.35f, 0.3f, 0.3f, 1}));
        w->m_Rows.push_back(row);
    }
    w->m_Nothing = ScreenBuilder::Label("Nothing", p, {760, 120}, {0, 200}, 36, TextLocalizer::Localize(nothing), ScreenBuilder::Ink(ScreenPalette::kBrown));
    return w;
}

}  // namespace

// The pictures and the count stay empty until PanelReagents::SetSetting. A caller that lays out
// several tiles moves the returned root itself, as BuildRemovingWindow does.
PanelReagents* EquipmentScreensPrefab::BuildReagentTile(GameObject* parent) {
    GameObject* root = ScreenBuilder::Node("PanelReagents", parent, {170, 220}, {});
    auto* tile = root->AddComponent<PanelReagents>();
    tile->m_Background = ScreenBuilder::Decal("Background", root, "", {150, 150}, {0, 30});
    tile->m_Icon = ScreenBuilder::Decal("Icon", tile->m_Background->GetGameObject(), "", {100, 100});
    // White, as SetSetting colours the plate by the reagent's rarity. The count is its child and
    // so stays on it wherever it is moved.
    tile->m_BottomPlate = ScreenBuilder::Decal("BottomPlate", root, "white", {150, 56}, {0, -80});
    tile->m_Text = ScreenBuilder::Label("Count", tile->m_BottomPlate->GetGameObject(), {150, 56}, {}, 40, {});
    return tile;
}

EquipmentItemCard* EquipmentScreensPrefab::BuildItemCard(GameObject* parent) {
    auto* back = ScreenBuilder::Decal("EquipmentItem", parent, "equipment_card", {290, 420}, {}, false);
    GameObject* c = back->GetGameObject();
    auto* card = c->AddComponent<EquipmentItemCard>();
    card->m_Background = ScreenBuilder::Decal("Background", c, "", {140, 140}, {0, 125});
    card->m_Icon = ScreenBuilder::Decal("Icon", card->m_Background->GetGameObject(), "", {108, 108});
    // The picture is itself the button, so the area to tap is the 140 by 140 background with the
    // icon on it.
    card->m_IconButton = ScreenBuilder::ButtonOn(card->m_Background.Get());
    card->m_Wearer = ScreenBuilder::Label("Wearer", c, {270, 28}, {0, 192}, 20, {}, ScreenBuilder::Ink(ScreenPalette::kBrown));
    card->m_Name = ScreenBuilder::Label("Name", c, {270, 40}, {0, 34}, 28, {}, ScreenBuilder::Ink(ScreenPalette::kBrown));
    card->m_Value = ScreenBuilder::Label("Value", c, {120, 36}, {-60, 0}, 30, {}, ScreenBuilder::Ink({0.2f, 0.55f, 0.25f, 1}));
    card->m_UpgradeBonus = ScreenBuilder::Label("UpgradeBonus", c, {120, 36}, {60, 0}, 26, {}, ScreenBuilder::Ink({0.85f, 0.5f, 0.1f, 1}));
    card->m_Description = ScreenBuilder::Label("Description", c, {276, 28}, {0, -32}, 19, {}, ScreenBuilder::Ink(ScreenPalette::kBrown));
    // Slots centre on -90, 0 and 90. Each is 84 wide, so 6 is left between them and the row fills
    // -132 to 132 of a card that ends at 145.
    for (int i = 0; i < 3; ++i) {
        GameObject* slot = ScreenBuilder::Node("Reagent", c, {84, 90}, {-90 + 90.f * static_cast<float>(i), -92});
        auto* mini = slot->AddComponent<ReagentsMiniPanel>();
        mini->m_Background = ScreenBuilder::Decal("Back", slot, "", {56, 56}, {0, 12});
        mini->m_Icon = ScreenBuilder::Decal("Icon", mini->m_Background->GetGameObject(), "", {42, 42});
        mini->m_Text = ScreenBuilder::Label("Count", slot, {90, 28}, {0, -30}, 22, {}, ScreenBuilder::Ink(ScreenPalette::kBrown));
        // The developer's test buttons sit on the reagent's corners.
        mini->m_Minus = ScreenBuilder::TextButton("Minus", slot, "button_orange", {34, 34}, {-30, 34}, TextLocalizer::Localize("equipment/minus"), 26, ScreenPalette::kSlimCaption);
        mini->m_Plus = ScreenBuilder::TextButton("Plus", slot, "button_green", {34, 34}, {30, 34}, TextLocalizer::Localize("equipment/plus"), 26, ScreenPalette::kSlimCaption);
        // Both start hidden, so a card shows no test buttons unless something switches them on.
        mini->m_Minus->GetGameObject()->SetActive(false);
        mini->m_Plus->GetGameObject()->SetActive(false);
        card->m_Slots.emplace_back(mini);
    }
    // Make covers -110 to 110, the strip that Upgrade (-130 to 60) and the cross (77 to 133)
    // share, so there is room for Make alone or for the other two together.
    card->m_MakeButton = ScreenBuilder::TextButton("MakeButton", c, "button_green", {220, 56}, {0, -178}, TextLocalizer::Localize("equipment/make"), 28, ScreenPalette::kSlimCaption);
    card->m_UpgradeButton = ScreenBuilder::TextButton("UpgradeButton", c, "button_blue", {190, 56}, {-35, -178}, TextLocalizer::Localize("equipment/upgrade"), 26, ScreenPalette::kSlimCaption);
    card->m_CrossButton = ScreenBuilder::ButtonOn(ScreenBuilder::Decal("CrossButton", c, "upgrade_close", {56, 56}, {105, -178}));
    return card;
}

// superManagerScreens may be null: the windows are still built, but m_OpenButton stays empty, as
// it does when the collection window or its "Panel" is not found. The view therefore checks the
// button before using it.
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
            view->m_OpenButton = ScreenBuilder::TextButton("EquipmentButton", panel, "button_blue", {250, 76}, {325, 632}, TextLocalizer::Localize("equipment/open"), 30, ScreenPalette::kSlimCaption);
    return view;
}
