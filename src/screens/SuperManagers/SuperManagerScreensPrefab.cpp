/*
 * Builds the super managers' windows in code instead of loading them: each window builder makes a
 * tree of pictures, labels and buttons under its parent, attaches the window's component and
 * stores the parts the component will drive in its public fields. Names, prices and portraits are
 * mostly left blank here, to be filled by the components. Four-entry colour tables, indexed by
 * rarity, let one tint sprite serve all rarities. Creation order matters throughout, because a
 * later sibling draws over an earlier one. Build runs the window builders and returns the
 * controller that opens the windows; BuildHudButton runs after it, since it needs that controller.
 */
#include "screens/SuperManagers/SuperManagerScreensPrefab.h"

#include "screens/Common/ScreenBuilder.h"
#include "screens/Common/ScreenPalette.h"

#include "core/TextLocalizer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "screens/SuperManagers/SuperManagerPopups.h"
#include "screens/SuperManagers/SuperManagerReveals.h"
#include "screens/SuperManagers/SuperManagerScreensController.h"
#include "screens/SuperManagers/SuperManagersWindow.h"
#include "screens/SuperManagers/UpGradeManagerWindow.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/WindowSystemBuilder.h"

namespace {

using engine::GameObject;
using engine::Ref;

// ---- the small builders every screen of this file uses ----

ui::Slider* ManagerBar(GameObject* parent, ui::Vector2 size, ui::Vector2 pos, ui::Image** fill) {
    // The bar only displays progress, so it takes no input. The caller receives the fill picture
    // through `fill`, which is written without a check and must not be null.
    auto* back = ScreenBuilder::Decal("Slider", parent, "sm_slider_back", size, pos);
    auto* slider = back->GetGameObject()->AddComponent<ui::Slider>();
    slider->interactable = false;
    // The area is 8 units smaller than the bar both ways, leaving a rim of 4 on each side: a 170
    // by 38 bar gets a 162 by 30 area.
    GameObject* area = ScreenBuilder::Node("FillArea", back->GetGameObject(), {size.x - 8, size.y - 8});
    *fill = ScreenBuilder::Decal("Fill", area, "sm_slider_fill", {0, 0});
    auto* rect = (*fill)->GetGameObject()->GetComponent<ui::RectTransform>();
    // Anchors on the area's opposite corners with no extra size make the fill span its parent,
    // which is why it could be created with size 0.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    slider->fillRect = Ref<ui::RectTransform>(rect);
    return slider;
}

// Texts on a light plate read dark; those on buttons keep their white.
void DarkTexts(GameObject* object) {
    // Returning here skips the whole subtree, so a label at any depth under a button keeps its
    // colour.
    if (object->GetComponent<ui::Button>()) return;
    // This overwrites a colour set earlier and reaches only children that already exist. Call it
    // once the panel is complete, and set a special text colour after it.
    if (auto* text = object->GetComponent<ui::Text>()) text->color = {0.25f, 0.19f, 0.17f, 1};
    for (std::size_t i = 0; i < object->GetChildCount(); ++i) DarkTexts(object->GetChild(i));
}

// Main tint of each rarity, indexed 0 to 3 by the numeric value of ManagerRarity. Keep the three
// tables in that order, since the loops below cast the index straight to the enum.
const RarityColors kRarity{ui::Color{0.45f, 0.5f, 0.56f, 1}, ui::Color{0.3f, 0.56f, 0.88f, 1}, ui::Color{0.68f, 0.38f, 0.88f, 1},
                           ui::Color{0.98f, 0.7f, 0.18f, 1}};
// Darker shades of the same four hues, for panels, lines and the lower end of gradients, where
// light text has to stay readable.
const RarityColors kRarityDark{ui::Color{0.32f, 0.35f, 0.4f, 1}, ui::Color{0.14f, 0.28f, 0.5f, 1}, ui::Color{0.34f, 0.16f, 0.46f, 1},
                               ui::Color{0.55f, 0.36f, 0.06f, 1}};
// Pale shades of the same order, for words placed on the dark colours; the first rarity is plain
// white.
const RarityColors kRarityText{ui::Color{1, 1, 1, 1}, ui::Color{0.75f, 0.88f, 1, 1}, ui::Color{0.93f, 0.8f, 1, 1}, ui::Color{1, 0.9f, 0.55f, 1}};

// The order mine, lift, trade is the one Build also uses for m_TypeSprites, so an index means the
// same type in both places.
std::array<Ref<GameObject>, 3> TypeIcons(GameObject* parent, ui::Vector2 pos, float size) {
    // All three icons are created active at one position, so they overlap until the owner hides
    // the ones that do not apply.
    return {Ref<GameObject>(ScreenBuilder::Decal("TypeMine", parent, "sm_type_mine", {size, size}, pos)->GetGameObject()),
            Ref<GameObject>(ScreenBuilder::Decal("TypeLift", parent, "sm_type_lift", {size, size}, pos)->GetGameObject()),
            Ref<GameObject>(ScreenBuilder::Decal("TypeTrade", parent, "sm_type_trade", {size, size}, pos)->GetGameObject())};
}

// The icon covers -115 to -55 and the text -50 to 120, so the two stay 5 units apart and fit the
// 240 wide root. A wider text box would have to move right as well.
TypeUpGradeManager* Badge(GameObject* parent, ui::Vector2 pos) {
    GameObject* root = ScreenBuilder::Node("TypeUpGradeManager", parent, {240, 70}, pos);
    auto* badge = root->AddComponent<TypeUpGradeManager>();
    // The mine picture is only the starting sprite; the badge keeps the image so that it can be
    // changed to another type.
    badge->m_Icon = ScreenBuilder::Decal("Icon", root, "sm_type_mine", {60, 60}, {-85, 0});
    badge->m_Text = ScreenBuilder::Label("Text", root, {170, 60}, {35, 0}, 30, {}, ui::TextAlignment::Left);
    return badge;
}

// One line of the active effect's upgrades. The description spans -360 to 220 and the value 230 to
// 430, so a long description has to fit its own box to stay clear of the number.
SuperManagerActiveUpgradeDescription* EffectRow(GameObject* parent, ui::Vector2 pos) {
    auto* back = ScreenBuilder::Decal("EffectRow", parent, "sm_tint_panel", {880, 76}, pos);
    back->color = {0.3f, 0.3f, 0.34f, 1};
    auto* row = back->GetGameObject()->AddComponent<SuperManagerActiveUpgradeDescription>();
    row->m_Back = back;
    // The open and closed icons sit on the same spot and are stored as objects, so a row changes
    // state by switching one on and the other off. Both are active when built.
    row->m_OpenIcon = ScreenBuilder::Decal("Open", back->GetGameObject(), "sm_arrow_level", {48, 48}, {-400, 0})->GetGameObject();
    row->m_ClosedIcon = ScreenBuilder::Decal("Closed", back->GetGameObject(), "sm_lock", {52, 52}, {-400, 0})->GetGameObject();
    row->m_Description = ScreenBuilder::Label("Description", back->GetGameObject(), {580, 70}, {-70, 0}, 26, {}, ui::TextAlignment::Left);
    row->m_Value = ScreenBuilder::Label("Value", back->GetGameObject(), {200, 70}, {330, 0}, 32);
    return row;
}

// One line of the passive boosts, with a picture, its text and a mark that opens the explanation.
SuperManagerPassiveDescription* PassiveRow(GameObject* parent, ui::Vector2 pos) {
    auto* back = ScreenBuilder::Decal("PassiveRow", parent, "sm_tint_panel", {880, 76}, pos);
    auto* row = back->GetGameObject()->AddComponent<SuperManagerPassiveDescription>();
    row->m_Back = back;
    row->m_Icon = ScreenBuilder::Decal("Icon", back->GetGameObject(), "", {64, 64}, {-395, 0});
    // Created after the icon and shifted to its lower right corner, so the lock covers part of the
    // picture without hiding it.
    row->m_Lock = ScreenBuilder::Decal("Lock", back->GetGameObject(), "sm_lock", {40, 40}, {-370, -22})->GetGameObject();
    row->m_Text = ScreenBuilder::Label("Text", back->GetGameObject(), {680, 80}, {-10, 0}, 25, {}, ui::TextAlignment::Left);
    row->m_InfoMark = ScreenBuilder::Decal("Info", back->GetGameObject(), "sm_info_mark", {52, 52}, {395, 0});
    // The mark is both the picture and the click area, so only the right end of the row reacts to
    // a press, not the whole row.
    row->m_InfoButton = ScreenBuilder::ButtonOn(row->m_InfoMark.Get());
    return row;
}

// The black screen, fragments, glow and star effect of the star-up, over the whole window.
UpgradeManagerAnimation* BuildStarAnimation(GameObject* root, GameObject* panel) {
    // The component sits on the window's root and not on the black ground. The ground is switched
    // off at the end, and a component on it would be switched off with it.
    auto* animation = root->AddComponent<UpgradeManagerAnimation>();
    GameObject* ground = WindowSystemBuilder::MakeFullScreen("BlackGround", root);
    animation->m_BlackGround = ground;
    auto* black = ground->AddComponent<ui::Image>();
    black->sprite = "white";
    // Alpha starts at 0, as it does for the glow below, so switching the ground on does not black
    // out the window at once; the animation can fade both in.
    black->color = {0, 0, 0, 0};
    animation->m_BlackScreen = black;
    // The three markers belong to the panel, not to the ground, so they follow the panel if it
    // moves. With the panel 60 below the root's origin, they lie 20 above that origin.
    animation->m_StarStartPos = ScreenBuilder::Node("StarStart", panel, {10, 10}, {0, 80});
    animation->m_FragmentStartPos = ScreenBuilder::Node("FragmentStart", panel, {10, 10}, {0, 80});
    animation->m_FragmentEndPos = ScreenBuilder::Node("FragmentEnd", panel, {10, 10}, {0, 80});
    auto* glow = ScreenBuilder::Decal("Glow", ground, "sm_glow", {520, 520});
    glow->color = {1, 0.95f, 0.6f, 0};
    animation->m_Glows.emplace_back(glow);
    // Six fragments wait on one spot at scale 0, which keeps them invisible until the animation
    // enlarges them, even while the ground is active.
    for (int i = 0; i < 6; ++i) {
        auto* fragment = ScreenBuilder::Decal("Fragment", ground, "sm_fragment", {100, 100});
        fragment->GetGameObject()->localScale = {0, 0, 0};
        animation->m_Fragments.emplace_back(fragment);
    }
    auto* effect = ScreenBuilder::Node("StarEffect", ground, {10, 10})->AddComponent<ui::ParticleSystem>();
    // Without this the effect could start as soon as the ground becomes active, before the star's
    // turn in the sequence.
    effect->playOnAwake = false;
    animation->m_StarEffect = effect;
    // The ground covers the full screen, so it must stay off outside the animation. Its children
    // go dark with it and need no switching of their own.
    ground->SetActive(false);
    return animation;
}

}  // namespace

// ---------------------------------------------------------------- cards

SuperManagerCardWithPieces* SuperManagerScreensPrefab::BuildCardWithPieces(GameObject* parent) {
    // Parts that depend on whether the manager is owned are sorted into m_OpenParts and
    // m_ClosedParts. Both groups are active when built, and the card has to choose one. The
    // portrait, type icons and fragment block are in neither list and are handled apart.
    GameObject* root = ScreenBuilder::Node("SuperManagerCardWithPieces", parent, {290, 370});
    auto* card = root->AddComponent<SuperManagerCardWithPieces>();
    card->m_RarityColors = kRarity;
    card->m_Frame = ScreenBuilder::Decal("Frame", root, "sm_tint_panel", {290, 370});
    // The frame is as large as the card, so the whole 290 by 370 area can be pressed.
    card->m_Button = ScreenBuilder::ButtonOn(card->m_Frame.Get());
    auto* open = ScreenBuilder::Decal("OpenBackground", root, "sm_tint_panel", {260, 250}, {0, 42});
    card->m_OpenBackground = open;
    card->m_OpenParts.emplace_back(open->GetGameObject());
    // Same size and place as the open background, so one replaces the other without shifting
    // anything else.
    auto* closedBack = ScreenBuilder::Decal("ClosedBackground", root, "sm_tint_panel", {260, 250}, {0, 42});
    closedBack->color = {0.3f, 0.3f, 0.34f, 1};
    card->m_ClosedParts.emplace_back(closedBack->GetGameObject());
    // Created after both backgrounds, so the portrait lies above whichever of them is showing.
    card->m_Portrait = ScreenBuilder::Decal("Portrait", root, "", {200, 200}, {0, 52});
    // The banner, the row of stars and the closed caption share the position {0, -76}. The stars
    // come later and lie on the banner, while the caption takes that place on a closed card.
    card->m_FirstDecoration = ScreenBuilder::Decal("Decoration", root, "sm_banner", {250, 44}, {0, -76});
    card->m_OpenParts.emplace_back(card->m_FirstDecoration->GetGameObject());
    card->m_SecondDecoration = ScreenBuilder::Decal("Crown", root, "sm_star_on", {54, 54}, {110, 150})->GetGameObject();
    // Not part of the open group: switching that group on must not bring up the crown, so it
    // starts hidden by itself.
    card->m_SecondDecoration->SetActive(false);
    card->m_TypeIcons = TypeIcons(root, {-106, 146}, 52);
    card->m_LevelBack = ScreenBuilder::Decal("LevelBack", root, "cards_level_circle", {64, 64}, {106, -34});
    card->m_OpenParts.emplace_back(card->m_LevelBack->GetGameObject());
    // The label is a child of the circle, so listing the circle in m_OpenParts is enough to hide
    // the number too.
    card->m_LevelText = ScreenBuilder::Label("Level", card->m_LevelBack->GetGameObject(), {60, 60}, {}, 28);
    GameObject* stars = ScreenBuilder::Node("Stars", root, {250, 44}, {0, -76});
    card->m_OpenParts.emplace_back(stars);
    // The five places are centred on the row: -92, -46, 0, 46 and 92, with 6 units between stars
    // of size 40.
    for (int i = 0; i < 5; ++i) {
        // The empty slot is not stored, because it never changes. Only the lit star above it goes
        // into m_Stars, so hiding a star uncovers its slot.
        ScreenBuilder::Decal("Slot", stars, "sm_star_off", {40, 40}, {-92.f + 46.f * static_cast<float>(i), 0});
        card->m_Stars.emplace_back(ScreenBuilder::Decal("Star", stars, "sm_star_on", {40, 40}, {-92.f + 46.f * static_cast<float>(i), 0}));
    }
    GameObject* closedInfo = ScreenBuilder::Node("ClosedInfo", root, {250, 50}, {0, -76});
    ScreenBuilder::Label("Text", closedInfo, {250, 50}, {}, 28, TextLocalizer::Localize("Research_Button_Unlock"));
    card->m_ClosedParts.emplace_back(closedInfo);
    // The block is one object so that the mini picture, bar, count and arrow can be hidden
    // together. It is in neither the open nor the closed list.
    GameObject* block = ScreenBuilder::Node("Fragments", root, {270, 70}, {0, -140});
    card->m_FragmentBlock = block;
    card->m_FragmentPicture = ScreenBuilder::Decal("Mini", block, "", {56, 56}, {-106, 0});
    ui::Image* fill = nullptr;
    card->m_Slider = ManagerBar(block, {170, 38}, {0, 0}, &fill);
    // The fill gets one fixed green here and is not kept by the card, so this bar does not follow
    // the rarity as the upgrade window's bar can.
    fill->color = {0.45f, 0.85f, 0.4f, 1};
    card->m_SliderText = ScreenBuilder::Label("Count", block, {170, 38}, {0, 0}, 24);
    card->m_Arrow = ScreenBuilder::Decal("Arrow", block, "sm_arrow_level", {44, 44}, {110, 0});
    return card;
}

// The smaller card, with a name and passive boosts instead of stars and a fragment bar.
SuperManagerCard* SuperManagerScreensPrefab::BuildCard(GameObject* parent) {
    GameObject* root = ScreenBuilder::Node("SuperManagerCard", parent, {240, 300});
    auto* card = root->AddComponent<SuperManagerCard>();
    // All four rarities use the same sprite, so on this card the rarity is told apart by
    // m_RarityColors alone.
    card->m_BackSprites = {"sm_tint_panel", "sm_tint_panel", "sm_tint_panel", "sm_tint_panel"};
    card->m_RarityColors = kRarity;
    card->m_Back = ScreenBuilder::Decal("Back", root, "sm_tint_panel", {240, 300});
    card->m_OpenUpdate = ScreenBuilder::ButtonOn(card->m_Back.Get());
    card->m_Portrait = ScreenBuilder::Decal("Portrait", root, "", {170, 170}, {0, 40});
    card->m_TypeIcons = TypeIcons(root, {-88, 118}, 44);
    card->m_NameText = ScreenBuilder::Label("Name", root, {230, 44}, {0, -70}, 24);
    // Takes the same place as the name. It is stored as an object, so the card can show either the
    // name or this caption.
    card->m_ClosedText = ScreenBuilder::Label("Closed", root, {230, 44}, {0, -70}, 24, TextLocalizer::Localize("Research_Button_Unlock"))->GetGameObject();
    card->m_LevelBadge = ScreenBuilder::Decal("LevelBadge", root, "cards_level_circle", {60, 60}, {88, -20});
    card->m_LevelText = ScreenBuilder::Label("Level", card->m_LevelBadge->GetGameObject(), {120, 56}, {}, 24);
    card->m_Arrow = ScreenBuilder::Decal("Arrow", root, "sm_arrow_level", {40, 40}, {96, 118});
    // Up to three boosts stand at -60, 0 and 60. Their sprites are blank, so the card must fill or
    // hide each one.
    for (int i = 0; i < 3; ++i) card->m_PassiveImages.emplace_back(ScreenBuilder::Decal("Passive", root, "", {50, 50}, {-60.f + 60.f * static_cast<float>(i), -118}));
    return card;
}

// ---------------------------------------------------------------- collection

GameObject* SuperManagerScreensPrefab::BuildCollectionWindow(GameObject* parent) {
    // WindowFrame puts the component on the window's root object, and that root is returned, so
    // Build can fetch the component back with GetComponent.
    auto* window = ScreenBuilder::WindowFrame<SuperManagersWindow>(parent, "SuperManagersWindow");
    GameObject* root = window->GetGameObject();
    auto* panel = ScreenBuilder::Decal("Panel", root, "sm_window_panel", {1000, 1600}, {0, -60}, true);
    GameObject* p = panel->GetGameObject();
    // The header borrows the third rarity's violet as a fixed decoration; it does not depend on
    // the managers shown.
    ScreenBuilder::Decal("Header", p, "sm_banner", {760, 110}, {0, 720})->color = kRarity[2];
    ScreenBuilder::Label("Title", p, {700, 90}, {0, 722}, 54, TextLocalizer::Localize("supermanager_collection_title"));
    window->m_CloseButton = ScreenBuilder::CloseButton(p, {440, 730}, 100, "upgrade_close");
    window->m_Info = ScreenBuilder::ButtonOn(ScreenBuilder::Decal("Rules", p, "sm_info_mark", {80, 80}, {-430, 730}));
    window->m_CountManager = ScreenBuilder::Label("Count", p, {900, 60}, {0, 630}, 38);
    window->m_CountManager->color = {0.25f, 0.2f, 0.2f, 1};
    // Cards are placed under this node and not directly on the panel, so the window can handle
    // them apart from the title and buttons.
    window->m_Parent = ScreenBuilder::Node("Cards", p, {960, 1400}, {0, 430});
    // Distance between card centres. A card scaled by 0.88 is about 255 by 326, so gaps of about
    // 45 and 19 remain. Three columns take about 855 of the 960 width and four rows about 1361 of
    // the 1400 height.
    window->m_CardStep = {300, 345};
    // Four rows of three fit the panel at this size.
    window->m_CardTemplate = [](GameObject* cards) {
        // Called by the window whenever it needs a card. The lambda captures nothing, so it stays
        // valid after this builder has returned. Scaling the card's root shrinks all its parts
        // together.
        SuperManagerCardWithPieces* card = BuildCardWithPieces(cards);
        card->GetGameObject()->localScale = {0.88f, 0.88f, 1};
        return card;
    };
    return root;
}

// ---------------------------------------------------------------- upgrade window

GameObject* SuperManagerScreensPrefab::BuildUpgradeWindow(GameObject* parent) {
    // Places the parts from the top down in the panel's own coordinates, where the edges are at
    // 500 and 800 from the centre. The component receives each part first and the rarity tables at
    // the end.
    auto* w = ScreenBuilder::WindowFrame<UpGradeManagerWindow>(parent, "UpGradeManagerWindow");
    GameObject* root = w->GetGameObject();
    GameObject* p = ScreenBuilder::Decal("Panel", root, "sm_window_panel", {1000, 1600}, {0, -60}, true)->GetGameObject();
    // Header.
    w->m_TopBack = ScreenBuilder::Decal("TopBack", p, "sm_tint_panel", {960, 190}, {0, 690});
    w->m_HeaderPanel = ScreenBuilder::Decal("HeaderPanel", p, "sm_banner", {800, 110}, {0, 720});
    // The header panel ends at 665 and this line covers 659 to 665, so it touches the panel's
    // lower edge. Move or resize the two together.
    w->m_HeaderBorder = ScreenBuilder::Decal("HeaderBorder", p, "white", {800, 6}, {0, 662});
    w->m_HeaderLine = ScreenBuilder::Decal("HeaderLine", p, "white", {960, 4}, {0, 600});
    w->m_TopLine = ScreenBuilder::Decal("TopLine", p, "white", {960, 8}, {0, 592});
    // The picture is the same for all four rarities; the difference comes from m_TopLineColors
    // below.
    w->m_TopLineSprites = {"white", "white", "white", "white"};
    w->m_NameText = ScreenBuilder::Label("Name", p, {760, 80}, {0, 728}, 50);
    w->m_RarityText = ScreenBuilder::Label("Rarity", p, {600, 50}, {0, 630}, 34);
    // The picture and its button are kept in separate fields because this window also holds a
    // colour table for the cross, m_CloseColors.
    w->m_CloseImage = ScreenBuilder::Decal("CloseButton", p, "upgrade_close", {100, 100}, {440, 730});
    w->m_CloseButton = ScreenBuilder::ButtonOn(w->m_CloseImage.Get());
    // Picture, level and stars.
    w->m_ShineCircle = ScreenBuilder::Decal("ShineCircle", p, "sm_glow", {380, 380}, {-230, 420});
    // The shine circle and the light are created before the photo, so they glow from behind it and
    // do not cover the face.
    w->m_Light = ScreenBuilder::Decal("Light", p, "sm_glow", {280, 280}, {-230, 430});
    w->m_Photo = ScreenBuilder::Decal("Photo", p, "", {260, 295}, {-230, 430});
    w->m_MainBanner = ScreenBuilder::Decal("MainBanner", p, "sm_banner", {400, 76}, {-230, 250});
    w->m_MainBannerSprites = {"sm_banner", "sm_banner", "sm_banner", "sm_banner"};
    // A separate sprite for the locked state, which the per-rarity list above has no entry for.
    w->m_MainBannerLocked = "sm_banner_locked";
    w->m_LevelText = ScreenBuilder::Label("Level", w->m_MainBanner->GetGameObject(), {380, 70}, {}, 36);
    GameObject* stars = ScreenBuilder::Node("Stars", p, {400, 70}, {-230, 180});
    w->m_Stars = stars;
    // Places run from -150 to 150 in steps of 75, leaving 11 units between stars of size 64.
    for (std::size_t i = 0; i < 5; ++i) {
        auto* slot = ScreenBuilder::Decal("StarSlot", stars, "sm_star_off", {64, 64}, {-150.f + 75.f * static_cast<float>(i), 0});
        w->m_StartsParent[i] = slot->GetGameObject();
        // Unlike on the cards, the star is a child of its slot: hiding m_StartsParent[i] hides
        // m_Starts[i] too, while hiding the star alone leaves the empty slot visible.
        w->m_Starts[i] = ScreenBuilder::Decal("Star", slot->GetGameObject(), "sm_star_on", {64, 64})->GetGameObject();
    }
    // The fact leaves the panel's top right corner to the equipment slot.
    w->m_InterestingFactText = ScreenBuilder::Label("Fact", p, {320, 200}, {150, 460}, 28, {}, ui::TextAlignment::Left);
    w->m_InterestingFactText->color = {0.3f, 0.24f, 0.22f, 1};
    // The level-up.
    auto* update = ScreenBuilder::Decal("UpdateButton", p, "button_green", {380, 120}, {240, 290});
    // The caption, gem, price and arrow are children of this picture, so they move and disappear
    // with the button. The gem's sprite is blank until the window sets it.
    w->m_UpdateButton = ScreenBuilder::ButtonOn(update);
    ScreenBuilder::Label("Title", update->GetGameObject(), {360, 44}, {0, 26}, 30, TextLocalizer::Localize("mainland/raise_lvl_manager"));
    w->m_PriceIconCurrency = ScreenBuilder::Decal("Gem", update->GetGameObject(), "", {50, 50}, {-70, -22});
    w->m_PriceButton = ScreenBuilder::Label("Price", update->GetGameObject(), {160, 50}, {20, -22}, 36, {}, ui::TextAlignment::Left);
    w->m_ArrowlImage = ScreenBuilder::Decal("Arrow", update->GetGameObject(), "sm_arrow_level", {44, 44}, {150, -22});
    // The equipment slot (shown once equipment can be worn).
    GameObject* slot = ScreenBuilder::Node("EquipmentSlot", p, {110, 110}, {390, 460});
    w->m_EquipmentSlot = slot;
    // Layers from back to front: the empty back, the plus, then the worn item with its icon. The
    // button is on the lowest layer, so the same press area serves an empty and a filled slot.
    w->m_EmptyBack = ScreenBuilder::Decal("EmptyBack", slot, "sm_equipment_slot", {110, 110});
    w->m_EquipmentButton = ScreenBuilder::ButtonOn(w->m_EmptyBack.Get());
    w->m_PlusIcon = ScreenBuilder::Decal("Plus", slot, "sm_plus", {56, 56})->GetGameObject();
    w->m_ItemBack = ScreenBuilder::Decal("ItemBack", slot, "", {100, 100});
    // A child of the item's back, so hiding the back removes the icon as well.
    w->m_ItemIcon = ScreenBuilder::Decal("ItemIcon", w->m_ItemBack->GetGameObject(), "", {82, 82});
    // The slot is switched off as a whole, so activating only the plus or the item would still
    // show nothing; m_EquipmentSlot itself has to be turned on.
    slot->SetActive(false);
    // The rank.
    w->m_RankPanel = ScreenBuilder::Decal("RankPanel", p, "sm_tint_panel", {900, 200}, {0, 30});
    GameObject* rank = w->m_RankPanel->GetGameObject();
    w->m_TypeUpGradeManager = Badge(rank, {-310, 60});
    w->m_MiniIcon = ScreenBuilder::Decal("Mini", rank, "", {70, 70}, {-390, -30});
    ui::Image* fill = nullptr;
    w->m_PiecesSlider = ManagerBar(rank, {360, 46}, {-150, -30}, &fill);
    // The fill is kept apart from the slider because its colour is chosen from m_SliderFillColors,
    // while the slider carries the value.
    w->m_PiecesSliderFill = fill;
    w->m_PiecesSliderText = ScreenBuilder::Label("Count", rank, {360, 46}, {-150, -30}, 30);
    // The bonus now, an arrow and the bonus after the next star stand at 80, 175 and 270, an even
    // step of 95. The later value is green to mark it as a gain.
    w->m_BonuseEffectRangNowText = ScreenBuilder::Label("Now", rank, {150, 60}, {80, 60}, 38);
    ScreenBuilder::Decal("To", rank, "upgrade_arrow_right", {50, 50}, {175, 60});
    w->m_BonuseEffectRangPusLevelText = ScreenBuilder::Label("Next", rank, {150, 60}, {270, 60}, 38);
    w->m_BonuseEffectRangPusLevelText->color = {0.6f, 1, 0.55f, 1};
    auto* fragment = ScreenBuilder::Decal("FragmentButton", rank, "button_orange", {330, 96}, {230, -40});
    w->m_FragmentButton = ScreenBuilder::ButtonOn(fragment);
    w->m_FragmentButtonText = ScreenBuilder::Label("Text", fragment->GetGameObject(), {260, 84}, {-16, 0}, 30);
    w->m_FragmentArrow = ScreenBuilder::Decal("Arrow", fragment->GetGameObject(), "sm_arrow_star", {40, 40}, {135, 0})->GetGameObject();
    // Lies exactly over the normal rank panel, with the same size and place, and is hidden at the
    // end of this block. When the rank is full, the window can exchange one panel for the other.
    w->m_FullRankPanel = ScreenBuilder::Decal("FullRankPanel", p, "sm_tint_panel", {900, 200}, {0, 30});
    GameObject* full = w->m_FullRankPanel->GetGameObject();
    w->m_FullTopLine = ScreenBuilder::Decal("TopLine", full, "white", {880, 6}, {0, 104});
    w->m_FullBottomLine = ScreenBuilder::Decal("BottomLine", full, "white", {880, 6}, {0, -104});
    w->m_FullTypeUpGradeManager = Badge(full, {-310, 60});
    w->m_FullMiniIcon = ScreenBuilder::Decal("Mini", full, "", {70, 70}, {-390, -30});
    ui::Image* fullFill = nullptr;
    // The full bar's value is set once here, because the window keeps only its fill and text and
    // no reference to the slider. Setting it without notification raises no change event during
    // building.
    ManagerBar(full, {360, 46}, {-150, -30}, &fullFill)->SetValueWithoutNotify(1);
    w->m_FullSliderFill = fullFill;
    w->m_FullSliderText = ScreenBuilder::Label("Count", full, {360, 46}, {-150, -30}, 30);
    w->m_FullBonusText = ScreenBuilder::Label("Bonus", full, {300, 80}, {230, 0}, 48);
    full->SetActive(false);
    // The active effects.
    auto* info = ScreenBuilder::Decal("ActiveEffects", p, "sm_tint_panel", {900, 230}, {0, -190});
    // This one object carries four components besides its picture: the effects window, the
    // gradient, the active description and the upgrade panels. The first refers to the other
    // three, so the upgrade window needs just that one reference.
    auto* effects = info->GetGameObject()->AddComponent<ActiveEffectsInfoManagerWindow>();
    effects->m_Back = info;
    effects->m_Gradient = info->GetGameObject()->AddComponent<UIGradient>();
    // The plain panel colour is dark and the gradient runs from the main tint to the dark one, so
    // the light words on it stay readable.
    effects->m_PanelColors = kRarityDark;
    effects->m_TopColors = kRarity;
    effects->m_BottomColors = kRarityDark;
    // A manager not found yet shows its panel in the locked sprite's own dark colours (the
    // panel is left untinted then): the white tint sprite would put the white words on white.
    effects->m_BackSprites = {"sm_tint_panel_locked", "sm_tint_panel"};
    auto* active = info->GetGameObject()->AddComponent<SuperManagerActiveDescription>();
    GameObject* a = info->GetGameObject();
    // Ten units smaller than the effects panel on each side, so the panel's colour remains visible
    // as a border.
    active->m_Back = ScreenBuilder::Decal("Back", a, "sm_tint_panel", {880, 210});
    active->m_Icon = ScreenBuilder::Decal("Icon", a, "", {110, 110}, {-370, 40});
    active->m_ValueText = ScreenBuilder::Label("Value", a, {220, 80}, {-200, 50}, 35);
    active->m_IncreaseText = ScreenBuilder::Label("Increase", a, {160, 50}, {-200, 0}, 28);
    active->m_IncreaseText->color = {0.6f, 1, 0.55f, 1};
    // The order is the active time first, then the cooldown. Both use the same clock, so a mix-up
    // here would not show until their pictures or colours differ.
    active->m_TimerIcons = {Ref<ui::Image>(ScreenBuilder::Decal("ActiveIcon", a, "sm_clock", {44, 44}, {-70, 60})),
                            Ref<ui::Image>(ScreenBuilder::Decal("CooldownIcon", a, "sm_clock", {44, 44}, {-70, 10}))};
    // The two captions are translated once, while the window is built, and are not stored; only
    // the times beside them change later.
    ScreenBuilder::Label("ActiveLabel", a, {180, 44}, {50, 60}, 26, TextLocalizer::Localize("supermanager_active_time"), ui::TextAlignment::Left);
    ScreenBuilder::Label("CooldownLabel", a, {180, 44}, {50, 10}, 26, TextLocalizer::Localize("supermanager_cooldown"), ui::TextAlignment::Left);
    active->m_ActiveTimeText = ScreenBuilder::Label("ActiveTime", a, {160, 44}, {230, 60}, 28, {}, ui::TextAlignment::Left);
    active->m_CooldownText = ScreenBuilder::Label("Cooldown", a, {160, 44}, {230, 10}, 28, {}, ui::TextAlignment::Left);
    active->m_DescriptionText = ScreenBuilder::Label("Description", a, {820, 56}, {0, -52}, 27);
    active->m_Lock = ScreenBuilder::Decal("Lock", a, "sm_lock", {70, 70}, {-400, 90})->GetGameObject();
    effects->m_ActiveDescription = active;
    auto* panels = info->GetGameObject()->AddComponent<SuperManagerActiveUpgradePanels>();
    // The rows stand at -350 and -434 with 8 units between them. They are children of the main
    // panel, not of the effects object, so hiding that object leaves them on screen.
    for (int i = 0; i < 2; ++i) panels->m_Rows.emplace_back(EffectRow(p, {0, -350.f - 84.f * static_cast<float>(i)}));
    // The locked sprite comes first, as in the effects panel's own list; keep both lists in the
    // same order.
    panels->m_BackSprites = {"sm_tint_panel_locked", "sm_tint_panel"};
    effects->m_UpgradePanels = panels;
    w->m_ActiveEffectsInfo = effects;
    // The passive boosts.
    ScreenBuilder::Label("PassiveTitle", p, {880, 46}, {0, -508}, 32, TextLocalizer::Localize("supermanager_passive_title"))->color = {0.3f, 0.24f, 0.22f, 1};
    // The rows stand at -568, -648 and -728, 4 units apart. The last one ends at -766, which
    // leaves 15 units above the bottom line, so a fourth row would not fit.
    for (int i = 0; i < 3; ++i) w->m_PassiveRows.emplace_back(PassiveRow(p, {0, -568.f - 80.f * static_cast<float>(i)}));
    w->m_BottomPanel = ScreenBuilder::Decal("BottomPanel", p, "white", {960, 6}, {0, -784});
    // The info cloud over the passive rows.
    auto* cloudBack = ScreenBuilder::Decal("InfoCloud", p, "popup_plate", {620, 160}, {0, -440});
    // Created after the rows, so it draws over them. It covers -520 to -360, which is where the
    // upgrade rows are, and ends just above the first passive row at -530.
    auto* cloud = cloudBack->GetGameObject()->AddComponent<InfoUpGradeManagerCloud>();
    cloud->m_Cloud = cloudBack->GetGameObject();
    cloud->m_Icon = ScreenBuilder::Decal("Icon", cloudBack->GetGameObject(), "", {80, 80}, {-250, 0});
    cloud->m_Text = ScreenBuilder::Label("Text", cloudBack->GetGameObject(), {480, 140}, {50, 0}, 26, {}, ui::TextAlignment::Left);
    // Runs after the label has been made, because text added later would stay light on the light
    // plate.
    DarkTexts(cloudBack->GetGameObject());
    // The cloud is both shrunk to nothing and switched off, so opening it takes two steps:
    // activating it and enlarging it.
    cloudBack->GetGameObject()->localScale = {0, 0, 0};
    cloudBack->GetGameObject()->SetActive(false);
    w->m_InfoCloud = cloud;
    // Colours by rarity.
    w->m_MaterialPreset = kRarityText;
    w->m_MaterialLevel = kRarityDark;
    // White leaves the sprite's own colours as they are, so the cross looks the same for each
    // rarity.
    w->m_CloseColors = {ui::Color{1, 1, 1, 1}, ui::Color{1, 1, 1, 1}, ui::Color{1, 1, 1, 1}, ui::Color{1, 1, 1, 1}};
    // From here on, fills, glows and accents take the main tints, while panels and separating
    // lines take the dark ones. A new part with text on it should follow the dark set.
    w->m_HeaderPanelColors = kRarity;
    w->m_HeaderBorderColors = kRarityDark;
    w->m_HeaderLineColors = kRarityDark;
    w->m_BottomColors = kRarityDark;
    w->m_ShineCircleColors = kRarity;
    w->m_LightColors = kRarityText;
    w->m_RankPanelColors = kRarityDark;
    w->m_TopLineColors = kRarity;
    w->m_PassiveColors = kRarity;
    w->m_BottomLineColors = kRarity;
    w->m_SliderFillColors = kRarity;
    w->m_EmptyEquipmentColors = kRarity;
    // Comes last on purpose: the black ground is added to the root after the panel and therefore
    // covers everything in it.
    w->m_UpgradeManagerAnimation = BuildStarAnimation(root, p);
    return root;
}

// ---------------------------------------------------------------- unlock reveal

GameObject* SuperManagerScreensPrefab::BuildUnlockWindow(GameObject* parent) {
    // Builds the reveal from back to front: backdrop, glows, character, effects, then three groups
    // of panels.
    auto* w = ScreenBuilder::WindowFrame<UnlockSuperManagerAnimation>(parent, "UnlockSuperManagerAnimation", true);
    GameObject* root = w->GetGameObject();
    // Only its own button ends the reveal.
    root->GetComponent<ExecPopup>()->m_AllowBackClose = false;
    // At 4000 by 4000 the backdrop reaches far beyond the panels, so no edge shows on wide or tall
    // screens. It is plain white so that BackColor can tint it.
    w->m_BackImage = ScreenBuilder::Decal("Back", root, "white", {4000, 4000}, {}, true);
    w->m_GlowScreen = ScreenBuilder::Decal("GlowScreen", root, "white", {4000, 4000});
    // The three glows share one centre and shrink from 900 to 700 to 500. Created from largest to
    // smallest, each remains visible on the one before it, and the character stands in front of
    // all three.
    w->m_ShinerImage = ScreenBuilder::Decal("Shiner", root, "sm_glow", {900, 900}, {0, 150});
    w->m_Glow = ScreenBuilder::Decal("Glow", root, "sm_glow", {700, 700}, {0, 150});
    w->m_GlowImage = ScreenBuilder::Decal("GlowImage", root, "sm_glow", {500, 500}, {0, 150});
    w->m_Character = ScreenBuilder::Decal("Character", root, "", {450, 510}, {0, 150});
    w->m_UpgradeEffect = ScreenBuilder::Node("UpgradeEffect", root, {10, 10})->AddComponent<ui::ParticleSystem>();
    // Both effects wait for an explicit start, so opening the window does not set them off ahead
    // of their moment.
    w->m_UpgradeEffect->playOnAwake = false;
    w->m_StarEffect = ScreenBuilder::Node("StarEffect", root, {10, 10})->AddComponent<ui::ParticleSystem>();
    w->m_StarEffect->playOnAwake = false;
    // The header, the bottom and the close button each hang under a node of their own, so m_Panels
    // below can refer to a whole group by one object.
    GameObject* header = ScreenBuilder::Node("HeaderPanel", root, {900, 260}, {0, 640});
    w->m_Header = ScreenBuilder::Decal("Header", header, "sm_banner", {860, 130}, {0, 20});
    ScreenBuilder::Label("Title", header, {800, 60}, {0, 120}, 44, TextLocalizer::Localize("supermanager_unlocked"));
    w->m_TextName = ScreenBuilder::Label("Name", header, {800, 80}, {0, 24}, 56);
    w->m_Rarity = ScreenBuilder::Decal("Rank", header, "sm_star_on", {70, 70}, {-380, -80});
    w->m_TextRarity = ScreenBuilder::Label("Rarity", header, {400, 60}, {-120, -80}, 36, {}, ui::TextAlignment::Left);
    GameObject* typeRoot = ScreenBuilder::Node("Type", header, {300, 70}, {230, -80});
    // The badge sits at the origin of its own node, and that node carries the position in the
    // header.
    w->m_TypeUpGradeManager = Badge(typeRoot, {});
    GameObject* bottom = ScreenBuilder::Node("BottomPanel", root, {900, 240}, {0, -330});
    w->m_Bottom = ScreenBuilder::Decal("Bottom", bottom, "sm_tint_panel", {900, 220});
    // The gradient is on the bottom picture itself; its colours are the two gradient colours of
    // the record chosen by rarity.
    w->m_Gradients.emplace_back(w->m_Bottom->GetGameObject()->AddComponent<UIGradient>());
    w->m_TextDescription = ScreenBuilder::Label("Description", bottom, {840, 200}, {}, 34);
    GameObject* close = ScreenBuilder::Node("ClosePanel", root, {400, 130}, {0, -560});
    w->m_ButtonClose = ScreenBuilder::TextButton("Close", close, "button_green", {380, 120}, {}, TextLocalizer::Localize("treasure_ok"), 44, ScreenPalette::kSlimCaption);
    w->m_Panels = {Ref<GameObject>(header), Ref<GameObject>(bottom), Ref<GameObject>(close)};
    // One picture for each rarity: the first gets the unlit star and the other three share the lit
    // one, so these are told apart by colour and words.
    const char* ranks[4] = {"sm_star_off", "sm_star_on", "sm_star_on", "sm_star_on"};
    // Makes one colour record and one text colour per rarity. Each is tagged with its rarity, so
    // it can be found by value and not only by position.
    for (int r = 0; r < 4; ++r) {
        UnlockSuperManagerColors c;
        c.ManagerRarity = static_cast<ManagerRarity>(r);
        c.HeaderColor = kRarity[static_cast<std::size_t>(r)];
        c.BottomColor = kRarityDark[static_cast<std::size_t>(r)];
        c.RankSprite = ranks[r];
        // The tint is copied channel by channel because only the alpha differs: the shine is 60%
        // opaque so the backdrop shows through.
        c.ShinerColor = {kRarity[static_cast<std::size_t>(r)].r, kRarity[static_cast<std::size_t>(r)].g, kRarity[static_cast<std::size_t>(r)].b, 0.6f};
        c.GlowColor = {1, 1, 1, 0.5f};
        // Half the dark shade, almost opaque. For the third rarity, 0.34, 0.16, 0.46 becomes 0.17,
        // 0.08, 0.23, so the bottom panel in the full dark shade still stands out against it.
        c.BackColor = {kRarityDark[static_cast<std::size_t>(r)].r * 0.5f, kRarityDark[static_cast<std::size_t>(r)].g * 0.5f,
                       kRarityDark[static_cast<std::size_t>(r)].b * 0.5f, 0.96f};
        c.TopGradiendColor = kRarity[static_cast<std::size_t>(r)];
        c.BottomGradiendColor = kRarityDark[static_cast<std::size_t>(r)];
        w->m_ColorsInfo.push_back(c);
        w->m_MaterialText.push_back({static_cast<ManagerRarity>(r), kRarityText[static_cast<std::size_t>(r)]});
    }
    return root;
}

// ---------------------------------------------------------------- popups

GameObject* SuperManagerScreensPrefab::BuildGemsShortagePopup(GameObject* parent) {
    // The title, the icon and the amounts are blank here, as they depend on the shortage shown;
    // only the currency picture on the buy button is fixed.
    auto* w = ScreenBuilder::WindowFrame<GemsShortagePopup>(parent, "GemsShortagePopup", true);
    GameObject* p = ScreenBuilder::Decal("Panel", w->GetGameObject(), "popup_plate", {800, 620}, {}, true)->GetGameObject();
    w->m_Title = ScreenBuilder::Label("Title", p, {700, 80}, {0, 220}, 46);
    w->m_Icon = ScreenBuilder::Decal("Gem", p, "", {140, 140}, {-90, 70});
    w->m_Count = ScreenBuilder::Label("Count", p, {240, 100}, {90, 70}, 56, {}, ui::TextAlignment::Left);
    auto* buy = ScreenBuilder::Decal("BuyButton", p, "button_green", {380, 120}, {0, -150});
    w->m_BuyButton = ScreenBuilder::ButtonOn(buy);
    ScreenBuilder::Decal("Hard", buy->GetGameObject(), "hard_currency", {60, 60}, {-80, 0});
    // A child of the buy button, so the price keeps its light colour when the panel's texts are
    // darkened below.
    w->m_Price = ScreenBuilder::Label("Price", buy->GetGameObject(), {200, 80}, {40, 0}, 44, {}, ui::TextAlignment::Left);
    w->m_CloseButton = ScreenBuilder::CloseButton(p, {350, 270}, 100, "upgrade_close");
    DarkTexts(p);
    return w->GetGameObject();
}

GameObject* SuperManagerScreensPrefab::BuildAlreadyAssignedPopup(GameObject* parent) {
    // Has a single portrait for all rarities, so its back, type icon and level must be set again
    // for each manager shown.
    auto* w = ScreenBuilder::WindowFrame<SuperManagerAlreadyAssignedPopup>(parent, "SuperManagerAlreadyAssignedPopup", true);
    GameObject* p = ScreenBuilder::Decal("Panel", w->GetGameObject(), "popup_plate", {820, 700}, {}, true)->GetGameObject();
    GameObject* portraitRoot = ScreenBuilder::Node("Portrait", p, {200, 200}, {0, 160});
    auto* portrait = portraitRoot->AddComponent<Portrait>();
    portrait->m_PortraitBack = ScreenBuilder::Decal("Back", portraitRoot, "sm_tint_panel", {200, 200});
    portrait->m_Portrait = ScreenBuilder::Decal("Portrait", portraitRoot, "", {180, 180});
    portrait->m_IconType = ScreenBuilder::Decal("Type", portraitRoot, "", {60, 60}, {-80, 80});
    portrait->m_LevelBack = ScreenBuilder::Decal("LevelBack", portraitRoot, "cards_level_circle", {60, 60}, {80, -80});
    // Placed inside the circle, so the number moves and hides with it.
    portrait->m_Level = ScreenBuilder::Label("Level", portrait->m_LevelBack->GetGameObject(), {56, 56}, {}, 26);
    w->m_Portrait = portrait;
    w->m_Description = ScreenBuilder::Label("Description", p, {720, 160}, {0, -40}, 34);
    auto* hire = ScreenBuilder::Decal("HireButton", p, "button_green", {360, 110}, {0, -220});
    w->m_HireButton = ScreenBuilder::ButtonOn(hire);
    ScreenBuilder::Label("Text", hire->GetGameObject(), {240, 90}, {30, 0}, 38, TextLocalizer::Localize("mainland/hire"));
    // The icon covers -158 to -102 and the caption -90 to 150, so they stay 12 units apart on the
    // 360 wide button.
    w->m_CurrencyIcon = ScreenBuilder::Decal("Currency", hire->GetGameObject(), "", {56, 56}, {-130, 0});
    w->m_CloseButton = ScreenBuilder::CloseButton(p, {360, 300}, 100, "upgrade_close");
    // The level number on the portrait is not on a button, so it turns dark along with the
    // description, while the hire caption stays light.
    DarkTexts(p);
    return w->GetGameObject();
}

GameObject* SuperManagerScreensPrefab::BuildInfoWindow(GameObject* parent) {
    // The title is the collection's own, since this window explains the rules of that screen.
    auto* w = ScreenBuilder::WindowFrame<SuperManagerInfoWindow>(parent, "SuperManagerInfoWindow", true);
    GameObject* p = ScreenBuilder::Decal("Panel", w->GetGameObject(), "popup_plate", {860, 900}, {}, true)->GetGameObject();
    ScreenBuilder::Label("Title", p, {760, 80}, {0, 370}, 48, TextLocalizer::Localize("supermanager_collection_title"));
    // Three boxes of height 200 stand at 180, -50 and -280, leaving 30 units between them. They
    // start without text, and the window fills them by index.
    for (std::size_t i = 0; i < 3; ++i) w->m_Texts[i] = ScreenBuilder::Label("Rule", p, {760, 200}, {0, 180.f - 230.f * static_cast<float>(i)}, 34);
    w->m_CloseButton = ScreenBuilder::CloseButton(p, {380, 400}, 100, "upgrade_close");
    DarkTexts(p);
    return w->GetGameObject();
}

GameObject* SuperManagerScreensPrefab::BuildGetSuperManagerWindow(GameObject* parent) {
    // Offers one manager to take or to exchange for another at a price. Build keeps no reference
    // to this window.
    auto* w = ScreenBuilder::WindowFrame<GetSuperManagerWindow>(parent, "GetSuperManagerWindow");
    GameObject* p = ScreenBuilder::Decal("Panel", w->GetGameObject(), "sm_window_panel", {900, 1200}, {}, true)->GetGameObject();
    w->m_NameText = ScreenBuilder::Label("Name", p, {800, 80}, {0, 520}, 50);
    // Dark on the light panel.
    w->m_NameText->color = {0.25f, 0.2f, 0.2f, 1};
    w->m_BigPicture = ScreenBuilder::Decal("Picture", p, "", {300, 340}, {0, 270});
    auto* portraits = ScreenBuilder::Node("Portraits", p, {200, 200}, {-300, 420})->AddComponent<PortraitGetSuperManager>();
    // All four portraits lie on the same spot and are active when built. Each is tagged with its
    // rarity and coloured for it once, so showing a manager means choosing a portrait rather than
    // recolouring one.
    for (int r = 0; r < 4; ++r) {
        GameObject* root = ScreenBuilder::Node("Portrait", portraits->GetGameObject(), {180, 180});
        auto* portrait = root->AddComponent<Portrait>();
        portrait->m_ManagerRarity = static_cast<ManagerRarity>(r);
        portrait->m_PortraitBack = ScreenBuilder::Decal("Back", root, "sm_tint_panel", {180, 180});
        portrait->m_PortraitBack->color = kRarity[static_cast<std::size_t>(r)];
        portrait->m_Portrait = ScreenBuilder::Decal("Portrait", root, "", {160, 160});
        portrait->m_IconType = ScreenBuilder::Decal("Type", root, "", {56, 56}, {-70, 70});
        // These portraits have no level circle, so m_LevelBack stays unset here, unlike in the
        // popup for an already assigned manager.
        portrait->m_Level = ScreenBuilder::Label("Level", root, {60, 50}, {70, -70}, 28);
        portraits->m_Portraits.emplace_back(portrait);
    }
    w->m_Portraits = portraits;
    w->m_DescriptionIcon = ScreenBuilder::Decal("Icon", p, "", {90, 90}, {-360, 20});
    w->m_DescriptionText = ScreenBuilder::Label("Description", p, {640, 120}, {40, 20}, 32, {}, ui::TextAlignment::Left);
    // The colour is set by hand on the two dark labels. Calling DarkTexts on the panel would also
    // darken the level numbers on the portraits.
    w->m_DescriptionText->color = {0.25f, 0.2f, 0.2f, 1};
    w->m_TakeButton = ScreenBuilder::TextButton("Take", p, "button_green", {340, 110}, {-190, -400}, TextLocalizer::Localize("mainland/hire"), 36, ScreenPalette::kSlimCaption);
    auto* change = ScreenBuilder::Decal("Change", p, "button_blue", {340, 110}, {190, -400});
    w->m_ChangeButton = ScreenBuilder::ButtonOn(change);
    // The caption spans -140 to 60 and the price 60 to 160: they meet without overlapping, so
    // widening one means narrowing the other.
    ScreenBuilder::Label("Text", change->GetGameObject(), {200, 90}, {-40, 0}, 34, TextLocalizer::Localize("mainland/change"));
    w->m_PriceText = ScreenBuilder::Label("Price", change->GetGameObject(), {100, 90}, {110, 0}, 34);
    return w->GetGameObject();
}

GameObject* SuperManagerScreensPrefab::BuildMineCompletionPopup(GameObject* parent) {
    // A short confirmation with fixed texts, translated when it is built.
    auto* w = ScreenBuilder::WindowFrame<MineCompletionPopup>(parent, "MineCompletionPopup", true);
    GameObject* p = ScreenBuilder::Decal("Panel", w->GetGameObject(), "popup_plate", {760, 480}, {}, true)->GetGameObject();
    ScreenBuilder::Label("Title", p, {680, 160}, {0, 80}, 42, TextLocalizer::Localize("mine_completion_title"));
    w->m_CompletionButton = ScreenBuilder::TextButton("Completion", p, "button_green", {340, 110}, {0, -130}, TextLocalizer::Localize("mine_completion_button"), 36, ScreenPalette::kSlimCaption);
    w->m_CloseButton = ScreenBuilder::CloseButton(p, {330, 190}, 100, "upgrade_close");
    // In effect this darkens the title, which lies directly on the light plate.
    DarkTexts(p);
    return w->GetGameObject();
}

GameObject* SuperManagerScreensPrefab::BuildMineRestartPopup(GameObject* parent) {
    // The panel has no closing cross; its two buttons are the answers it offers. At 280 wide and
    // centred on -160 and 160, they leave a gap of 40.
    auto* w = ScreenBuilder::WindowFrame<MineRestartPopup>(parent, "MineRestartPopup", true);
    GameObject* p = ScreenBuilder::Decal("Panel", w->GetGameObject(), "popup_plate", {760, 480}, {}, true)->GetGameObject();
    ScreenBuilder::Label("Title", p, {680, 160}, {0, 80}, 42, TextLocalizer::Localize("mine_restart_title"));
    w->m_YesButton = ScreenBuilder::TextButton("Yes", p, "button_green", {280, 110}, {-160, -130}, TextLocalizer::Localize("mine_restart_yes"), 36, ScreenPalette::kSlimCaption);
    w->m_NoButton = ScreenBuilder::TextButton("No", p, "button_orange", {280, 110}, {160, -130}, TextLocalizer::Localize("mine_restart_no"), 36, ScreenPalette::kSlimCaption);
    DarkTexts(p);
    return w->GetGameObject();
}

// ---------------------------------------------------------------- the whole set

SuperManagerScreensController* SuperManagerScreensPrefab::Build(GameObject* windowsRoot) {
    // The controller gets an object of its own outside the windows' root, so switching that root
    // off does not switch the controller off.
    auto* screens = GameObject::Create("SuperManagerScreensController")->AddComponent<SuperManagerScreensController>();
    // The references must be set before the controller opens a window. Each builder returns the
    // root that carries the component, so the lookup finds the one just made.
    screens->m_SuperManagersWindow = BuildCollectionWindow(windowsRoot)->GetComponent<SuperManagersWindow>();
    screens->m_UpGradeManagerWindow = BuildUpgradeWindow(windowsRoot)->GetComponent<UpGradeManagerWindow>();
    screens->m_GemsShortagePopup = BuildGemsShortagePopup(windowsRoot)->GetComponent<GemsShortagePopup>();
    screens->m_AlreadyAssignedPopup = BuildAlreadyAssignedPopup(windowsRoot)->GetComponent<SuperManagerAlreadyAssignedPopup>();
    screens->m_InfoWindow = BuildInfoWindow(windowsRoot)->GetComponent<SuperManagerInfoWindow>();
    // These three are only placed under the root: the controller has no field for them, so other
    // code has to find them there.
    BuildGetSuperManagerWindow(windowsRoot);
    BuildMineCompletionPopup(windowsRoot);
    BuildMineRestartPopup(windowsRoot);
    // Last, so the reveal draws over every other window.
    screens->m_UnlockSuperManagerAnimation = BuildUnlockWindow(windowsRoot)->GetComponent<UnlockSuperManagerAnimation>();
    // This object is not returned or stored here; it exists on its own as the holder of the looks
    // shared by rarity and type.
    auto* views = GameObject::Create("SuperManagersRarityViewController")->AddComponent<SuperManagersRarityViewController>();
    // Entries are added in rarity order, so position r belongs to rarity r.
    for (std::size_t r = 0; r < 4; ++r) views->m_SuperManagersRarityViews.push_back({"sm_tint_panel", kRarity[r]});
    // The order mine, lift, trade must match TypeIcons.
    views->m_TypeSprites = {{"sm_type_mine", "shaft"}, {"sm_type_lift", "ElevatorUpgrade_Title"}, {"sm_type_trade", "WarehouseUpgrade_Title"}};
    // The returned controller still lacks its HUD button and the two callbacks for fragments and
    // held reveals, which are set after this call.
    return screens;
}

ui::Button* SuperManagerScreensPrefab::BuildHudButton(GameObject* hudCanvas, SuperManagerScreensController* screens) {
    // Takes the controller from Build. A null one is accepted: the button is still made, but
    // pressing it does nothing.
    auto* object = GameObject::Create("SuperManagersButton", hudCanvas);
    auto* rect = object->AddComponent<ui::RectTransform>();
    // Both anchors are the canvas's top left corner, so the size set below is the real size and
    // the position is measured from that corner.
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({ScreenBuilder::kHudColumnSize, ScreenBuilder::kHudColumnSize});
    // With the pivot in the middle this places the button's centre, 654 units below the top edge.
    // The shared column constants line it up with other buttons that use them.
    rect->SetAnchoredPosition({ScreenBuilder::kHudColumnX, -654});
    auto* image = object->AddComponent<ui::Image>();
    image->sprite = "sm_hud_button";
    auto* button = ScreenBuilder::ButtonOn(image);
    // The listener keeps its own copy of this reference and tests it at each press, so it does not
    // depend on the `screens` parameter after this call.
    Ref<SuperManagerScreensController> ref(screens);
    button->onClick.AddListener([ref] {
        if (ref) ref->ShowSuperManagersWindow();
    });
    // The controller needs this link to show or hide the button with the feature; until it is set,
    // there is no button for it to switch.
    if (screens) screens->m_HudButton = object;
    return button;
}
