/*
 * Builds the research lab's screens in code: the window with its board of trees, five popups, a
 * HUD button and the HUD's point counters. Build starts with BuildWindow, because most popups need
 * the board's movement that it leaves in swipeResearch, and ends with the ResearchScreens object
 * that opens these windows. BuildWindow places one tree per island and fills it through BuildNode,
 * then sets up the zoom camera and the limits for dragging. Each window is put together while
 * active and hidden as its last step. The two HUD methods work on a canvas of their own and can be
 * called apart from Build.
 */
#include "screens/Research/ResearchScreensPrefab.h"

#include <cmath>

#include "core/Hollin/Beans.h"
#include "core/TextLocalizer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progression/Research/ResearchController.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Common/ScreenPalette.h"
#include "screens/Research/ResearchPointsIndicator.h"
#include "screens/Research/ResearchPopups.h"
#include "screens/Research/ResearchScreens.h"
#include "screens/Research/ResearchWindow.h"
#include "ui/Camera/ResearchMovement.h"
#include "ui/Camera/ZoomCamera.h"
#include "ui/Research/ResearchLine.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/WindowSystemBuilder.h"

namespace {

using engine::GameObject;
using namespace ScreenBuilder;

// Captions keep a thinner margin inside these buttons.

// The trees on the board, left to right; three fit the screen and the board scrolls to the rest.
constexpr Island kIslands[] = {Island::Island1, Island::Island2, Island::Island3, Island::Island4, Island::Island5, Island::Island6};
// Nodes per tree; a tree with fewer researches hides the rest. Each tree is a trunk that ends
// in a knot, where two branches start side by side.
constexpr int kNodes = 12;
// kNodes has to equal kTrunk + 2 * kBranch, here 4 + 2 * 4 = 12. With one node more, index 12
// would wrap round to row 4 of the second branch and lie exactly on node 8.
constexpr int kTrunk = 4, kBranch = 4;
constexpr int kRows = kTrunk + kBranch;
// Two branch nodes side by side sit at -75 and 75 and span 280 of the column's 310 units. With
// nodes of 130 this leaves a gap of 20 between neighbours, across as well as down.
constexpr float kColumn = 310, kRow = 150, kBranchOffset = 75;
constexpr float kNodeSize = 130;
// The board's frame, and the zoom camera's depths: the usual one shows the board at one
// canvas unit per unit, farther shows more of it and nearer magnifies it.
// The frame ends where the detail panel begins.
constexpr float kFrameWidth = 940, kFrameHeight = 910;
// Focal length over depth is the number of canvas units per world unit: 900 / 9 = 100 at the usual
// depth, about 82 at the far one and 180 at the near one. A change to the focal length or the
// usual depth has to keep that 100 in step with ResearchWindow::kBoardUnit.
constexpr float kFocalLength = 900;
constexpr float kDepthUsual = 9, kDepthFar = 11, kDepthNear = 5;

// Common start of the popups: root, panel, window component, animator. The window and the panel
// come back through the reference parameters. The root is returned still active, so the caller has
// to hide it once the content is in place.
template <typename T>
GameObject* Popup(const char* name, GameObject* parent, ui::Vector2 size, T*& window, GameObject*& panel) {
    GameObject* root = PopupRoot(name, parent);
    panel = Picture("Panel", root, "achievement_popup_panel", size)->GetGameObject();
    window = root->AddComponent<T>();
    PopupAnimator(root);
    return root;
}

// A row of five stars centred on pos: with size 22 their centres run from -44 to 44. They ignore
// touches, so a press on them goes to what lies behind, and the Filled type allows a star to be
// drawn in part.
ResearchStars* Stars(GameObject* parent, ui::Vector2 pos, float size) {
    GameObject* row = Node("Stars", parent, {size * 5, size}, pos);
    auto* stars = row->AddComponent<ResearchStars>();
    for (int i = 0; i < 5; ++i) {
        ui::Image* star = Picture("Star", row, "map_star_on", {size, size}, {(i - 2) * size, 0});
        star->raycastTarget = false;
        star->type = ui::ImageType::Filled;
        stars->stars.emplace_back(star);
    }
    return stars;
}

}  // namespace

// Builds one node of a tree from its index alone: 0 to 3 go down the trunk, 4 to 7 down the left
// branch and 8 to 11 down the right one. Index 9, for example, gets row 4 + 5 % 4 = 5 and x = 75.
// The parent's centre is the place of row 0, and later rows go down from there.
ResearchLine* ResearchScreensPrefab::BuildNode(GameObject* parent, int index) {
    const bool trunk = index < kTrunk;
    const bool secondBranch = index >= kTrunk + kBranch;
    const int row = trunk ? index : kTrunk + (index - kTrunk) % kBranch;
    const float x = trunk ? 0 : secondBranch ? kBranchOffset : -kBranchOffset;
    // True for indexes 4 and 8, the two nodes that hang from the knot at index 3 and not from the
    // node before them in the list.
    const bool branchHead = !trunk && (index - kTrunk) % kBranch == 0;
    GameObject* object = Node("Research", parent, {kNodeSize, kNodeSize}, {x, -kRow * static_cast<float>(row)});
    // The second branch's head opens with the knot; the first follows the knot in the list anyway.
    ResearchLine* line = branchHead && secondBranch ? object->AddComponent<ResearchLineFirstBranch>() : object->AddComponent<ResearchLine>();
    line->ID = index;
    line->knot = index == kTrunk - 1;
    const float gap = kRow - kNodeSize;
    // Each piece is stored in the node's own lines, so a node owns the connector that leads up to
    // it. Node 0 has nothing above it and its list stays empty.
    auto connector = [&](ui::Vector2 size, ui::Vector2 pos) {
        ui::Image* piece = Picture("Line", object, "", size, pos);
        piece->raycastTarget = false;
        line->lines.emplace_back(piece);
    };
    if (branchHead) {
        // Up to half the gap, across to the trunk, and up to the knot.
        const float toTrunk = -x;
        // Traced for node 8, with x = 75: the first piece rises from the node's edge at 65 to mid
        // = 75, the second runs along that height to the trunk at -75, and the third rises from 75
        // to 85, the lower edge of the knot one row up.
        const float mid = kNodeSize / 2 + gap / 2;
        connector({12, gap / 2}, {0, kNodeSize / 2 + gap / 4});
        // The extra 12 is the thickness of a line, half of it at either end, so the bar reaches
        // the outer sides of both upright pieces and the corners have no notch.
        connector({std::abs(toTrunk) + 12, 12}, {toTrunk / 2, mid});
        connector({12, gap / 2}, {toTrunk, mid + gap / 4});
    } else if (index > 0) {
        // The connector up to the node before, behind the node.
        connector({12, gap}, {0, kRow / 2});
    }
    // Created after the connectors so that it is drawn over their ends. It carries the button; the
    // icon, stars and marker that follow lie on top of it and ignore touches, so a press anywhere
    // on the node reaches it.
    line->backImage = Picture("Back", object, "", {kNodeSize, kNodeSize});
    auto* button = line->backImage->GetGameObject()->AddComponent<ui::Button>();
    button->targetGraphic = line->backImage.Get();
    line->selectButton = button;
    line->icon = Picture("Icon", object, "", {96, 96}, {0, 8});
    line->icon->raycastTarget = false;
    line->stars = Stars(object, {0, -48}, 22);
    line->canUpdateResearch = Picture("Marker", object, "", {44, 44}, {52, 52});
    line->canUpdateResearch->raycastTarget = false;
    return line;
}

namespace {

// The board's limits follow from its size and the frame's: at every depth the board covers
// the frame, never showing past its edges. Both are straight lines in the camera's depth, as
// the limits and the side margin are.
void SetBoardLimits(ResearchMovement& movement, float boardWidth, float boardHeight) {
    // Limits are in world units, while the frame and the board are measured in canvas units, hence
    // the divisions. left and top are the distances from the board's pivot to its left and top
    // edges, which the pivot set in BuildWindow makes equal to half the frame.
    constexpr float unit = ResearchWindow::kBoardUnit;
    const float left = kFrameWidth / 2 / unit, top = kFrameHeight / 2 / unit;
    // Half of what the frame shows at a depth, in world units: 940 / 2 * 9 / 900 = 4.7 at the
    // usual depth, and about 5.7 at the far one.
    auto halfFrame = [](float size, float depth) { return size / 2 * depth / kFocalLength; };
    auto margin = [&](float depth) { return (movement.LimitMinZoom() + depth) * BoardMovement::m_Factor; };
    // Apart from the margin, the greatest x puts the board's left edge on the frame's left edge,
    // and the least x puts the right edge on the right one. The margin widens the range by the
    // same amount on both sides.
    auto xMax = [&](float d) { return left - halfFrame(kFrameWidth, d) + margin(d); };
    auto xMin = [&](float d) { return halfFrame(kFrameWidth, d) + left - boardWidth / unit - margin(d); };
    // The same for height, without a margin: at the least y the top edges meet, at the greatest y
    // the bottom edges do. If the pivot in BuildWindow changes, left and top have to change with
    // it.
    auto yMin = [&](float d) { return halfFrame(kFrameHeight, d) - top; };
    auto yMax = [&](float d) { return boardHeight / unit - top - halfFrame(kFrameHeight, d); };
    // In each pair the far depth comes first and the near one second, the order m_LimitMaxZoom
    // uses too. At depth 11 the frame takes in about 1149 by 1112 board units, which fits the
    // board's 1860 by 1280. Past a depth of about 12.6, or with fewer rows, the least y would rise
    // above the greatest.
    movement.m_LimitsXMax = {xMax(kDepthFar), xMax(kDepthNear)};
    movement.m_LimitsXMin = {xMin(kDepthFar), xMin(kDepthNear)};
    movement.m_LimitsYMin = {yMin(kDepthFar), yMin(kDepthNear)};
    movement.m_LimitsYMax = {yMax(kDepthFar), yMax(kDepthNear)};
    movement.m_LimitZ = {0, 0};
}

}  // namespace

GameObject* ResearchScreensPrefab::BuildWindow(GameObject* parent) {
    GameObject* root = PopupRoot("ResearchWindow", parent);
    GameObject* panel = Picture("Panel", root, "achievement_window_panel", {1000, 1640})->GetGameObject();
    auto* window = root->AddComponent<ResearchWindow>();
    Label("Title", panel, {760, 90}, {0, 740}, 56, TextLocalizer::Localize("ResearchWindow_Title"));
    window->closeButton = CloseButton(panel, {430, 740}, 110);

    // The board: every island's tree side by side, dragged and pinched inside its frame. It is
    // seen through the zoom camera: the view is scaled by the camera's distance, the board
    // moves in world units under it, and its content is laid out in canvas units.
    GameObject* viewport = Node("Board", panel, {kFrameWidth, kFrameHeight}, {0, 205});
    viewport->AddComponent<ui::Image>()->color = {0.1f, 0.12f, 0.18f, 0.6f};
    viewport->AddComponent<ui::RectMask2D>();
    // Has no size of its own: it is a point in the middle of the frame, and scaling it zooms the
    // board about that middle.
    GameObject* view = Node("BoardView", viewport, {0, 0});
    const float width = kColumn * static_cast<float>(std::size(kIslands));
    const float height = kRow * kRows + 80;
    GameObject* board = Node("MoovingPart", view, {width, height});
    // Brings content laid out in canvas units down to world units. At the usual depth the view's
    // scale cancels this one, and the content appears at the size written here.
    board->localScale = {1 / ResearchWindow::kBoardUnit, 1 / ResearchWindow::kBoardUnit, 1};
    // At the board's place zero its top left corner is at the frame's, at the usual depth.
    board->GetComponent<ui::RectTransform>()->SetPivot({kFrameWidth / 2 / width, 1 - kFrameHeight / 2 / height});
    // Zero is counted from the pivot, a point 470 right of and 455 below the board's top left
    // corner, so that point now lies in the middle of the frame.
    board->localPosition = {};
    window->moovingPart = board;
    for (std::size_t t = 0; t < std::size(kIslands); ++t) {
        // Placed from the board's top left corner, as the anchors set below say: the first
        // column's centre is at 155, the last one's at 1705, and each is half the board's height
        // down.
        GameObject* column = Node("Tree", board, {kColumn, height}, {kColumn * (static_cast<float>(t) + 0.5f), -height / 2});
        auto* columnRect = column->GetComponent<ui::RectTransform>();
        columnRect->SetAnchors({0, 1}, {0, 1});
        auto* tree = column->AddComponent<ResearchContinent>();
        tree->island = kIslands[t];
        Label("Island", column, {kColumn - 120, 50}, {-50, height / 2 - 34}, 32,
              TextLocalizer::Localize("ResearchIsland_" + std::to_string(t + 1)));
        Picture("PointIcon", column, "LevelUpResearch", {40, 40}, {70, height / 2 - 34})->raycastTarget = false;
        tree->points = Label("Points", column, {70, 50}, {120, height / 2 - 34}, 32);
        // The first row lies 155 below the column's top: 80 for the heading and half a row. The
        // eighth is then at 1205 and its nodes end at 1270, just inside the height of 1280. A
        // change to the heading has to be made in height too.
        GameObject* nodes = Node("Nodes", column, {kColumn, height - 80}, {0, height / 2 - 80 - 75});
        // Nodes are added in index order, so a node's place in lines equals its ID.
        for (int i = 0; i < kNodes; ++i) tree->lines.emplace_back(BuildNode(nodes, i));
        window->researchContinents.emplace_back(tree);
    }
    GameObject* cameraObject = GameObject::Create("ZoomCamera", viewport);
    auto* camera = cameraObject->AddComponent<ZoomCamera>();
    camera->m_View = view;
    camera->m_Board = board;
    camera->m_FocalLength = kFocalLength;
    // The camera stands in front of the board on the negative side, so its z is the depth with a
    // minus sign; the zoom range below is written the same way. Apply comes after it, once the
    // references, the focal length and the distance are in place.
    cameraObject->localPosition = {0, 0, -kDepthUsual};
    camera->Apply();
    auto* movement = GameObject::Create("ResearchMovement", root)->AddComponent<ResearchMovement>();
    movement->m_ZoomCamera = camera;
    movement->m_MovePart = board;
    movement->m_Window = window;
    // Set before SetBoardLimits, which asks the movement for LimitMinZoom when it works out the
    // side margin.
    movement->m_LimitMaxZoom = {-kDepthFar, -kDepthNear};
    SetBoardLimits(*movement, width, height);
    // Dragging starts switched off. The window gets the movement through swipeResearch, and Build
    // later takes it from there for the popups.
    movement->SetEnabled(false);
    window->swipeResearch = movement;

    // The detail panel of the selected research.
    GameObject* detail = Picture("Detail", panel, "achievement_info_panel", {940, 440}, {0, -470})->GetGameObject();
    auto* info = detail->AddComponent<ResearchBotton>();
    info->iconResearch = Picture("Icon", detail, "", {150, 150}, {-360, 80});
    info->lvl_lbl = Label("Level", detail, {220, 44}, {-360, -30}, 30);
    info->stars = Stars(detail, {-360, -80}, 36);
    info->desc_lbl = Label("Description", detail, {620, 70}, {110, 140}, 38);
    info->bonus_lbl = Label("Next", detail, {620, 50}, {110, 80}, 30);
    ui::Button* buy = TextButton("BuyButton", detail, "button_green", {420, 130}, {110, -100}, {}, 40, ScreenPalette::kSlimCaption);
    info->updateButton = buy;
    // TextButton makes the caption itself, so it is fetched by its child name, Text, here and in
    // the popups below; that name has to stay the same in both places. The caption moves up by 22
    // to leave the lower half to the price and its icon.
    info->levelupText = buy->GetGameObject()->Find("Text")->GetComponent<ui::Text>();
    info->levelupText->GetGameObject()->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, 22});
    info->iconPrice = Picture("PriceIcon", buy->GetGameObject(), "LevelUpResearch", {44, 44}, {-40, -30});
    info->iconPrice->raycastTarget = false;
    info->price_lbl = Label("Price", buy->GetGameObject(), {120, 44}, {30, -30}, 34);
    window->researchBotton = info;

    window->reset = TextButton("ResetButton", panel, "button_orange", {300, 100}, {-320, -760}, TextLocalizer::Localize("ResearchWindow_Reset"), 36, ScreenPalette::kSlimCaption);
    PopupAnimator(root);
    root->SetActive(false);
    return root;
}

void ResearchScreensPrefab::Build(GameObject* windowsRoot) {
    GameObject* labRoot = BuildWindow(windowsRoot);
    // Needs the finished lab window, so BuildWindow has to run before any popup is built. The
    // pointer is copied into holdBoard and handed to each popup that holds the board.
    ResearchMovement* movement = labRoot->GetComponent<ResearchWindow>()->swipeResearch.Get();
    // The popups over the lab hold its board still while they are up.
    auto holdBoard = [movement](GameObject* popup) { popup->AddComponent<DisableSwipeResearch>()->m_ResearchMovement = movement; };
    GameObject* panel = nullptr;
    {
        NotEnoughtResearchPointsWindow* window = nullptr;
        GameObject* root = Popup("NotEnoughtResearchPointsWindow", windowsRoot, {820, 760}, window, panel);
        Label("Title", panel, {700, 70}, {0, 310}, 42, TextLocalizer::Localize("ResearchNotEnough_Title"));
        window->close = CloseButton(panel, {350, 320}, 90);
        window->mainIconResearch = Picture("PointIcon", panel, "LevelUpResearch", {110, 110}, {0, 200});
        window->NotEnoughtPoint = Label("Missing", panel, {600, 56}, {0, 110}, 38);
        // The two balances, each a way into the shop.
        auto balance = [&](const char* name, const char* icon, float x, ui::Image*& iconImage, ui::Text*& text) {
            ui::Image* back = Picture(name, panel, "hud_panel", {300, 70}, {x, 40});
            auto* button = back->GetGameObject()->AddComponent<ui::Button>();
            button->targetGraphic = back;
            iconImage = Picture("Icon", back->GetGameObject(), icon, {50, 50}, {-110, 0});
            iconImage->raycastTarget = false;
            text = Label("Amount", back->GetGameObject(), {200, 50}, {30, 0}, 30);
            return button;
        };
        // The window's fields are Refs and cannot bind to the lambda's raw pointer references, so
        // the results pass through these locals. The hard currency icon is not handed to the
        // window and keeps the picture given above.
        ui::Image* softIcon = nullptr;
        ui::Image* hardIcon = nullptr;
        ui::Text* softText = nullptr;
        ui::Text* hardText = nullptr;
        window->indicatorSoft = balance("SoftBalance", "soft_currency", -170, softIcon, softText);
        window->indicatorHard = balance("HardBalance", "hard_currency", 170, hardIcon, hardText);
        window->iconSoftIndicator = softIcon;
        window->indicatorSoftText = softText;
        window->indicatorHardText = hardText;
        for (int c = 0; c < 2; ++c) {
            ResearchPointsCard card;
            // Two offers, of 10 and 50 points, at heights -80 and -230. A third row would fall at
            // -380, right on the panel's lower edge, so it needs a taller panel. The card's island
            // keeps its default here, as the window sets it.
            card.amount = c == 0 ? 10 : 50;
            const float y = -80.0f - 150.0f * static_cast<float>(c);
            card.pointIcon = Picture("CardIcon", panel, "LevelUpResearch", {70, 70}, {-320, y});
            card.amountText = Label("CardAmount", panel, {180, 50}, {-190, y}, 32);
            card.softButton = TextButton("SoftBuy", panel, "button_green", {230, 100}, {40, y}, {}, 30, ScreenPalette::kSlimCaption);
            card.softIcon = Picture("Icon", card.softButton->GetGameObject(), "soft_currency", {40, 40}, {-80, 0});
            card.softPrice = card.softButton->GetGameObject()->Find("Text")->GetComponent<ui::Text>();
            card.softPrice->GetGameObject()->GetComponent<ui::RectTransform>()->SetAnchoredPosition({20, 0});
            card.hardButton = TextButton("HardBuy", panel, "button_blue", {200, 100}, {280, y}, {}, 30, ScreenPalette::kSlimCaption);
            Picture("Icon", card.hardButton->GetGameObject(), "hard_currency", {40, 40}, {-65, 0});
            card.hardPrice = card.hardButton->GetGameObject()->Find("Text")->GetComponent<ui::Text>();
            card.hardPrice->GetGameObject()->GetComponent<ui::RectTransform>()->SetAnchoredPosition({20, 0});
            // The list gets a copy of the card, so every button and text has to be assigned before
            // this point.
            window->shopCardResearch.push_back(card);
        }
        holdBoard(root);
        root->SetActive(false);
    }
    {
        ResetResearchPointWindow* window = nullptr;
        GameObject* root = Popup("ResetResearchPointWindow", windowsRoot, {820, 1100}, window, panel);
        Label("Title", panel, {700, 70}, {0, 480}, 42, TextLocalizer::Localize("ResearchReset_Title"));
        window->close = CloseButton(panel, {350, 490}, 90);
        window->allAmountPointText = Label("Spent", panel, {700, 50}, {0, 400}, 34);
        for (std::size_t i = 0; i < std::size(kIslands); ++i) {
            // Six rows run from 300 down to -250. A seventh would be at -360 with its button
            // reaching -405, over the top of the ResetAll button at -385.
            const float y = 300.0f - 110.0f * static_cast<float>(i);
            ResetResearchline row;
            row.island = kIslands[i];
            Label("Island", panel, {260, 50}, {-240, y}, 32, TextLocalizer::Localize("ResearchIsland_" + std::to_string(i + 1)));
            Picture("PointIcon", panel, "LevelUpResearch", {50, 50}, {-60, y});
            row.amountPoint = Label("Points", panel, {140, 50}, {40, y}, 32);
            row.resetButton = TextButton("ResetIsland", panel, "button_orange", {220, 90}, {240, y}, TextLocalizer::Localize("ResearchReset_Island"), 30, ScreenPalette::kSlimCaption);
            window->resetResearchlines.push_back(row);
        }
        window->resetAll = TextButton("ResetAll", panel, "button_orange", {420, 110}, {0, -440}, TextLocalizer::Localize("ResearchReset_All"), 38, ScreenPalette::kSlimCaption);
        holdBoard(root);
        root->SetActive(false);
    }
    {
        OpenResearchPopap* popup = nullptr;
        GameObject* root = Popup("OpenResearchPopap", windowsRoot, {760, 620}, popup, panel);
        // The dimmed background and the shine sit behind the body; the picture flies above it.
        popup->backGroundPopap = Picture("Background", root, "", {0, 0});
        auto* backRect = popup->backGroundPopap->GetGameObject()->GetComponent<ui::RectTransform>();
        // Anchored to all four corners with no extra size, the background takes the size of the
        // root, whatever the screen; the zero size given at creation does not matter.
        backRect->SetAnchors({0, 0}, {1, 1});
        backRect->SetSizeDelta({0, 0});
        popup->backGroundPopap->color = {0.04f, 0.05f, 0.12f, 0.6f};
        // Popup has already created the panel, and later siblings are drawn on top. The background
        // therefore moves to index 0 and the shine to 1, in this order, which leaves the panel
        // above both.
        popup->backGroundPopap->GetGameObject()->SetSiblingIndex(0);
        popup->shine = Picture("Shine", root, "research_shine", {240, 240}, {0, 110});
        popup->shine->raycastTarget = false;
        popup->shine->GetGameObject()->SetSiblingIndex(1);
        popup->popap = panel;
        // Gives the body one shared opacity, so it can fade as a whole; the flyer is a child of
        // the root and is not affected by it.
        panel->AddComponent<ui::CanvasGroup>();
        popup->titleText = Label("Title", panel, {700, 70}, {0, 240}, 46);
        popup->youAsomeText = Label("Text", panel, {700, 70}, {0, -60}, 38);
        popup->continueButton = TextButton("ContinueButton", panel, "button_green", {360, 110}, {0, -210}, TextLocalizer::Localize("ResearchContinue"), 40, ScreenPalette::kSlimCaption);
        // The picture lands between the title and the text, at 1.7 x 2 times its size.
        popup->placeToMove = Node("PlaceToMove", root, {10, 10}, {0, 110});
        // Added after the panel, so the picture passes in front of it. At 56 * 1.7 * 2, about 190,
        // it lands on the centre of the 240 wide shine and fills the space from about 15 to 205,
        // where the title's box begins.
        GameObject* flyer = Node("Flyer", root, {56, 56});
        popup->flyer = flyer;
        popup->movingImage = Picture("Icon", flyer, "", {56, 56});
        popup->movingImage->raycastTarget = false;
        holdBoard(root);
        root->SetActive(false);
    }
    {
        ResetPopap* popup = nullptr;
        // The one popup here that is not passed to holdBoard, so showing it leaves the board's
        // movement as it is.
        GameObject* root = Popup("ResetPopap", windowsRoot, {760, 520}, popup, panel);
        Label("Text", panel, {680, 200}, {0, 80}, 36, TextLocalizer::Localize("ResearchResetNotice_Text"));
        popup->closeButton = CloseButton(panel, {330, 210}, 90);
        popup->goToButton = TextButton("GoToButton", panel, "button_green", {360, 110}, {0, -160}, TextLocalizer::Localize("ResearchGoTo"), 40, ScreenPalette::kSlimCaption);
        root->SetActive(false);
    }
    {
        ResetResearchWindow* window = nullptr;
        GameObject* root = Popup("ResetResearchWindow", windowsRoot, {760, 560}, window, panel);
        Label("Title", panel, {680, 70}, {0, 210}, 42, TextLocalizer::Localize("ResearchResetPrice_Title"));
        window->label = Label("Text", panel, {680, 110}, {0, 90}, 34);
        Picture("PointIcon", panel, "LevelUpResearch", {60, 60}, {-60, -20})->raycastTarget = false;
        window->count = Label("Count", panel, {160, 60}, {40, -20}, 40);
        ui::Button* ok = TextButton("BuyButton", panel, "button_green", {360, 110}, {0, -170}, {}, 40, ScreenPalette::kSlimCaption);
        window->buy_button = ok;
        Picture("HardIcon", ok->GetGameObject(), "hard_currency", {50, 50}, {-60, 0})->raycastTarget = false;
        window->price = ok->GetGameObject()->Find("Text")->GetComponent<ui::Text>();
        // Moved to the right to make room for the currency icon on the button's left side.
        window->price->GetGameObject()->GetComponent<ui::RectTransform>()->SetAnchoredPosition({30, 0});
        holdBoard(root);
        root->SetActive(false);
    }
    // Created without a parent, so it is not under the windows' root and hiding a window does not
    // touch it. It comes last, when the windows it looks up have been built.
    GameObject::Create("ResearchScreens")->AddComponent<ResearchScreens>();
}

ui::Button* ResearchScreensPrefab::BuildHudButton(GameObject* hudCanvas) {
    ui::Button* button = HudButton("ResearchButton", hudCanvas, "LevelUpResearch", {kHudColumnX, -434}, kHudColumnSize);
    // The controller is looked up at each press and not captured, so the button may be built
    // before it exists. While there is none, a press does nothing.
    button->onClick.AddListener([] {
        if (auto* lab = ResearchController::Instance()) lab->OpenWindow();
    });
    return button;
}

void ResearchScreensPrefab::BuildHudIndicators(GameObject* hudCanvas) {
    // The search includes inactive objects, so the row is found even while the HUD is hidden.
    // Without a canvas or a row, nothing is built.
    CurrencyIndicators* found = hudCanvas ? hudCanvas->GetComponentInChildren<CurrencyIndicators>(true) : nullptr;
    if (!found) return;
    CurrencyIndicators& row = *found;
    struct Counter {
        IndicatorType type;
        Island island;
    };
    // Ties each indicator type to the island whose points it counts. Just the first three islands
    // get a counter here; another one needs both an indicator type and an entry in this table.
    const Counter counters[] = {{IndicatorType::Research, Island::Island1},
                                {IndicatorType::ResearchSecond, Island::Island2},
                                {IndicatorType::ResearchThird, Island::Island3}};
    for (const Counter& counter : counters) {
        const std::string name = "Research" + std::to_string(static_cast<int>(counter.island) + 1);
        GameObject* object = Node(name.c_str(), row.GetGameObject(), {336, 104});
        Picture("Back", object, "hud_panel", {336, 104})->raycastTarget = false;
        auto* indicator = object->AddComponent<ResearchPointsIndicator>();
        indicator->type = counter.type;
        indicator->island = counter.island;
        indicator->icon = Picture("Icon", object, "LevelUpResearch", {84, 84}, {-118, 0});
        indicator->icon->raycastTarget = false;
        // Added after the icon and placed over its lower right corner, so the island's number is
        // drawn on top of the picture.
        GameObject* islandBadge = Node("IslandNumber", object, {40, 40}, {-90, -28});
        Label("Text", islandBadge, {40, 40}, {}, 26, std::to_string(static_cast<int>(counter.island) + 1));
        indicator->amountCurrency = Label("Amount", object, {200, 80}, {40, 0}, 44);
        // The counters join the row's list hidden; this method does not show them. Each call adds
        // three more, so it should run once per HUD.
        object->SetActive(false);
        row.tepls.emplace_back(indicator);
    }
}
