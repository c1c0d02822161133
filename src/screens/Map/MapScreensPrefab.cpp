/*
 * Builds the map's object trees in code: it creates nodes, pictures and labels, hangs components
 * on them and fills the references those components work with later. The file-local builders each
 * make one part and hand back its component, and BuildWindow joins the parts. Sea, waves, islands
 * and popup go on the movable board, while clouds, bottom panel and small islands hang on the
 * window root and keep their place on the screen. Creation order matters, because later siblings
 * are drawn over earlier ones. The map's taps are wired up afterwards, in MapWindow::AtInit.
 */
#include "screens/Map/MapScreensPrefab.h"

#include <string>

#include "core/TextLocalizer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Common/ScreenPalette.h"
#include "screens/Tutorial/TutorialScreensPrefab.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/WindowSystemBuilder.h"

namespace {

using engine::GameObject;
using namespace ScreenBuilder;
using Windows::Map::MapIsland;
using Windows::Map::MapLocation;

// Where each island lies on the board and where its locations lie on it, in board units.
constexpr ui::Vector2 kIslandPlaces[] = {{-300, -1200}, {300, -720}, {-300, -240}, {300, 240}, {-300, 720}, {300, 1200}};
// Indexed by the location's number from zero, so BuildIsland's loop of five needs five entries
// here. MapWindow::PopupOffset relies on the sides: the second and fifth lie left of the island's
// middle, the third and fourth right of it. Moving one across means changing its offset there too.
constexpr ui::Vector2 kLocationPlaces[] = {{0, -170}, {-240, -40}, {240, -40}, {150, 150}, {-150, 150}};
// Sizes the bottom panel and also lifts the column of small islands, so a change here moves both.
constexpr float kBottomPanelHeight = 170;
// The height each small island takes in their column.
constexpr float kSmallIslandStep = 140;

// One entry of an island, built in the form for every state at once: an open part, a closed part
// and the pieces common to both. The state is chosen later by MapWindow::ValidateWindow through
// SetOpen, SetBuy and SetClose. The key has to be set here, since the window looks up the config
// and handles taps by it.
MapLocation* BuildLocation(GameObject* parent, const LocationKey& key, ui::Vector2 pos) {
    GameObject* root = Node("Location" + std::to_string(static_cast<int>(key.location) + 1), parent, {210, 250}, pos);
    auto* location = root->AddComponent<MapLocation>();
    location->key = key;
    location->locks_pair = {"map_lock_good", "map_lock_bad"};
    GameObject* open = MapScreensPrefab::BuildLocationFace(root, location);
    // Clock and price plate are children of the open part, so hiding that part takes them with it.
    location->clockIcon = Picture("Clock", open, "map_clock", {60, 60}, {70, 70}, false);
    location->clockIcon->GetGameObject()->SetActive(false);
    GameObject* price = Picture("PriceIcon", open, "map_price_plate", {200, 56}, {0, -88}, false)->GetGameObject();
    auto* priceIcon = price->AddComponent<Windows::Map::MapPriceIcon>();
    priceIcon->m_Icon = Picture("Coin", price, "", {46, 46}, {-74, 0}, false);
    priceIcon->m_TextPrice = Label("Amount", price, {150, 50}, {18, 0}, 32);
    location->priceIcon = priceIcon;
    // The same text is reachable by two names, so a write through either changes the one amount on
    // the plate.
    location->money = priceIcon->m_TextPrice;

    GameObject* closed = Picture("ClosePart", root, "map_location_locked", {140, 140}, {0, 20}, false)->GetGameObject();
    location->close_part = closed;
    // The label hangs on the root and not on the open or closed part, so switching between the
    // parts leaves it alone.
    location->label = Label("Label", root, {260, 44}, {0, -112}, 30);

    GameObject* choose = Node("Choose", root, {190, 190}, {0, 20});
    auto* animation = choose->AddComponent<ChooseLocationAnimation>();
    animation->maskImage = Picture("Mask", choose, "map_location_mask", {190, 190}, {}, false);
    // The mask has to be assigned first, so that the animation already has its picture when it is
    // put into its resting state.
    animation->SetDefault();
    location->chooseLocationAnimation = animation;
    return location;
}

// The number, one above the enum value, names both the object and its picture, so each island
// built here needs a map_island sprite with the matching number. Locations are added in enum
// order, because MapWindow::GetMapIsland uses the location's value as an index into this list.
MapIsland* BuildIsland(GameObject* board, Island island, ui::Vector2 pos) {
    const int number = static_cast<int>(island) + 1;
    GameObject* root = Picture("Island" + std::to_string(number), board, "map_island_" + std::to_string(number), {780, 560}, pos, false)->GetGameObject();
    auto* mapIsland = root->AddComponent<MapIsland>();
    mapIsland->island = island;
    for (int i = 0; i < 5; ++i)
        mapIsland->locations.emplace_back(BuildLocation(root, LocationKey(island, static_cast<Location>(i)), kLocationPlaces[i]));
    return mapIsland;
}

// Builds the forms for entering and for buying on one panel. Star row and prestige price share one
// place, and so do the two buttons, so only one of each pair can be shown at a time.
Windows::Map::MapPopup* BuildPopup(GameObject* board) {
    // Under the popup and over the rest of the board, far past its edges: a tap beside the
    // popup puts it away, a drag still moves the map (the drag turns the cover's click off).
    ui::Image* outside = Picture("PopupOutside", board, "white", {MapScreensPrefab::kBoardWidth * 3, MapScreensPrefab::kBoardHeight * 3}, {}, true);
    // Fully transparent, so the board stays visible through the cover while it still takes the
    // taps.
    outside->color = {0, 0, 0, 0};
    ui::Button* tapOutside = ButtonOn(outside);
    // Starts hidden like the popup itself; left active, this cover of three boards each way would
    // catch taps meant for the locations.
    outside->GetGameObject()->SetActive(false);
    GameObject* root = Picture("Popup", board, "map_popup_panel", {560, 470}, {}, true)->GetGameObject();
    auto* popup = root->AddComponent<Windows::Map::MapPopup>();
    popup->m_TapOutside = tapOutside;
    popup->icon = Picture("Icon", root, "", {140, 140}, {-170, 110}, false);
    popup->name_lbl = Label("Name", root, {340, 70}, {80, 150}, 40);

    GameObject* stars = Node("Prestige", root, {340, 70}, {80, 70});
    auto* row = stars->AddComponent<MapPrestigeRow>();
    for (int i = 0; i < 5; ++i) {
        // Steps of 68 centre five stars on the row: x runs -136, -68, 0, 68, 136. Each is 60 wide,
        // which leaves gaps of 8 and makes the row 332 wide inside its 340. The unlit picture
        // stays visible and the lit one covers it.
        GameObject* star = Picture("Star" + std::to_string(i + 1), stars, "map_star_off", {60, 60}, {-136.f + 68.f * static_cast<float>(i), 0}, false)->GetGameObject();
        auto* on = Picture("Active", star, "map_star_on", {60, 60}, {}, false);
        on->GetGameObject()->SetActive(false);
        // The number is a child of the lit picture, so MapPrestigeRow hides both by switching off
        // that one object. The braces follow the field order of PrestigeStar: amount first, then
        // the star.
        row->active_stars.push_back({Label("Amount", on->GetGameObject(), {50, 40}, {0, -2}, 24), on});
    }
    popup->prestige = row;

    // Has the same size and place as the star row above, and would overlap it if both were active.
    GameObject* prestigePrice = Node("PricePrestige", root, {340, 70}, {80, 70});
    Picture("Star", prestigePrice, "map_star_on", {60, 60}, {-100, 0}, false);
    popup->m_PricePrestigeText = Label("Text", prestigePrice, {200, 60}, {30, 0}, 36);
    popup->m_PricePrestigePart = prestigePrice;

    GameObject* barrier = Node("Barrier", root, {500, 60}, {0, -30});
    auto* barrierRow = barrier->AddComponent<BarrierMapRow>();
    barrierRow->titlebarrier = Label("Title", barrier, {220, 50}, {-120, 0}, 32);
    barrierRow->timerBarrier = Label("Timer", barrier, {240, 50}, {120, 0}, 32);
    // Hidden until the popup is opened for a location that needs the row.
    barrier->SetActive(false);
    popup->barrierMapRow = barrierRow;

    auto* buyImage = Picture("BuyButton", root, "button_green", {320, 110}, {0, -150}, true);
    auto* buy = buyImage->GetGameObject()->AddComponent<Windows::Map::MapBuyButton>();
    // The click button and MapBuyButton sit on the same object as the green picture, which is also
    // the button's target graphic.
    buy->m_Button = buyImage->GetGameObject()->AddComponent<ui::Button>();
    buy->m_Button->targetGraphic = buyImage;
    buy->coin_img = Picture("Coin", buyImage->GetGameObject(), "", {60, 60}, {-100, 0}, false);
    buy->m_MoneyLbl = Label("Price", buyImage->GetGameObject(), {200, 90}, {30, 0}, 44);
    // A dark red reads on the green button.
    buy->text_colors = {{1, 1, 1, 1}, {0.55f, 0.04f, 0.04f, 1}};
    popup->buy_button = buy;
    // Lies exactly over the buy button, and being created later it would cover it if both were
    // active.
    popup->enter_button = TextButton("EnterButton", root, "button_blue", {320, 110}, {0, -150}, TextLocalizer::Localize("Map_Enter"), 42);
    // MapWindow::ListenLocationClick switches the popup on when a location is tapped.
    root->SetActive(false);
    return popup;
}

// Makes three clouds, each with a start and an end marker. The markers stand at 820 and -820, and
// with half a cloud being 210 wide its edge is at 610, past the screen's half width of 540, so a
// cloud appears and vanishes out of sight. Each path also sinks by 60, the first from 620 to 560.
CloudRoot* BuildClouds(GameObject* parent) {
    GameObject* root = Node("Clouds", parent, {1080, 1920});
    auto* clouds = root->AddComponent<CloudRoot>();
    // Three clouds crossing the screen at different heights, right to left.
    const float heights[] = {620, 80, -520};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        GameObject* from = Node("From" + n, root, {10, 10}, {820, heights[i]});
        GameObject* to = Node("To" + n, root, {10, 10}, {-820, heights[i] - 60});
        GameObject* cloud = Picture("Cloud" + n, root, "map_cloud", {420, 210}, {820, heights[i]}, false)->GetGameObject();
        cloud->GetComponent<ui::Image>()->color.a = 0.85f;
        // The cloud already stands at its start marker, so it is off the screen before the first
        // movement.
        clouds->m_Clouds.emplace_back(cloud, from, to);
    }
    return clouds;
}

// The sea's waves lie on the board under the islands. Half a board unit per wave unit keeps
// their places (twice the screen each way) on the board.
RootWave* BuildWaves(GameObject* board) {
    GameObject* root = Node("Waves", board, {0, 0});
    root->localScale = {0.5f, 0.5f, 1};
    auto* waves = root->AddComponent<RootWave>();
    GameObject* item = Node("Wave", root, {200, 100});
    auto* wave = item->AddComponent<WaveItem>();
    // Frame names count from zero up to kFrames - 1, so raising kFrames calls for as many more
    // numbered sprites.
    for (int i = 0; i < WaveItem::kFrames; ++i) wave->spriteList.push_back("map_wave_" + std::to_string(i));
    wave->icon = Picture("Icon", item, "map_wave_0", {200, 100}, {}, false);
    wave->radius = 100;
    // This wave is only the pattern handed over as the prefab, so it stays hidden itself.
    item->SetActive(false);
    waves->prefab = wave;
    waves->amountWave = 28;
    waves->minRandomTime = 2.5f;
    waves->maxRandomTime = 5;
    return waves;
}

// The bottom panel: the prestige overview on the left, back to the mine in the middle, the
// collection of the other locations' earnings on the right.
BottonPanelMapWindow* BuildBottomPanel(GameObject* root, MapWindow* window) {
    GameObject* bottom = Picture("BottomPanel", root, "bottom_panel", {1080, kBottomPanelHeight}, {}, true)->GetGameObject();
    auto* bottomRect = bottom->GetComponent<ui::RectTransform>();
    bottomRect->SetAnchors({0.5f, 0}, {0.5f, 0});
    // With the anchor on the screen's bottom edge, half the height (85) puts the panel's lower
    // edge exactly on it.
    bottomRect->SetAnchoredPosition({0, kBottomPanelHeight / 2});
    auto* panel = bottom->AddComponent<BottonPanelMapWindow>();
    // The button lies on the panel but belongs to the window, because closing the map is the
    // window's work and MapWindow::AtInit hooks it up.
    window->closeButton = TextButton("CloseButton", bottom, "button_orange", {300, 116}, {0, 0}, TextLocalizer::Localize("Map_Back"), 42);
    // An icon at the button's left and its caption beside it.
    auto iconButton = [bottom](const std::string& name, const std::string& look, const std::string& icon, const std::string& caption, float x) {
        // At x = 360 and 320 wide, a side button spans 200 to 520. That leaves 50 to the middle
        // button, which ends at 150, and 20 to the screen's edge at 540; the left side mirrors it.
        ui::Button* button = ImageButton(name, bottom, look, {320, 116}, {x, 0});
        Picture("Icon", button->GetGameObject(), icon, {84, 84}, {-104, 2}, false);
        Label("Text", button->GetGameObject(), {200, 90}, {46, 0}, 38, caption, ScreenPalette::kWhiteLine);
        return button;
    };
    panel->prestigeButton = iconButton("PrestigeButton", "button_blue", "Prestige", TextLocalizer::Localize("Map_Prestige"), -360);
    panel->openCollectButton = iconButton("CollectButton", "button_green", "map_collect_icon", TextLocalizer::Localize("Map_Collect"), 360);
    return panel;
}

// The four small islands standing in a column by the right edge, above the bottom panel: the
// shop, the research lab, the expeditions and the worker cards, each an icon on a little
// island with its name on a plate. The gated ones carry a lock while their gate is closed.
SmalIslands* BuildSmallIslands(GameObject* root) {
    GameObject* column = Node("SmalIslands", root, {160, 4 * kSmallIslandStep});
    auto* columnRect = column->GetComponent<ui::RectTransform>();
    columnRect->SetAnchors({1, 0}, {1, 0});
    // The column is 560 high, so its centre sits at 170 + 280 + 14 = 464 and its lower end at 184,
    // which is 14 above the bottom panel. Being 160 wide and 86 in from the right edge, it keeps a
    // margin of 6.
    columnRect->SetAnchoredPosition({-86, kBottomPanelHeight + 2 * kSmallIslandStep + 14});
    auto* islands = column->AddComponent<SmalIslands>();
    struct Entry {
        const char* name;
        const char* islandSprite;
        const char* icon;
        const char* caption;
        // Points at the field of SmalIslands that receives the finished button, so one loop can
        // build all four and still fill separate fields.
        engine::Ref<ui::Button>* slot;
    };
    const Entry entries[] = {{"ShopIsland", "map_island_2", "map_shop_icon", "Map_Shop", &islands->btnShop},
                             {"ResearchIsland", "map_island_3", "LevelUpResearch", "Map_Research", &islands->btnRes},
                             {"ExpeditionIsland", "map_island_4", "Expedition", "Map_Expeditions", &islands->btnExp},
                             {"CardsIsland", "map_island_5", "cards_hud_button", "Map_Cards", &islands->btnCard}};
    // Starts one and a half steps above the column's middle, so four rows come out centred: 210,
    // 70, -70 and -210.
    float y = 1.5f * kSmallIslandStep;
    for (const Entry& entry : entries) {
        ui::Button* button = ImageButton(entry.name, column, entry.islandSprite, {156, 112}, {0, y});
        Picture("Icon", button->GetGameObject(), entry.icon, {80, 80}, {0, 18}, false);
        GameObject* plate = Picture("Plate", button->GetGameObject(), "map_price_plate", {160, 42}, {0, -44}, false)->GetGameObject();
        Label("Text", plate, {150, 38}, {0, 0}, 25, TextLocalizer::Localize(entry.caption), ScreenPalette::kWhiteLine);
        *entry.slot = button;
        y -= kSmallIslandStep;
    }
    // The lock sits by the icon's top corner, clear of the name.
    auto lock = [](ui::Button* button) {
        GameObject* badge = TutorialScreensPrefab::BuildLockBadge(button->GetGameObject());
        // Moves the padlock only if the badge was made and has a child named Lock; otherwise the
        // badge is returned as it is.
        if (GameObject* padlock = badge ? badge->Find("Lock") : nullptr) padlock->GetComponent<ui::RectTransform>()->SetAnchoredPosition({46, 44});
        return badge;
    };
    // Only the expedition and card buttons get a badge; the shop and the research lab have none.
    islands->expLock = lock(islands->btnExp.Get());
    islands->cardLock = lock(islands->btnCard.Get());
    return islands;
}

}  // namespace

// Needs an existing location component, and fills its click catcher, back picture, open part and
// icon. The back is created before the open part, so the icon is drawn over it, and both share one
// centre. BuildLocation uses the returned node as the parent for its clock and price.
GameObject* MapScreensPrefab::BuildLocationFace(GameObject* root, MapLocation* location) {
    location->click_catcher = ImageButton("Back", root, "map_location_back", {190, 190}, {0, 20});
    location->m_BackLocation = location->click_catcher->GetGameObject()->GetComponent<ui::Image>();
    GameObject* open = Node("OpenPart", root, {190, 190}, {0, 20});
    location->open_part = open;
    location->icon = Picture("Icon", open, "", {140, 140}, {}, false);
    return open;
}

// Assembles the map window. The board's children are created from the bottom layer up: sea,
// islands, the layer for the highlighted location, then the popup with its cover. The camera and
// movement objects come after the board because they keep references to it.
GameObject* MapScreensPrefab::BuildWindow(GameObject* parent) {
    GameObject* root = PopupRoot("MapWindow", parent);
    auto* sea = root->AddComponent<ui::Image>();
    sea->color = {0.23f, 0.52f, 0.78f, 1};
    auto* window = root->AddComponent<MapWindow>();

    // The board is seen through the zoom camera: the view is scaled by the camera's distance,
    // the main map moves in world units under it, and its content is laid out in board units.
    GameObject* view = Node("MapView", root, {0, 0});
    GameObject* mainMap = Node("MainMap", view, {0, 0});
    mainMap->localScale = {1 / MapWindow::kBoardUnit, 1 / MapWindow::kBoardUnit, 1};
    window->m_MainMap = mainMap;
    Picture("Sea", mainMap, "map_sea", {kBoardWidth, kBoardHeight}, {}, false);
    const Island order[] = {Island::Island1, Island::Island2, Island::Island3, Island::Island4, Island::Island5, Island::Island6};
    for (int i = 0; i < 6; ++i) window->islands.emplace_back(BuildIsland(mainMap, order[i], kIslandPlaces[i]));
    // An empty layer at the board's origin, above the islands. MapWindow::Highlight moves the
    // current location onto it.
    window->m_SelectIsland = Node("SelectIsland", mainMap, {0, 0});
    window->popup = BuildPopup(mainMap);

    GameObject* cameraObject = GameObject::Create("ZoomCamera", root);
    auto* camera = cameraObject->AddComponent<ZoomCamera>();
    camera->m_View = view;
    camera->m_Board = mainMap;
    camera->m_FocalLength = 900;

    auto* movement = GameObject::Create("MapMovement", root)->AddComponent<MapMovement>();
    movement->m_ZoomCamera = camera;
    movement->m_MovePart = mainMap;
    movement->m_Window = window;
    movement->m_LimitMaxZoom = {-12, -6};
    // Near enough to the board's edge that the sea around it never shows; nearer, the
    // camera's margin widens the sides further.
    movement->m_LimitsXMin = {-4.8f, -6.6f};
    movement->m_LimitsXMax = {4.8f, 6.6f};
    movement->m_LimitsYMin = {-5.2f, -11.6f};
    movement->m_LimitsYMax = {5.2f, 11.6f};
    movement->m_LimitZ = {0, 0};
    window->m_MapMovement = movement;
    // MapWindow::AtClose sets the camera back to this same depth, so a change here belongs there
    // as well. Apply has to follow, as it brings the view into line with the new camera position.
    cameraObject->localPosition = {0, 0, movement->LimitMinZoom() * 0.75f};
    camera->Apply();
    // The player starts on the first island, at the bottom of the board.
    mainMap->localPosition = {-kIslandPlaces[0].x / MapWindow::kBoardUnit, movement->m_LimitsYMax.Lerp(0.5f), 0};

    // Hangs on the window root after the map view and before the panels, so the clouds pass over
    // the board but under the buttons, and do not move when the map is dragged.
    window->cloudRoot = BuildClouds(root);
    window->rootWave = BuildWaves(mainMap);
    // The waves are created last on the board and would be drawn over islands and popup. Index 1
    // puts them directly after the sea at index 0, and so beneath everything else.
    window->rootWave->GetGameObject()->SetSiblingIndex(1);

    window->bottonPanelMapWindow = BuildBottomPanel(root, window);
    window->smalIslands = BuildSmallIslands(root);

    auto* exec = PopupAnimator(root);
    exec->start_scale = 0.9f;
    exec->m_IsFullScreenWindow = true;
    exec->m_IsUseBackground = false;
    // Does not let the back action close the map; the panel's close button is the way out.
    exec->m_AllowBackClose = false;
    exec->show_bottom_panel = false;
    // Stays inactive until MapWindow::AtShow switches it on.
    root->SetActive(false);
    return root;
}

// The notice about a new location. Icon and title have no content yet and are kept as references
// for the window to fill.
GameObject* MapScreensPrefab::BuildOpenLocationWindow(GameObject* parent) {
    GameObject* root = PopupRoot("OpenLocationWindow", parent);
    GameObject* panel = Picture("Panel", root, "map_popup_panel", {860, 620}, {}, true)->GetGameObject();
    auto* window = root->AddComponent<OpenLocationWindow>();
    GameObject* ring = Picture("Icon", panel, "map_location_back_current", {200, 200}, {0, 160}, false)->GetGameObject();
    // The new mine's own picture inside the ring, as the map shows it.
    window->icon = Picture("Picture", ring, "", {148, 148}, {}, false);
    window->titlePopap = Label("Title", panel, {780, 200}, {0, -40}, 52);
    window->continueButton = TextButton("ContinueButton", panel, "button_green", {360, 120}, {0, -220}, TextLocalizer::Localize("Map_Continue"), 42);
    // Comes after all the content has been created, as in the download notice below.
    FinishPopup(root);
    return root;
}

GameObject* MapScreensPrefab::BuildDownloadBundleNowWindow(GameObject* parent) {
    GameObject* root = PopupRoot("DownloadBundleNowWindow", parent);
    GameObject* panel = Picture("Panel", root, "map_popup_panel", {860, 560}, {}, true)->GetGameObject();
    auto* window = root->AddComponent<DownloadBundleNowWindow>();
    // Title and message are localized once, while the window is built, so their texts are those of
    // the language in force at that moment.
    Label("Title", panel, {760, 90}, {0, 190}, 52, TextLocalizer::Localize(DownloadBundleNowWindow::m_TitleKey));
    Label("Message", panel, {760, 200}, {0, 20}, 40, TextLocalizer::Localize(DownloadBundleNowWindow::m_MessageKey));
    window->okButton = TextButton("OkButton", panel, "button_green", {320, 116}, {0, -180}, TextLocalizer::Localize("DownloadNow_Ok"), 42);
    // Centred 50 units in from the panel's right and top edges, which lie at 430 and 280.
    window->closeButton = CloseButton(panel, {380, 230}, 90);
    FinishPopup(root);
    return root;
}

void MapScreensPrefab::Build(GameObject* windowsRoot) {
    BuildWindow(windowsRoot);
    BuildOpenLocationWindow(windowsRoot);
    BuildDownloadBundleNowWindow(windowsRoot);
}
