#include "screens/Research/ResearchScreensPrefab.h"

#include "core/Hollin/Beans.h"
#include "core/TextLocalizer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "progression/Research/ResearchController.h"
#include "screens/Common/ScreenBuilder.h"
#include "screens/Research/ResearchPopups.h"
#include "screens/Research/ResearchScreens.h"
#include "screens/Research/ResearchWindow.h"
#include "ui/Research/ResearchLine.h"
#include "ui/Windows/Animators/ExecPopup.h"
#include "ui/Windows/WindowSystemBuilder.h"

namespace {

using engine::GameObject;
using namespace ScreenBuilder;

// Captions keep a thinner margin inside these buttons.
constexpr CaptionStyle kCaption{.inset = {16, 8}};

// The trees on the board, left to right; three fit the screen and the board scrolls to the rest.
constexpr Island kIslands[] = {Island::Island1, Island::Island2, Island::Island3, Island::Island4, Island::Island5, Island::Island6};
// Nodes per tree; a tree with fewer researches hides the rest.
constexpr int kNodes = 12;
constexpr float kColumn = 310, kRow = 150;

template <typename T>
GameObject* Popup(const char* name, GameObject* parent, ui::Vector2 size, T*& window, GameObject*& panel) {
    GameObject* root = WindowSystemBuilder::MakeFullScreen(name, parent);
    auto* group = root->AddComponent<ui::CanvasGroup>();
    panel = Picture("Panel", root, "achievement_popup_panel", size)->GetGameObject();
    window = root->AddComponent<T>();
    root->AddComponent<ExecPopup>()->alpha_group = group;
    return root;
}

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

ResearchLine* ResearchScreensPrefab::BuildNode(GameObject* parent, int index) {
    GameObject* object = Node("Research", parent, {130, 130}, {0, -kRow * index});
    auto* line = object->AddComponent<ResearchLine>();
    if (index > 0) {
        // The connector up to the node before, behind the node.
        ui::Image* connector = Picture("Line", object, "", {12, kRow - 130}, {0, kRow / 2});
        connector->raycastTarget = false;
        line->lines.emplace_back(connector);
    }
    line->backImage = Picture("Back", object, "", {130, 130});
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

GameObject* ResearchScreensPrefab::BuildWindow(GameObject* parent) {
    GameObject* root = WindowSystemBuilder::MakeFullScreen("ResearchWindow", parent);
    auto* group = root->AddComponent<ui::CanvasGroup>();
    GameObject* panel = Picture("Panel", root, "achievement_window_panel", {1000, 1640})->GetGameObject();
    auto* window = root->AddComponent<ResearchWindow>();
    Label("Title", panel, {760, 90}, {0, 740}, 56, TextLocalizer::Localize("ResearchWindow_Title"));
    window->closeButton = CloseButton(panel, {430, 740}, 110);

    // The board: every island's tree side by side, dragged inside its frame.
    GameObject* viewport = Node("Board", panel, {940, 1020}, {0, 150});
    viewport->AddComponent<ui::Image>()->color = {0.1f, 0.12f, 0.18f, 0.6f};
    viewport->AddComponent<ui::RectMask2D>();
    auto* scroll = viewport->AddComponent<ui::ScrollRect>();
    const float width = kColumn * static_cast<float>(std::size(kIslands));
    const float height = kRow * kNodes + 80;
    GameObject* board = Node("MoovingPart", viewport, {width, height});
    auto* boardRect = board->GetComponent<ui::RectTransform>();
    boardRect->SetAnchors({0, 1}, {0, 1});
    boardRect->SetPivot({0, 1});
    boardRect->SetAnchoredPosition({0, 0});
    scroll->content = boardRect;
    scroll->viewport = viewport->GetComponent<ui::RectTransform>();
    window->moovingPart = board;
    for (std::size_t t = 0; t < std::size(kIslands); ++t) {
        GameObject* column = Node("Tree", board, {kColumn, height}, {kColumn * (static_cast<float>(t) + 0.5f), -height / 2});
        auto* columnRect = column->GetComponent<ui::RectTransform>();
        columnRect->SetAnchors({0, 1}, {0, 1});
        auto* tree = column->AddComponent<ResearchContinent>();
        tree->island = kIslands[t];
        Label("Island", column, {kColumn - 120, 50}, {-50, height / 2 - 34}, 32,
              TextLocalizer::Localize("ResearchIsland_" + std::to_string(t + 1)));
        Picture("PointIcon", column, "LevelUpResearch", {40, 40}, {70, height / 2 - 34})->raycastTarget = false;
        tree->points = Label("Points", column, {70, 50}, {120, height / 2 - 34}, 32);
        GameObject* nodes = Node("Nodes", column, {kColumn, height - 80}, {0, height / 2 - 80 - 75});
        for (int i = 0; i < kNodes; ++i) tree->lines.emplace_back(BuildNode(nodes, i));
        window->researchContinents.emplace_back(tree);
    }

    // The detail panel of the selected research.
    GameObject* detail = Picture("Detail", panel, "achievement_info_panel", {940, 440}, {0, -470})->GetGameObject();
    auto* info = detail->AddComponent<ResearchBotton>();
    info->iconResearch = Picture("Icon", detail, "", {150, 150}, {-360, 80});
    info->lvl_lbl = Label("Level", detail, {220, 44}, {-360, -30}, 30);
    info->stars = Stars(detail, {-360, -80}, 36);
    info->desc_lbl = Label("Description", detail, {620, 70}, {110, 140}, 38);
    info->bonus_lbl = Label("Next", detail, {620, 50}, {110, 80}, 30);
    ui::Button* buy = TextButton("BuyButton", detail, "button_green", {420, 130}, {110, -100}, {}, 40, kCaption);
    info->updateButton = buy;
    info->levelupText = buy->GetGameObject()->Find("Text")->GetComponent<ui::Text>();
    info->levelupText->GetGameObject()->GetComponent<ui::RectTransform>()->SetAnchoredPosition({0, 22});
    info->iconPrice = Picture("PriceIcon", buy->GetGameObject(), "LevelUpResearch", {44, 44}, {-40, -30});
    info->iconPrice->raycastTarget = false;
    info->price_lbl = Label("Price", buy->GetGameObject(), {120, 44}, {30, -30}, 34);
    window->researchBotton = info;

    window->reset = TextButton("ResetButton", panel, "button_orange", {300, 100}, {-320, -760}, TextLocalizer::Localize("ResearchWindow_Reset"), 36, kCaption);
    root->AddComponent<ExecPopup>()->alpha_group = group;
    root->SetActive(false);
    return root;
}

void ResearchScreensPrefab::Build(GameObject* windowsRoot) {
    BuildWindow(windowsRoot);
    GameObject* panel = nullptr;
    {
        NotEnoughtResearchPointsWindow* window = nullptr;
        GameObject* root = Popup("NotEnoughtResearchPointsWindow", windowsRoot, {820, 760}, window, panel);
        Label("Title", panel, {700, 70}, {0, 310}, 42, TextLocalizer::Localize("ResearchNotEnough_Title"));
        window->close = CloseButton(panel, {350, 320}, 90);
        window->mainIconResearch = Picture("PointIcon", panel, "LevelUpResearch", {110, 110}, {0, 200});
        window->NotEnoughtPoint = Label("Missing", panel, {600, 56}, {0, 110}, 38);
        window->iconSoftIndicator = Picture("SoftIcon", panel, "soft_currency", {44, 44}, {-300, 40});
        window->indicatorSoftText = Label("Soft", panel, {220, 44}, {-170, 40}, 30);
        Picture("HardIcon", panel, "hard_currency", {44, 44}, {80, 40});
        window->indicatorHardText = Label("Hard", panel, {220, 44}, {210, 40}, 30);
        for (int c = 0; c < 2; ++c) {
            ResearchPointsCard card;
            card.amount = c == 0 ? 10 : 50;
            const float y = -80.0f - 150.0f * static_cast<float>(c);
            card.pointIcon = Picture("CardIcon", panel, "LevelUpResearch", {70, 70}, {-320, y});
            card.amountText = Label("CardAmount", panel, {180, 50}, {-190, y}, 32);
            card.softButton = TextButton("SoftBuy", panel, "button_green", {230, 100}, {40, y}, {}, 30, kCaption);
            card.softIcon = Picture("Icon", card.softButton->GetGameObject(), "soft_currency", {40, 40}, {-80, 0});
            card.softPrice = card.softButton->GetGameObject()->Find("Text")->GetComponent<ui::Text>();
            card.softPrice->GetGameObject()->GetComponent<ui::RectTransform>()->SetAnchoredPosition({20, 0});
            card.hardButton = TextButton("HardBuy", panel, "button_blue", {200, 100}, {280, y}, {}, 30, kCaption);
            Picture("Icon", card.hardButton->GetGameObject(), "hard_currency", {40, 40}, {-65, 0});
            card.hardPrice = card.hardButton->GetGameObject()->Find("Text")->GetComponent<ui::Text>();
            card.hardPrice->GetGameObject()->GetComponent<ui::RectTransform>()->SetAnchoredPosition({20, 0});
            window->shopCardResearch.push_back(card);
        }
        root->SetActive(false);
    }
    {
        ResetResearchPointWindow* window = nullptr;
        GameObject* root = Popup("ResetResearchPointWindow", windowsRoot, {820, 1100}, window, panel);
        Label("Title", panel, {700, 70}, {0, 480}, 42, TextLocalizer::Localize("ResearchReset_Title"));
        window->close = CloseButton(panel, {350, 490}, 90);
        window->allAmountPointText = Label("Spent", panel, {700, 50}, {0, 400}, 34);
        for (std::size_t i = 0; i < std::size(kIslands); ++i) {
            const float y = 300.0f - 110.0f * static_cast<float>(i);
            ResetResearchline row;
            row.island = kIslands[i];
            Label("Island", panel, {260, 50}, {-240, y}, 32, TextLocalizer::Localize("ResearchIsland_" + std::to_string(i + 1)));
            Picture("PointIcon", panel, "LevelUpResearch", {50, 50}, {-60, y});
            row.amountPoint = Label("Points", panel, {140, 50}, {40, y}, 32);
            row.resetButton = TextButton("ResetIsland", panel, "button_orange", {220, 90}, {240, y}, TextLocalizer::Localize("ResearchReset_Island"), 30, kCaption);
            window->resetResearchlines.push_back(row);
        }
        window->resetAll = TextButton("ResetAll", panel, "button_orange", {420, 110}, {0, -440}, TextLocalizer::Localize("ResearchReset_All"), 38, kCaption);
        root->SetActive(false);
    }
    {
        OpenResearchPopap* popup = nullptr;
        GameObject* root = Popup("OpenResearchPopap", windowsRoot, {760, 620}, popup, panel);
        popup->titleText = Label("Title", panel, {700, 70}, {0, 240}, 46);
        popup->movingImage = Picture("Icon", panel, "", {180, 180}, {0, 90});
        popup->movingImage->raycastTarget = false;
        popup->youAsomeText = Label("Text", panel, {700, 70}, {0, -60}, 38);
        popup->continueButton = TextButton("ContinueButton", panel, "button_green", {360, 110}, {0, -210}, TextLocalizer::Localize("ResearchContinue"), 40, kCaption);
        root->SetActive(false);
    }
    {
        ResetPopap* popup = nullptr;
        GameObject* root = Popup("ResetPopap", windowsRoot, {760, 520}, popup, panel);
        Label("Text", panel, {680, 200}, {0, 80}, 36, TextLocalizer::Localize("ResearchResetNotice_Text"));
        popup->closeButton = CloseButton(panel, {330, 210}, 90);
        popup->goToButton = TextButton("GoToButton", panel, "button_green", {360, 110}, {0, -160}, TextLocalizer::Localize("ResearchGoTo"), 40, kCaption);
        root->SetActive(false);
    }
    GameObject::Create("ResearchScreens")->AddComponent<ResearchScreens>();
}

ui::Button* ResearchScreensPrefab::BuildHudButton(GameObject* hudCanvas) {
    ui::Button* button = HudButton("ResearchButton", hudCanvas, "LevelUpResearch", {70, -434});
    button->onClick.AddListener([] {
        if (auto* lab = Hollin::Beans::Find<ResearchController>()) lab->OpenWindow();
    });
    return button;
}
