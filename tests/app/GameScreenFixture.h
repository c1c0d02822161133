#pragma once
// The whole game as `mine` starts it, on the manual clock: the start scene runs its stages
// and hands over to the game scene, whose mine, camera and HUD the tests then use.
#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "Scenes.h"
#include "UiDriver.h"
#include "core/Hollin/Beans.h"
#include "events/Jackpot/JackpotController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Scene.h"
#include "data/Controllers/DataLoading/DataController.h"
#include "production/Managers/ManagerController.h"
#include "production/Mines/MinesController.h"
#include "shop/LimitedOffers/SkinOfferController.h"
#include "screens/BattlePass/BattlePassIconController.h"
#include "screens/BattlePass/BattlePassViewManager.h"
#include "screens/Dev/DevInputField.h"
#include "services/Testing/TestController.h"
#include "tutorial/Content/ContentBlocker.h"
#include "tutorial/Content/ContentBlockerController.h"
#include "tutorial/Tutorial/HardTutorialController.h"
#include "ui/Camera/CameraController.h"
#include "ui/Hud/GUIController.h"
#include "world/Currency/SoftCurrencyController.h"

namespace game_screen_test {

// The current location earns: a shaft bought if it has none, and a manager on the first shaft,
// the lift and the warehouse (the shop offers its instant coins only while the mine earns).
inline void StaffCurrentMine() {
    SoftCurrencyController::Instance()->AddValue(Utility::Datas::BigIntegerWrapper(1000000000));
    MinesController& mines = *MinesController::Instance();
    ManagerController& managers = *ManagerController::Instance();
    if (mines.GetMinesCount() == 0) mines.ListenSoftBuy();
    ASSERT_GT(mines.GetMinesCount(), 0);
    for (const LineKey& line : {LineKey::Mine(0), LineKey::Lift(), LineKey::Trade()}) {
        if (!managers.HasPlacedManager(line)) managers.ListenBuyManager(line);
        ASSERT_TRUE(managers.HasPlacedManager(line)) << line.ToString();
    }
}

class GameScreenTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        game::RegisterScenes();
        engine::SceneManager::LoadScene(game::kStartScene);
    }

    // Frames until the game scene's HUD and camera are up (at most a minute of game time).
    bool ReachGame() {
        for (int i = 0; i < 3600; ++i) {
            Frames(1);
            if (engine::SceneManager::GetActiveScene().GetName() == game::kGameScene && GUIController::Instance() && CameraController::Instance() &&
                CameraController::Instance()->IsInited() && Row() && !Row()->Shown().empty()) {
                Seconds(2);  // the rest of the start-up and the camera's glide to the top
                // The skin offer follows the tutorial: skipping it must not pop the offer up
                // over the screens the tests play.
                // It is ended, not destroyed (the save keeps a pointer to every record's keeper),
                // and the forced save that records its end has cooled down before the test plays.
                if (!m_KeepSkinOffer)
                    if (auto* skin = engine::Engine::Get().FindObjectOfType<SkinOfferController>()) {
                        skin->Close();
                        Seconds(kForcedSaveCooling);
                    }
                // While the tutorial points at a target, every other tap is swallowed: the
                // tests of the other screens play a game whose tutorial is behind it.
                if (!m_KeepTutorial)
                    if (auto* tutorial = Hollin::Beans::Find<Core::Tutorial::HardTutorialController>()) tutorial->SkipTutorial();
                // Nor does the jackpot's mole or a rob party's announcement come over the
                // screens they test, whatever the clock says.
                if (!m_KeepJackpot)
                    if (auto* jackpot = Jackpot::JackpotController::Instance()) engine::Object::Destroy(jackpot->GetGameObject());
                // Nor do the battle passes' announcements (start, soon over, end, new level).
                if (!m_KeepBattlePasses) RemovePassAnnouncements();
                return true;
            }
        }
        return false;
    }

    // The tutorial's own tests play it.
    bool m_KeepTutorial = false;
    // The jackpot's own tests keep it.
    bool m_KeepJackpot = false;
    // The skin offer's own tests keep it.
    bool m_KeepSkinOffer = false;
    static constexpr double kForcedSaveCooling = Controllers::DataLoading::DataController::m_ForceSaveTime + 1;
    // The battle passes' own tests keep their pop-ups.
    bool m_KeepBattlePasses = false;
    // The passes run, but the pop-ups they open by themselves are taken from their manager,
    // so that none comes over the screens under test.
    static void RemovePassAnnouncements() {
        auto* view = engine::Engine::Get().FindObjectOfType<BattlePassViewManager>();
        if (!view) return;
        view->m_StartWindow = nullptr;
        view->m_SoonOverWindow = nullptr;
        view->m_BattlePassEndWindow = nullptr;
        view->m_BattlePassDashBoardWindow = nullptr;
        view->m_BattlePassRewardWindow = nullptr;
        view->m_BattlePassGetRewardWindow = nullptr;
        view->m_BattlePassRewardOfferWindow = nullptr;
        view->m_InfoWindow = nullptr;
        // Nor do their banners join the HUD's slider.
        static struct : IButtonSlider {
            void Add(const BilletInfo&) override {}
            void Remove(const std::string&) override {}
        } noBanners;
        if (auto* icons = dynamic_cast<BattlePassIconController*>(Hollin::Beans::Find<IBattlePassIconController>())) icons->Init(&noBanners);
    }

    // The content a new game keeps locked (cards, super managers, research, expeditions) is
    // opened, as the progress that opens it would.
    static void OpenContentGates() {
        if (auto* gates = Content::ContentBlockerController::Instance())
            for (const auto& gate : gates->Blockers())
                if (gate->Condition() && !gate->Condition()->IsCompleted()) gate->Condition()->ForceComplete();
    }

    static CurrencyIndicators* Row() {
        GUIController* gui = GUIController::Instance();
        return gui && gui->GetGameUI() ? gui->GetGameUI()->Indicators() : nullptr;
    }
    static CurrencyIndicator* Indicator(IndicatorType type) { return Row() ? Row()->GetIndicator(type) : nullptr; }
    static std::string Text(IndicatorType type) {
        CurrencyIndicator* indicator = Indicator(type);
        return indicator ? indicator->AmountText() : std::string();
    }
    static SoftCurrencyController& Soft() { return *SoftCurrencyController::Instance(); }

    // A HUD object by its path from the HUD's root canvas, or from its safe area, where the
    // panels along the bottom edge sit.
    static engine::GameObject* HudObject(const std::string& path) {
        engine::GameObject* canvas = GUIController::Instance()->GetGameUI()->GetGameObject();
        while (canvas->GetParent()) canvas = canvas->GetParent();
        if (engine::GameObject* object = canvas->Find(path)) return object;
        return canvas->Find("SafeArea/" + path);
    }
    // The developer test mode switched on as a tester does: taps on the hidden spot, the code
    // typed into the field they bring. The cheats button shows.
    void SwitchOnTheTestMode() {
        for (int i = 0; i < TestController::m_TargetCount; ++i) ASSERT_TRUE(testing_support::UiDriver::Click(HudObject("TestTapSpot")));
        engine::GameObject* field = HudObject("TestCodeField");
        ASSERT_TRUE(field && field->ActiveInHierarchy());
        for (char c : TestController::CHEAT()) field->GetComponent<DevInputField>()->Type(std::string(1, c));
        Frames(1);
        ASSERT_TRUE(HudObject("cheats_button")->ActiveInHierarchy());
    }
    // The cheat panel opened by the cheats button, the test mode switched on first when it is
    // off. A front-end test's own version does the same with the mouse and the keyboard.
    void OpenTheCheatPanel() {
        engine::GameObject* cheats = HudObject("cheats_button");
        ASSERT_NE(cheats, nullptr);
        if (!cheats->ActiveInHierarchy()) SwitchOnTheTestMode();
        if (!HudObject("DebugPanel")->ActiveInHierarchy()) {
            ASSERT_TRUE(testing_support::UiDriver::Click(cheats));
        }
        Frames(1);
        ASSERT_TRUE(HudObject("DebugPanel")->ActiveInHierarchy());
    }

    // The game closed and opened again on the same data folder and clock.
    void Restart() {
        engine::Application::Quit();
        engine::Engine::Get().Reset(m_Clock);
        engine::Application::ResetState();
        engine::PlayerPrefs::Reload();
        game::RegisterScenes();
        engine::SceneManager::LoadScene(game::kStartScene);
    }
    // Shafts of the current mine bought up to `count`.
    static void OpenShafts(int count) {
        Soft().AddValue(Utility::Datas::BigIntegerWrapper(1e7));
        while (MinesController::Instance()->GetMinesCount() < count) MinesController::Instance()->ListenSoftBuy();
    }
};

}  // namespace game_screen_test
