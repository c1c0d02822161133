// The fortune wheel in the whole game, in a real window (SDL's offscreen driver): the shafts
// of the first mine open it, its HUD button opens the wheel window, the free video try
// spins it, the wheel stops on the drawn slot and the reward is collected. Pictures of each
// step are kept (FORTUNE_WHEEL_SHOTS names a folder to copy them to).
#include <gtest/gtest.h>

#include "FrontEndFixture.h"
#include "core/Hollin/Beans.h"
#include "events/FortuneWheel/FortuneWheelController.h"
#include "events/FortuneWheel/FortuneWheelDataController.h"
#include "platform/services/Desktop/SandboxAdNetwork.h"
#include "platform/services/Desktop/SandboxAdPanel.h"
#include "production/Mines/MinesController.h"
#include "progression/Boosters/BoosterController.h"
#include "screens/Ads/SpeedUpButton.h"
#include "screens/FortuneWheel/FortuneWheelInfoWindow.h"
#include "screens/Offers/ButtonSlider.h"
#include "ui/Hud/BottonBackIndicator.h"
#include "ui/Hud/GUIController.h"
#include "screens/FortuneWheel/FortuneWheelPopups.h"
#include "screens/FortuneWheel/FortuneWheelTutorialSteps.h"
#include "platform/engine/PlayerPrefs.h"
#include "screens/FortuneWheel/FortuneWheelView.h"
#include "screens/FortuneWheel/FortuneWheelWindow.h"
#include "screens/FortuneWheel/TweenFluyerPerRoul.h"
#include "ui/Windows/WindowController.h"
#include "world/Currency/HardCurrencyController.h"
#include "world/Rewards/RewardsConstants.h"

namespace fortune_wheel_front_end_tests_file {

using game_screen_test::FrontEndTest;
using namespace MetaGame::FortuneWheel;

class FortuneWheelFrontEndTest : public FrontEndTest {
protected:
    void SetUp() override {
        services::SandboxAdNetwork::SetPlayerWatches(true);
        FrontEndTest::SetUp();
    }
    void TearDown() override {
        FrontEndTest::TearDown();
        services::SandboxAdNetwork::SetPlayerWatches(false);
    }
    void Shot(const char* name) { FrontEndTest::Shot(name, "FORTUNE_WHEEL_SHOTS"); }
    static bool Shown(const engine::Component* c) { return c && c->GetGameObject()->ActiveInHierarchy(); }
    std::string Hard() { return HardCurrencyController::Instance()->CurrencyValue()->ToString(); }
};

TEST_F(FortuneWheelFrontEndTest, TheHudButtonOpensTheWheelAFreeSpinStopsOnTheDrawnSlotAndItsRewardIsCollected) {
    ASSERT_TRUE(ReachGame());
    auto* wheel = FortuneWheelController::Instance();
    auto* view = dynamic_cast<FortuneWheelView*>(Hollin::Beans::Find<IFortuneWheelView>());
    auto* data = FortuneWheelDataController::Instance();
    ASSERT_TRUE(wheel && view && data);
    ASSERT_TRUE(wheel->IsSwitchedOn());
    // A new mine has no shaft yet; the wheel waits for its shafts.
    EXPECT_FALSE(wheel->IsUnlocked());
    EXPECT_FALSE(Shown(view->m_MechanicButton.Get()));
    const LocationKey first{Island::Island1, Location::Location1};
    ASSERT_GT(wheel->TargetOpenShaft(), 1);
    while (MinesController::Instance()->GetCountOpenShaftInMine(first) < wheel->TargetOpenShaft() - 1) {
        MinesController::Instance()->AddMine();
        Run(0.5);
        // The fourth shaft asks the player to rate the game; it is put away.
        WindowController::Instance()->CloseAll();
    }
    Run(1);
    EXPECT_FALSE(wheel->IsUnlocked());
    MinesController::Instance()->AddMine();
    Run(0.5);
    ASSERT_TRUE(wheel->IsOpen());
    Run(1.5);
    ASSERT_TRUE(Shown(view->m_MechanicButton.Get()));
    EXPECT_FALSE(view->m_MechanicButtonTimer->GetText().empty());

    // The open phase is announced once, with the time it has left.
    auto* announcement = dynamic_cast<FortuneWheelPopupWindow*>(wheel->FortuneWheelPopupWindow());
    ASSERT_TRUE(announcement);
    ASSERT_TRUE(Shown(announcement));
    EXPECT_EQ(announcement->m_TimerText->GetText().rfind("1d 23h", 0), 0u) << announcement->m_TimerText->GetText();
    Shot("wheel-announcement.png");
    // The tutorial's wheel step: an arrow on the popup's open button, and a step that waits
    // for the popup to close, remembered for later runs.
    engine::PlayerPrefs::DeleteKey(Common::Tutorial::FortuneWheelOpenCloseWindowListener::kShownPreference);
    auto* step = engine::GameObject::Create("WheelStep");
    auto* arrow = step->AddComponent<Common::Tutorial::ArrowStarters::FortuneWheelUIButtonArrowStarter>();
    arrow->Init();
    ASSERT_NE(arrow->Arrow(), nullptr);
    auto* listener = step->AddComponent<Common::Tutorial::FortuneWheelOpenCloseWindowListener>();
    int closed = 0;
    auto heard = listener->OnCompleteState().Subscribe([&](const ::Tutorial::CompleteStateInfo&) { ++closed; });
    listener->Init();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Common::Tutorial::FortuneWheelOpenCloseWindowListener::kShownPreference), 1);
    Run(1);
    EXPECT_EQ(closed, 0);
    // While the arrow points, only its button takes a tap.
    Click(announcement->CloseButton()->GetGameObject());
    Run(0.8);
    EXPECT_TRUE(Shown(announcement));
    EXPECT_EQ(closed, 0);
    announcement->Close();
    Run(0.8);
    EXPECT_FALSE(Shown(announcement));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(arrow->Arrow(), nullptr) << "the arrow goes as the popup starts to close";
    listener->End();
    // A later run passes after half a second without the popup.
    listener->Init();
    Run(0.3);
    EXPECT_EQ(closed, 1);
    Run(0.4);
    EXPECT_EQ(closed, 2);
    listener->End();
    engine::Object::Destroy(step);
    // The quiet screen brings the first shop offer's pop-up; it is put away.
    Shot("wheel-after-announcement.png");
    WindowController::Instance()->CloseAll();
    Run(0.5);
    Shot("wheel-quiet.png");

    // The HUD button opens the wheel; the first opening greets the player.
    Click(view->m_MechanicButton->GetGameObject());
    Run(1);
    FortuneWheelWindow& window = *view->GetFortuneWheelWindow();
    ASSERT_TRUE(window.IsOpen());
    auto* greeting = view->m_SpinSpinYouWin.Get();
    ASSERT_TRUE(Shown(greeting));
    Shot("wheel-greeting.png");
    Click(greeting->m_CloseButton->GetGameObject());
    Run(0.8);
    EXPECT_FALSE(Shown(greeting));
    EXPECT_EQ(window.m_CountOfSpinsText->GetText(), "0");
    FortuneButtonOfGetTry& video = *window.m_GetTryButtons[0].Get();
    ASSERT_TRUE(video.Module());
    EXPECT_EQ(video.Module()->GetSource(), FortuneTrySource::Ads);
    EXPECT_EQ(video.m_SpinsText->GetText(), "Spins: 1");
    EXPECT_EQ(window.m_GetTryButtons[1]->m_PriceText->GetText(), "20");
    EXPECT_TRUE(window.m_GetTryButtons[2]->m_SellLabel->ActiveInHierarchy());
    ASSERT_EQ(window.GetAdditionalRewardsContainer()->Views().size(), 5u);
    Shot("wheel-window.png");

    // The odds, from the info button.
    Click(window.m_InfoButton->GetGameObject());
    Run(0.8);
    auto* info = view->m_InfoWindow.Get();
    ASSERT_TRUE(Shown(info));
    ASSERT_EQ(info->Groups().size(), 3u);
    EXPECT_EQ(info->Groups()[0]->m_TitleText->GetText(), "Chance 8%");
    EXPECT_EQ(info->Groups()[2]->m_TitleText->GetText(), "Chance 72%");
    Shot("wheel-odds.png");
    Click(info->m_CloseButton->GetGameObject());
    Run(0.8);
    EXPECT_FALSE(Shown(info));

    // The free try: a rewarded video, watched to the end.
    Click(video.GetGameObject());
    Run(3);
    auto* panel = engine::Engine::Get().FindObjectOfType<services::SandboxAdPanel>();
    ASSERT_TRUE(panel && panel->IsShown());
    Run(13);
    ASSERT_EQ(panel->CountdownText()->GetText(), "Reward earned!");
    Click(panel->CloseButton()->GetGameObject());
    // The wheel turns to the slot drawn: nothing else can be pressed meanwhile.
    Run(0.6);
    ASSERT_EQ(data->GetAllCountOfTrys(), 1);
    ASSERT_EQ(data->NotShowedRewards().size(), 1u);
    const int drawn = data->NotShowedRewards().front();
    ASSERT_TRUE(window.IsRolling());
    EXPECT_FALSE(window.m_CloseButton->interactable);
    EXPECT_EQ(window.m_CountOfSpinsText->GetText(), "1");
    Shot("wheel-spinning.png");
    auto* popup = view->m_RewardWindow.Get();
    for (int i = 0; i < 400 && !popup->IsOpen(); ++i) Frame(false);
    ASSERT_TRUE(popup->IsOpen());
    SlotView* slot = window.m_Wheel->GetSlotById(drawn);
    ASSERT_TRUE(slot);
    EXPECT_NEAR(window.m_Wheel->GetGameObject()->localRotation, slot->m_CurrentRotate - 360, 0.01f);
    EXPECT_TRUE(window.m_CloseButton->interactable);
    // The popup shows the drawn slot's reward, which the spin has already paid.
    const RewardView& reward = slot->Config()->GetRewards().front();
    EXPECT_EQ(popup->m_CountText->GetText(), "x" + reward.Value().ToShortValue());
    EXPECT_EQ(popup->m_Description->GetText(), reward.Description());
    Run(0.9);
    Shot("wheel-reward.png");
    // The reward's name stands clear of the buttons under it, with a few pixels between.
    {
        SDL_Rect name = InkBox(*popup->m_Description);
        name.h += 4;
        EXPECT_GT(name.w, 0);
        for (ui::Button* button : {popup->m_CloseButton.Get(), popup->m_AgainButton.Get()})
            EXPECT_FALSE(Overlap(name, WindowBox(button->GetGameObject())));
    }
    const std::string hardAfterSpin = Hard();
    Click(popup->m_CloseButton->GetGameObject());
    Run(1);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_TRUE(data->NotShowedRewards().empty());
    EXPECT_EQ(Hard(), hardAfterSpin);
    EXPECT_TRUE(window.IsOpen());
    EXPECT_TRUE(window.m_GetTryButtons[0]->m_GetTryButton->interactable);
    Shot("wheel-after-collect.png");

    // A milestone of the strip, once won, flies out of its tile with its spin count and lands
    // on the booster button, closing its popup.
    auto* tile = window.GetAdditionalRewardsContainer()->Views().front().Get();
    ASSERT_TRUE(tile && tile->Module());
    view->ShowAdditionalReward(tile->Module()->GetId(), -1);
    Run(0.1);
    ASSERT_TRUE(popup->IsOpen());
    ASSERT_TRUE(popup->IsMilestoneShown());
    Run(1.9);
    EXPECT_EQ(popup->m_Fluyer->title->GetText(), "Reward for " + std::to_string(tile->Module()->GetTargetTrysCount()) + " spin!");
    Shot("wheel-milestone.png");
    Run(5);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_TRUE(window.IsOpen());
    Click(window.m_CloseButton->GetGameObject());
    Run(1);
    EXPECT_FALSE(window.IsOpen());
}

// With the wheel open and a booster running, the top row's booster strip, video button (with
// its "Boost income" caption) and wheel button (with its countdown) lie clear of each other and
// of every other button on the HUD.
TEST_F(FortuneWheelFrontEndTest, TheBoosterStripTheVideoButtonAndTheWheelButtonLieClearOfEachOtherAndOfTheHud) {
    ASSERT_TRUE(ReachGame());
    auto* wheel = FortuneWheelController::Instance();
    auto* view = dynamic_cast<FortuneWheelView*>(Hollin::Beans::Find<IFortuneWheelView>());
    ASSERT_TRUE(wheel && view);
    for (int i = 0; i < 30 && !wheel->IsOpen(); ++i) {
        MinesController::Instance()->AddMine();
        Run(0.5);
        WindowController::Instance()->CloseAll();
    }
    ASSERT_TRUE(wheel->IsOpen());
    BoosterController& boosters = *BoosterController::Instance();
    boosters.AddBoost(8, 1, true);
    boosters.ActivateBooster(8);
    Run(1.5);
    WindowController::Instance()->CloseAll();
    Run(1);
    ASSERT_TRUE(Shown(view->m_MechanicButton.Get()));
    BottonBackIndicator* strip = GUIController::Instance()->GetGameUI()->Indicators()->bottonBackIndicator.Get();
    ASSERT_TRUE(strip && !strip->backgrounds.empty() && strip->backgrounds.front()->ActiveInHierarchy()) << "a booster runs";
    auto* video = engine::Engine::Get().FindObjectOfType<SpeedUpButton>();
    ASSERT_TRUE(video && video->button && video->m_Label && Shown(video->button.Get()));
    Shot("wheel-hud-boosting.png");

    struct Part {
        const char* name;
        int owner;  // a button and its own plate share one
        engine::GameObject* object;
    };
    const Part parts[] = {{"booster strip", 0, strip->backgrounds.front().Get()},
                          {"video button", 1, video->button->GetGameObject()},
                          {"video caption", 1, video->m_Label->GetGameObject()->GetParent()},
                          {"wheel button", 2, view->m_MechanicButton->GetGameObject()},
                          {"wheel countdown", 2, view->m_MechanicButtonTimer->GetGameObject()->GetParent()}};
    for (const Part& a : parts)
        for (const Part& b : parts) {
            if (a.owner < b.owner) {
                EXPECT_FALSE(Overlap(WindowBox(a.object), WindowBox(b.object))) << a.name << " / " << b.name;
            }
        }
    // The HUD's other buttons, the offers' carousel among them.
    std::vector<engine::GameObject*> others;
    for (ui::Button* button : GUIController::Instance()->GetGameUI()->GetGameObject()->GetComponentsInChildren<ui::Button>())
        if (button != video->button.Get() && button != view->m_MechanicButton.Get()) others.push_back(button->GetGameObject());
    if (auto* slider = dynamic_cast<ButtonSlider*>(Hollin::Beans::Find<IButtonSlider>()); slider && slider->GetGameObject()->ActiveInHierarchy())
        others.push_back(slider->GetGameObject());
    ASSERT_GT(others.size(), 8u);
    for (const Part& part : parts)
        for (engine::GameObject* other : others) EXPECT_FALSE(Overlap(WindowBox(part.object), WindowBox(other))) << part.name << " / " << other->GetName();
}

// A spin of the fortune-wheel tutorial (its fixed cash prize) and a spin bought with cash:
// each prize is paid (and kept) the moment it is drawn, but the cash counters, the HUD's and
// the wheel's own, go on showing the balance without it while the wheel turns; when the
// wheel stops, the pop-up names the prize with its amount and the counters show it paid.
TEST_F(FortuneWheelFrontEndTest, ACashPrizeReachesTheCountersWhenTheWheelStopsAndItsPopupNamesIt) {
    ASSERT_TRUE(ReachGame());
    auto* wheel = FortuneWheelController::Instance();
    auto* view = dynamic_cast<FortuneWheelView*>(Hollin::Beans::Find<IFortuneWheelView>());
    auto* data = FortuneWheelDataController::Instance();
    ASSERT_TRUE(wheel && view && data);
    for (int i = 0; i < 30 && !wheel->IsOpen(); ++i) {
        MinesController::Instance()->AddMine();
        Run(0.5);
        WindowController::Instance()->CloseAll();
    }
    ASSERT_TRUE(wheel->IsOpen());
    Run(1.5);
    WindowController::Instance()->CloseAll();
    Run(1);
    HardCurrencyController::Instance()->AddValue(Utility::Datas::BigIntegerWrapper(2000));
    Run(0.5);
    Click(view->m_MechanicButton->GetGameObject());
    Run(1);
    FortuneWheelWindow& window = *view->GetFortuneWheelWindow();
    ASSERT_TRUE(window.IsOpen());
    if (Shown(view->m_SpinSpinYouWin.Get())) {
        Click(view->m_SpinSpinYouWin->m_CloseButton->GetGameObject());
        Run(0.8);
    }
    CurrencyIndicator* hud = Indicator(IndicatorType::Hard);
    ASSERT_TRUE(hud && window.m_HardCurrencyIndicator);
    auto* popup = view->m_RewardWindow.Get();
    for (const bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial ? "tutorial spin" : "bought spin");
        window.SerTutorialMode(tutorial);
        Frame();
        if (tutorial) {
            ASSERT_TRUE(Shown(window.m_TutorialButton.Get()));
            Click(window.m_TutorialButton->GetGameObject());
        } else {
            FortuneButtonOfGetTry& buy = *window.m_GetTryButtons[1].Get();
            ASSERT_TRUE(buy.m_GetTryButton->interactable);
            Click(buy.GetGameObject());
            if (Shown(view->m_ConfirmationWindow.Get())) Click(view->m_ConfirmationWindow->m_ConfirmButton->GetGameObject());
        }
        ASSERT_FALSE(data->NotShowedRewards().empty());
        SlotView* slot = window.m_Wheel->GetSlotById(data->NotShowedRewards().front());
        ASSERT_TRUE(slot && slot->Config() && !slot->Config()->GetRewards().empty());
        const RewardView& prize = slot->Config()->GetRewards().front();
        const bool cash = prize.RewardType() == RewardsConstants::CurrencyRewardType && prize.RewardSubType() == RewardsConstants::HardCurrency;
        if (tutorial) {
            EXPECT_TRUE(cash) << "the tutorial's slot pays cash";
        }
        const Utility::Datas::BigIntegerWrapper paid(*HardCurrencyController::Instance()->CurrencyValue());
        const std::string before = (cash ? paid - prize.Value() : paid).ToShortValue();
        ASSERT_TRUE(window.IsRolling());
        // Turning: the counters keep the balance without the prize, which is paid already.
        for (int i = 0; i < 400 && window.IsRolling(); ++i) {
            ASSERT_EQ(hud->AmountText(), before) << i;
            ASSERT_EQ(window.m_HardCurrencyIndicator->AmountText(), before) << i;
            ASSERT_FALSE(popup->IsOpen()) << "the result before the wheel stops";
            Frame(false);
        }
        ASSERT_FALSE(window.IsRolling());
        Frame();
        // Stopped: the prize pop-up, its amount and name, and the counters with the prize.
        ASSERT_TRUE(popup->IsOpen());
        EXPECT_EQ(popup->m_CountText->GetText(), "x" + prize.Value().ToShortValue());
        EXPECT_FALSE(popup->m_Description->GetText().empty());
        EXPECT_EQ(hud->AmountText(), paid.ToShortValue());
        EXPECT_EQ(window.m_HardCurrencyIndicator->AmountText(), paid.ToShortValue());
        Run(0.9);
        const Picture picture = ShotPicture(std::string("wheel-prize-") + (tutorial ? "tutorial" : "bought") + ".png", "FORTUNE_WHEEL_SHOTS");
        for (ui::Text* text : {popup->m_CountText.Get(), popup->m_Description.Get()}) {
            ASSERT_TRUE(text->GetGameObject()->ActiveInHierarchy());
            const SDL_Color ink{static_cast<Uint8>(text->color.r * 255), static_cast<Uint8>(text->color.g * 255), static_cast<Uint8>(text->color.b * 255), 255};
            EXPECT_GT(picture.Count(InkBox(*text), [&](SDL_Color p) { return std::abs(p.r - ink.r) + std::abs(p.g - ink.g) + std::abs(p.b - ink.b) < 90; }), 30)
                << text->GetText();
        }
        // The again button buys from the first try: it says what that costs, the video (or a
        // ticket) while that try is one, its gems otherwise; never a price of 0 beside a gem.
        EXPECT_EQ(popup->IsAgainButtonShown(), tutorial);
        if (tutorial) {
            ASSERT_TRUE(window.m_GetTryButtons[0]->Module());
            const IFortuneWheelModuleOfTrys& next = *window.m_GetTryButtons[0]->Module();
            const bool hard = next.GetSource() == FortuneTrySource::Hard;
            ASSERT_TRUE(popup->m_AgainHardPart && popup->m_AgainAdsPart && popup->m_AgainTicketPart);
            EXPECT_EQ(popup->m_AgainHardPart->ActiveInHierarchy(), hard);
            EXPECT_EQ(popup->m_AgainAdsPart->ActiveInHierarchy() || popup->m_AgainTicketPart->ActiveInHierarchy(), !hard);
            EXPECT_FALSE(popup->m_AgainAdsPart->ActiveInHierarchy() && popup->m_AgainTicketPart->ActiveInHierarchy());
            if (hard) {
                EXPECT_EQ(popup->m_AgainButtonPrice->GetText(), std::to_string(next.GetPrice()));
            }
            EXPECT_FALSE(popup->m_AgainButtonPrice->GetGameObject()->ActiveInHierarchy() && popup->m_AgainButtonPrice->GetText() == "0");
        }
        for (int i = 0; i < 600 && popup->IsOpen(); ++i) {
            if (i == 30 && popup->m_CloseButton->GetGameObject()->ActiveInHierarchy()) Click(popup->m_CloseButton->GetGameObject());
            Frame(false);
        }
        ASSERT_FALSE(popup->IsOpen());
        Run(0.5);
    }
    window.SerTutorialMode(false);
}

}  // namespace
