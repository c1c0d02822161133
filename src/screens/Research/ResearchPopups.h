#pragma once
// The small windows around the lab: the offer of missing points, the reset window with a row
// per island, the popup of an opened research and the notice after the lab was rebuilt.
#include <string>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/Injectable.h"
#include "platform/services/ISoundPlayer.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "production/Research/ResearchDescription.h"
#include "ui/Windows/Window.h"

struct ResearchDataIsland;

// One offer of points: the same amount for soft or for hard currency. The window sets the
// island whose points it sells.
struct ResearchPointsCard {
    int amount = 10;
    Island continent = Island::Island1;
    engine::Ref<ui::Button> softButton, hardButton;
    engine::Ref<ui::Text> softPrice, hardPrice, amountText;
    engine::Ref<ui::Image> softIcon, pointIcon;
};

class NotEnoughtResearchPointsWindow final : public Window, public Hollin::Injectable {
public:
    // ---- set in the scene ----
    // The two balances; each opens the shop at its tab.
    engine::Ref<ui::Button> indicatorSoft, indicatorHard;
    engine::Ref<ui::Button> close;
    engine::Ref<ui::Text> NotEnoughtPoint, indicatorSoftText, indicatorHardText;
    engine::Ref<ui::Image> iconSoftIndicator, mainIconResearch;
    std::vector<ResearchPointsCard> shopCardResearch;

    Island Continent() const { return continent; }
    NotEnoughtResearchPointsWindow& SetWindow(const std::string& icon, Island island, int missing, const std::string& currencySprite);
    // Prices the player cannot pay read red.
    void UpdatePricesColor();

protected:
    void AtInit() override;
    void AtShow() override;
    void AtClose() override;

private:
    void Buy(std::size_t card, bool hard);
    void SetPrices();

    Island continent = Island::Island1;
    std::vector<engine::Subscription> m_Subscriptions;
    // Only while shown: every credit of either currency recolours the prices.
    std::vector<engine::Subscription> m_WalletSubscriptions;
    Hollin::Inject<services::ISoundPlayer> m_SoundPlayer{this};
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

private:
    std::vector<engine::Subscription> m_Subscriptions;
};

// The research just opened: its picture jumps from its node to the middle of the screen, a
// shine turns behind it and the popup's texts and button come in one after another.
class OpenResearchPopap final : public Window {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Button> continueButton;
    engine::Ref<ui::Image> movingImage;
    // Carries the flying picture.
    engine::Ref<engine::GameObject> flyer;
    // Where the picture lands.
    engine::Ref<engine::GameObject> placeToMove;
    // Height of the jump, in canvas units.
    float jumpPower = 260;
    // The popup's body; it has a canvas group.
    engine::Ref<engine::GameObject> popap;
    engine::Ref<ui::Image> shine, backGroundPopap;
    engine::Ref<ui::Text> titleText, youAsomeText;

    OpenResearchPopap& SetOpenResearchPopap(const ResearchDescription& description, engine::Vector3 startPosition);
    void OnClickContinue();
    // The fly-in is still playing.
    bool IsFlying() const { return static_cast<bool>(m_Sequence); }

protected:
    void AtInit() override;
    void OnDestroy() override;

private:
    void Fly(const std::string& icon, engine::Vector3 startPosition);
    void SetDefaultWindow();
    void KillTweens();

    engine::Subscription m_Continue;
    std::shared_ptr<tween::Sequence> m_Sequence;
    tween::TweenPtr rotateShine;
};

// A plain note of what a reset costs: the price of one island's reset and the points spent.
class ResetResearchWindow final : public Window {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Text> count, label, price;
    // A format with {0} = points.
    std::string format = "ResearchResetPrice_Text";
    engine::Ref<ui::Button> buy_button;
    Island Continent = Island::Island1;

protected:
    void AtInit() override;
    void AtShow() override;

private:
    engine::Subscription m_Buy;
};

class ResetPopap final : public Window {
public:
    // ---- set in the scene ----
    engine::Ref<ui::Button> closeButton, goToButton;

protected:
    void AtInit() override;

private:
    std::vector<engine::Subscription> m_Subscriptions;
};

HOLLIN_CLASS(NotEnoughtResearchPointsWindow, .MonoController());
HOLLIN_CLASS(ResetResearchPointWindow, .MonoController());
HOLLIN_CLASS(OpenResearchPopap, .MonoController());
HOLLIN_CLASS(ResetPopap, .MonoController());
HOLLIN_CLASS(ResetResearchWindow, .MonoController());
