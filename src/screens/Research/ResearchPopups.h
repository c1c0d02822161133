#pragma once
// The small windows around the lab: the offer of missing points, the reset window with a row
// per island, the popup of an opened research and the notice after the lab was rebuilt.
#include <string>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "production/Research/ResearchDescription.h"
#include "ui/Windows/Window.h"

struct ResearchDataIsland;

// One offer of points: the same amount for soft or for hard currency.
struct ResearchPointsCard {
    int amount = 10;
    engine::Ref<ui::Button> softButton, hardButton;
    engine::Ref<ui::Text> softPrice, hardPrice, amountText;
    engine::Ref<ui::Image> softIcon, pointIcon;
};

class NotEnoughtResearchPointsWindow final : public Window {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Button> close;
    engine::Ref<ui::Text> NotEnoughtPoint, indicatorSoftText, indicatorHardText;
    engine::Ref<ui::Image> iconSoftIndicator, mainIconResearch;
    std::vector<ResearchPointsCard> shopCardResearch;

    Island Continent() const { return continent; }
    NotEnoughtResearchPointsWindow& SetWindow(const std::string& icon, Island island, int missing, const std::string& currencySprite);

protected:
    void AtInit() override;
    void AtShow() override { GetGameObject()->SetActive(true); }
    void AtClose() override { GetGameObject()->SetActive(false); }

private:
    void Buy(std::size_t card, bool hard);
    void SetPrices();

    Island continent = Island::Island1;
    std::vector<engine::Subscription> m_Subscriptions;
};

// One island's row of the reset window.
struct ResetResearchline {
    Island island = Island::Island1;
    engine::Ref<ui::Button> resetButton;
    engine::Ref<ui::Text> amountPoint;
};

class ResetResearchPointWindow final : public Window {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Text> allAmountPointText;
    engine::Ref<ui::Button> resetAll, close;
    std::vector<ResetResearchline> resetResearchlines;

    ResetResearchPointWindow& SetWindow(int all, const std::vector<ResearchDataIsland>& entries);
    void OnClickAllReset();
    void Resetisland(Island island);

protected:
    void AtInit() override;
    void AtShow() override { GetGameObject()->SetActive(true); }
    void AtClose() override { GetGameObject()->SetActive(false); }

private:
    std::vector<engine::Subscription> m_Subscriptions;
};

class OpenResearchPopap final : public Window {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Button> continueButton;
    engine::Ref<ui::Image> movingImage;
    engine::Ref<ui::Text> titleText, youAsomeText;

    OpenResearchPopap& SetOpenResearchPopap(const ResearchDescription& description, engine::Vector3 startPosition);

protected:
    void AtInit() override;
    void AtShow() override { GetGameObject()->SetActive(true); }
    void AtClose() override { GetGameObject()->SetActive(false); }

private:
    engine::Subscription m_Continue;
};

class ResetPopap final : public Window {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Button> closeButton, goToButton;

protected:
    void AtInit() override;
    void AtShow() override { GetGameObject()->SetActive(true); }
    void AtClose() override { GetGameObject()->SetActive(false); }

private:
    std::vector<engine::Subscription> m_Subscriptions;
};

HOLLIN_CLASS(NotEnoughtResearchPointsWindow, .MonoController());
HOLLIN_CLASS(ResetResearchPointWindow, .MonoController());
HOLLIN_CLASS(OpenResearchPopap, .MonoController());
HOLLIN_CLASS(ResetPopap, .MonoController());
