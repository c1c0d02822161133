// The first hour of a new game in a real window (SDL's offscreen driver), played as a player
// plays it: where a finger points, the player taps there and nowhere else; a window the game
// opens by itself is put away by its close button or its own button; otherwise the player
// follows the hint over a lagging line and spends the wallet on the mine (managers, shafts, the
// rock below the fifth, levels), by taps on the screen; no cheat helps. The tour keeps, in order, which lessons started and ended and which windows opened,
// and checks that each lesson the hour reaches starts at its feature and ends, and that no
// window comes over a forced step. FIRST_HOUR_SHOTS names a folder for its pictures and log.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "LessonFrontEndFixture.h"
#include "core/Hollin/Beans.h"
#include "platform/engine/TypeName.h"
#include "platform/ui/Button.h"
#include "production/IProductionController.h"
#include "production/IProductionControllersContainer.h"
#include "production/IUpgradable.h"
#include "production/LineUpgradeButton.h"
#include "production/Managers/ManagerController.h"
#include "production/Managers/ManagerSeat.h"
#include "production/Mine/MineLine.h"
#include "production/Mines/BuyMineBlock.h"
#include "production/Mines/BuyMineButton.h"
#include "production/Mines/MinesController.h"
#include "production/ProductionMaster.h"
#include "platform/services/Desktop/SandboxAdNetwork.h"
#include "platform/services/Desktop/SandboxAdPanel.h"
#include "platform/ui/Text.h"
#include "screens/Boosters/BoostersWindow.h"
#include "screens/Continents/SuperManagerShopWindow.h"
#include "screens/FortuneWheel/FortuneWheelPopups.h"
#include "screens/Managers/ManagersWindow.h"
#include "screens/Tutorial/ClueImbalanceViewController.h"
#include "screens/Map/MapWindow.h"
#include "screens/Upgrade/UpgradeButton.h"
#include "screens/Upgrade/UpgradeProductionWindow.h"
#include "tutorial/Tutorial/HardTutorialController.h"
#include "tutorial/Tutorial/TutorialBlock.h"
#include "tutorial/Tutorial/TutorialState.h"
#include "ui/Hud/GUIController.h"
#include "ui/Windows/WindowController.h"
#include "world/Blockers/BlockController.h"
#include "world/Locations/LocationsController.h"

namespace first_hour_front_end_tests_file {

using game_screen_test::LessonFrontEndTest;
using BigIntegerWrapper = Utility::Datas::BigIntegerWrapper;
using Tutorial::BlockState;

constexpr const char* kShotsFolder = "FIRST_HOUR_SHOTS";

class FirstHourFrontEndTest : public LessonFrontEndTest {
protected:
    // What the player's last tap was for; a window that opens soon after it opened because of it.
    enum class Cause { None, Finger, Player, PutAway };
    static const char* Name(Cause cause) {
        switch (cause) {
        case Cause::Finger: return "finger";
        case Cause::Player: return "player";
        case Cause::PutAway: return "put-away";
        default: return "by itself";
        }
    }
    struct Opened {
        double at;
        std::string window;
        Cause cause;
        std::string forcedStep;  // the forced lesson's step that ran when it opened, if any
    };
    struct LessonSeen {
        double started = -1, ended = -1, fingerAt = -1;
        bool atFeature = false;  // its feature was on the screen when its finger first showed
        std::vector<std::string> targets;
    };

    void SetUp() override {
        // A player at the window watches the videos the game offers to their end.
        services::SandboxAdNetwork::SetPlayerWatches(true);
        LessonFrontEndTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(ReachGame());
        m_Start = m_Clock->Seconds();
        m_Opened = WindowController::Instance()->OnSomeWindowOpened.Subscribe([this] {
            Window* window = WindowController::Instance()->ActiveWindow();
            if (!window) return;
            Tutorial::TutorialBlock* forced = Tutor().RunningForcedBlock();
            const Tutorial::TutorialState* step = forced ? forced->ActiveState() : nullptr;
            const double at = Now();
            const Cause cause = at - m_CauseAt <= 1.5 ? m_Cause : Cause::None;
            m_Windows.push_back({at, engine::ShortTypeNameOf(*window), cause, step ? forced->GetBlockName() + "/" + step->GetGameObject()->GetName() : ""});
            Log(std::string("window ") + m_Windows.back().window + " opened (" + Name(cause) + ")" +
                (m_Windows.back().forcedStep.empty() ? "" : " over the forced step " + m_Windows.back().forcedStep));
        });
    }

    void TearDown() override {
        LessonFrontEndTest::TearDown();
        services::SandboxAdNetwork::SetPlayerWatches(false);
    }

    double Now() const { return m_Clock->Seconds() - m_Start; }
    void Log(const std::string& line) {
        char stamp[32];
        std::snprintf(stamp, sizeof stamp, "%7.1f  ", Now());
        m_Tour.push_back(stamp + line);
    }
    void Tap(engine::GameObject* object, Cause cause) {
        m_Cause = cause;
        m_CauseAt = Now();
        Click(object);
    }
    // Half a second of play, drawn at its end only.
    void Beat() {
        Frames(29);
        Frame(false);
    }

    // Lessons: their starts and ends as they happen.
    void WatchLessons() {
        for (Tutorial::TutorialBlock* block : Tutor().Blocks()) {
            LessonSeen& seen = m_Lessons[block->GetBlockName()];
            const BlockState state = block->GetBlockState();
            if (seen.started < 0 && state != BlockState::Waiting) {
                seen.started = Now();
                Log("lesson " + block->GetBlockName() + " started" + (block->IsSoft() ? "" : " (forced)"));
            }
            if (seen.ended < 0 && state == BlockState::Completed) {
                seen.ended = Now();
                Log("lesson " + block->GetBlockName() + " ended");
            }
        }
    }
    // The buttons of `window` a player could press, best first: its close, then the buttons
    // that take what it gives or say no; never one that spends money or plays a video.
    static engine::GameObject* WayOut(Window* window) {
        std::vector<ui::Button*> buttons;
        window->GetGameObject()->GetComponentsInChildren(buttons);
        auto lower = [](std::string s) {
            std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            return s;
        };
        engine::GameObject* best = nullptr;
        int bestRank = 99;
        for (ui::Button* button : buttons) {
            engine::GameObject* object = button->GetGameObject();
            if (!object->ActiveInHierarchy() || !button->IsInteractable() || !OnScreen(object)) continue;
            const std::string name = lower(object->GetName());
            int rank = 99;
            if (name.find("close") != std::string::npos || name.find("exit") != std::string::npos) rank = 0;
            else if (name.find("later") != std::string::npos || name == "nobutton" || name == "no") rank = 1;
            else if (name.find("buy") != std::string::npos || name.find("video") != std::string::npos || name.find("ads") != std::string::npos ||
                     name.find("price") != std::string::npos || name.find("watch") != std::string::npos)
                continue;
            else if (name.find("collect") != std::string::npos || name.find("take") != std::string::npos || name.find("claim") != std::string::npos ||
                     name.find("ok") != std::string::npos || name.find("continue") != std::string::npos || name.find("get") != std::string::npos)
                rank = 2;
            else rank = 3;
            if (rank < bestRank) {
                best = object;
                bestRank = rank;
            }
        }
        return best;
    }

    // The hint over a lagging line's upgrade button is a finger too: the player taps it and
    // buys what the upgrade window offers, as many levels as a few taps give.
    bool FollowTheImbalanceHint() {
        auto* hint = engine::Engine::Get().FindObjectOfType<Tutorial::ClueImbalance::ClueImbalanceViewController>();
        if (!hint) return false;
        for (engine::GameObject* pointer : {hint->m_RectTransformLift.Get(), hint->m_RectTransformTrade.Get()}) {
            if (!pointer || !pointer->ActiveInHierarchy() || !OnScreen(pointer)) continue;
            if (pointer != m_LastTarget) {
                m_LastTarget = pointer;
                Log("the imbalance hint points at " + pointer->GetName());
            }
            Tap(pointer, Cause::Finger);
            Run(1);
            auto* window = WindowController::Instance()->GetWindow<UpgradeProductionWindow>();
            if (!window || !window->IsOpen()) return true;
            for (int i = 0; i < 10 && window->upgrade_btn && window->upgrade_btn->m_Button && window->upgrade_btn->m_Button->IsInteractable(); ++i) {
                Tap(window->upgrade_btn->m_Button->GetGameObject(), Cause::Player);
                Run(0.3);
            }
            if (window->IsOpen() && window->close_btn) Tap(window->close_btn->GetGameObject(), Cause::Player);
            Run(1);
            return true;
        }
        return false;
    }

    // The player's own moves while no finger points and no window is up: a manager for a line
    // that has none, the next shaft, a level for the cheapest line while the shaft is far off,
    // the next mine on the map. True when something was bought.
    bool PlayTheMine() {
        MinesController& mines = *MinesController::Instance();
        ManagerController& managers = *ManagerController::Instance();
        ProductionMaster& master = *ProductionMaster::Instance();
        std::vector<LineKey> lines{LineKey::Lift(), LineKey::Trade()};
        for (int i = 0; i < mines.GetMinesCount(); ++i) lines.push_back(LineKey::Mine(i));
        auto windows = WindowController::Instance();
        for (const LineKey& line : lines) {
            if (managers.HasPlacedManager(line) || !Soft().CanBuy(managers.GetManagerPrice(line.group))) continue;
            auto* seat = dynamic_cast<ManagerSeat*>(managers.GetManager(line));
            engine::GameObject* chair = seat && seat->View() ? seat->View()->GetGameObject() : nullptr;
            if (!chair || !ScrollTo(chair)) continue;
            Tap(chair, Cause::Player);
            Run(1);
            auto* window = windows->GetWindow<Windows::Managers::ManagersWindow>();
            if (!window || !window->IsOpen()) continue;
            if (window->add_btn) Tap(window->add_btn->GetGameObject(), Cause::Player);
            Run(1);
            if (window->IsOpen() && window->close_btn) Tap(window->close_btn->GetGameObject(), Cause::Player);
            Run(1);
            Log("hired a manager for " + line.ToString());
            return true;
        }
        // The rock below the fifth shaft: paid for as soon as the coins reach, and once its
        // wait is over, cleared.
        if (BlockMine* rock = BlockController::Instance()->block_panel.Get(); rock && rock->Visible()) {
            BlockBuyState* pay = rock->BuyState();
            BlockCompleteState* done = rock->CompleteState();
            if (pay && pay->GetGameObject()->ActiveInHierarchy() && Soft().CanBuy(BigIntegerWrapper(BlockController::Instance()->CurrentBlockerSoftPrice())) && ScrollTo(pay->button->GetGameObject())) {
                Tap(pay->button->GetGameObject(), Cause::Player);
                Run(1);
                if (!pay->GetGameObject()->ActiveInHierarchy()) {
                    Log("paid for the rock");
                    return true;
                }
            }
            // Its wait shortened by the videos it offers.
            BlockWaitState* wait = rock->WaitState();
            if (wait && wait->GetGameObject()->ActiveInHierarchy() && wait->ads_button && wait->ads_button->GetGameObject()->ActiveInHierarchy() &&
                wait->ads_button->IsInteractable() && Now() - m_LastVideo > 60 && ScrollTo(wait->ads_button->GetGameObject())) {
                m_LastVideo = Now();
                Tap(wait->ads_button->GetGameObject(), Cause::Player);
                Run(1);
                Log("asked for a video to shorten the rock's wait");
                return true;
            }
            if (done && done->GetGameObject()->ActiveInHierarchy() && ScrollTo(done->button->GetGameObject())) {
                Tap(done->button->GetGameObject(), Cause::Player);
                Run(1);
                Log("cleared the rock");
                return true;
            }
        }
        BuyMineBlock* buy = mines.buy_block.Get();
        const bool shaftOnSale = buy && buy->byMineBlock && buy->byMineBlock->ActiveInHierarchy() && buy->soft_button;
        if (shaftOnSale && Soft().CanBuy(buy->SoftPrice()) && !buy->Animating() && ScrollTo(buy->soft_button->GetGameObject())) {
            const int before = mines.GetMinesCount();
            Tap(buy->soft_button->GetGameObject(), Cause::Player);
            for (int i = 0; i < 6 && mines.GetMinesCount() == before; ++i) Run(0.5);
            if (mines.GetMinesCount() > before) {
                Log("bought shaft " + std::to_string(mines.GetMinesCount()));
                return true;
            }
        }
        // The cheapest line's next level, while the next shaft (or the rock) costs more than ten
        // of them: the rest is saved for it.
        BigIntegerWrapper saving;
        if (shaftOnSale) saving = buy->SoftPrice();
        else if (BlockMine* rock = BlockController::Instance()->block_panel.Get(); rock && rock->Visible() && rock->BuyState() &&
                                                                                 rock->BuyState()->GetGameObject()->ActiveInHierarchy())
            saving = BigIntegerWrapper(BlockController::Instance()->CurrentBlockerSoftPrice());
        IUpgradable* cheapest = nullptr;
        LineKey cheapestKey;
        for (const LineKey& line : lines)
            if (IUpgradable* upgradable = master.GetUpgradable(line); upgradable && upgradable->Level() + 1 < upgradable->MaxLvl())
                if (!cheapest || upgradable->GetPriceForLevels(1) < cheapest->GetPriceForLevels(1)) {
                    cheapest = upgradable;
                    cheapestKey = line;
                }
        if (cheapest && Soft().CanBuy(cheapest->GetPriceForLevels(1)) &&
            (saving.Sign() <= 0 || cheapest->GetPriceForLevels(1) * BigIntegerWrapper(10) < saving)) {
            LineUpgradeButton* button = nullptr;
            if (cheapestKey.group == ProductionGroup::Mine) button = mines.GetMine(cheapestKey.id)->upgrade_button.Get();
            else if (auto* container = Hollin::Beans::Find<IProductionControllersContainer>())
                if (IProductionController* controller = container->GetProductionController(cheapestKey.group)) button = controller->GetUpgradeButton(0);
            if (button && ScrollTo(button->GetGameObject())) {
                const int level = cheapest->Level();
                Tap(button->GetGameObject(), Cause::Player);
                Run(1);
                auto* window = windows->GetWindow<UpgradeProductionWindow>();
                if (window && window->IsOpen()) {
                    for (int i = 0; i < 10 && window->upgrade_btn && window->upgrade_btn->m_Button && window->upgrade_btn->m_Button->IsInteractable(); ++i) {
                        Tap(window->upgrade_btn->m_Button->GetGameObject(), Cause::Player);
                        Run(0.3);
                    }
                    if (window->IsOpen() && window->close_btn) Tap(window->close_btn->GetGameObject(), Cause::Player);
                    Run(1);
                }
                if (cheapest->Level() > level) {
                    Log("levelled " + cheapestKey.ToString() + " to " + std::to_string(cheapest->Level()));
                    return true;
                }
            }
        }
        return false;
    }

    // One turn of the player: a video being watched, the finger, a window in the way, then the
    // mine (not while a forced lesson runs: then the finger alone is tapped).
    void Turn() {
        WatchLessons();
        if (auto* video = engine::Engine::Get().FindObjectOfType<services::SandboxAdPanel>(); video && video->IsShown()) {
            if (video->CountdownText() && video->CountdownText()->GetText() == "Reward earned!" && video->CloseButton()) {
                Log("closed the video");
                Tap(video->CloseButton()->GetGameObject(), Cause::Player);
            }
            Beat();
            return;
        }
        if (engine::GameObject* target = AnyFinger()) {
            if (!OnScreen(target) || (target->GetComponent<ui::RectTransform>() == nullptr && !ScrollTo(target))) {
                Beat();
                return;
            }
            if (target != m_LastTarget) {
                m_LastTarget = target;
                Tutorial::TutorialBlock* owner = Owner(target);
                const std::string lesson = owner ? owner->GetBlockName() : "?";
                Log("finger of " + lesson + " on " + target->GetName());
                if (owner) {
                    LessonSeen& seen = m_Lessons[lesson];
                    seen.targets.push_back(target->GetName());
                    if (seen.fingerAt < 0) {
                        seen.fingerAt = Now();
                        const auto feature = Features().find(lesson);
                        seen.atFeature = feature != Features().end() && feature->second();
                        Shot("first-hour-" + lesson + ".png", kShotsFolder);
                    }
                }
            }
            Tap(target, Cause::Finger);
            Beat();
            return;
        }
        if (Window* over = WindowController::Instance()->ActiveWindow(); over && over->IsOpen()) {
            if (++m_Waited < 4) {  // a window the finger leads into shows its finger a moment later
                Beat();
                return;
            }
            m_Waited = 0;
            if (engine::GameObject* out = WayOut(over)) {
                Log("put " + engine::ShortTypeNameOf(*over) + " away by " + out->GetName());
                Tap(out, Cause::PutAway);
            } else {
                Log("put " + engine::ShortTypeNameOf(*over) + " away by hand: it shows no button");
                m_NoWayOut.push_back(engine::ShortTypeNameOf(*over));
                over->Close();
            }
            Run(1);
            return;
        }
        m_Waited = 0;
        if (Tutor().RunningForcedBlock() || (!FollowTheImbalanceHint() && !PlayTheMine())) Beat();
    }

    // The lesson whose finger points at `target`: a soft lesson's arrow, else the forced one's.
    static Tutorial::TutorialBlock* Owner(const engine::GameObject* target) {
        for (Tutorial::TutorialBlock* block : Tutor().Blocks())
            if (FingerOf(*block) == target) return block;
        return Tutor().RunningForcedBlock();
    }
    // What each lesson is about is on the screen: the window or button of its feature.
    static const std::map<std::string, std::function<bool()>>& Features() {
        static const std::map<std::string, std::function<bool()>> features{
            {"FirstShaft", [] { return MinesController::Instance()->GetMinesCount() <= 1; }},
            {"FirstUpgrade", [] { return MinesController::Instance()->GetMinesCount() == 1; }},
            {"FirstManagers", [] { return !ManagerController::Instance()->HasPlacedManager(LineKey::Trade()); }},
            {"SecondShaft", [] { return MinesController::Instance()->GetMinesCount() <= 2; }},
            {"LiftUpgrade", [] { return ProductionMaster::Instance()->GetUpgradable(LineKey::Lift())->Level() < 1; }},
            {"FortuneWheel", [] { return IsUp<MetaGame::FortuneWheel::FortuneWheelPopupWindow>(); }},
            {"BoosterCard", [] { return IsUp<BoostersWindow>(); }},
            {"Chests", [] { return MinesController::Instance()->GetMinesCount() >= 6; }},
            {"Prestige", [] { return GUIController::Instance()->SpecialNotifys()->GetSpecialEventButton("Prestige") != nullptr; }},
            {"Expeditions", [] { return LocationsController::Instance()->IsLocationOpen({Island::Island1, Location::Location2}); }},
            {"Continent", [] { return IsUp<MapWindow>(); }},
            {"SuperManagerShop", [] { return IsUp<SuperManagerShopWindow>(); }},
        };
        return features;
    }
    template <typename T>
    static bool IsUp() {
        for (Window* window : WindowController::Instance()->Windows())
            if (dynamic_cast<T*>(window) && window->IsOpen()) return true;
        return false;
    }

    void SaveTheLog() {
        if (const char* keep = std::getenv(kShotsFolder)) {
            std::ofstream out(std::string(keep) + "/first-hour.txt");
            for (const std::string& line : m_Tour) out << line << "\n";
        }
    }

    double m_Start = 0;
    Cause m_Cause = Cause::None;
    double m_CauseAt = -100;
    int m_Waited = 0;
    double m_LastVideo = -100;
    engine::GameObject* m_LastTarget = nullptr;
    std::vector<std::string> m_Tour;
    std::vector<Opened> m_Windows;
    std::map<std::string, LessonSeen> m_Lessons;
    std::vector<std::string> m_NoWayOut;
    engine::Subscription m_Opened;
};

// An hour of a new game: the first mine's forced lessons come one after another from the
// start, the later lessons as their features come up. Every lesson whose finger showed started
// at its feature and ended within the hour, and no window came up by itself over a forced step.
TEST_F(FirstHourFrontEndTest, APlayerWhoFollowsTheFingerMeetsEachLessonAtItsFeature) {
    int shot = 0;
    for (double next = 0; Now() < 3600;) {
        Turn();
        if (Now() >= next) {
            Shot("first-hour-" + std::to_string(shot++) + ".png", kShotsFolder);
            next += 300;
            BuyMineBlock* buy = MinesController::Instance()->buy_block.Get();
            Log("wallet " + Soft().CurrentValue().ToString() + ", " + std::to_string(MinesController::Instance()->GetMinesCount()) + " shafts, next " +
                (buy ? buy->SoftPrice().ToString() : std::string("-")));
        }
    }
    // The lessons that were under way at the hour's end are given the time to end.
    for (int i = 0; i < 240 && std::any_of(m_Lessons.begin(), m_Lessons.end(), [](const auto& l) { return l.second.fingerAt >= 0 && l.second.ended < 0; }); ++i)
        Turn();
    WatchLessons();
    SaveTheLog();
    for (const std::string& line : m_Tour) std::printf("%s\n", line.c_str());

    for (const char* first : {"FirstShaft", "FirstUpgrade", "FirstManagers", "SecondShaft", "LiftUpgrade"}) {
        ASSERT_TRUE(m_Lessons.count(first)) << first << " is not in the tutorial";
        EXPECT_GE(m_Lessons[first].fingerAt, 0) << first << ": its finger never showed";
    }
    for (const auto& [name, seen] : m_Lessons) {
        if (seen.fingerAt < 0) continue;
        EXPECT_GE(seen.started, 0) << name;
        EXPECT_LE(seen.started, seen.fingerAt) << name;
        EXPECT_TRUE(seen.atFeature) << name << ": its finger first showed away from its feature, on " << seen.targets.front();
        EXPECT_GE(seen.ended, seen.fingerAt) << name << " did not end; its finger was on " << ::testing::PrintToString(seen.targets);
    }
    // The forced lessons came in their order, each as the one before ended.
    EXPECT_LE(m_Lessons["FirstShaft"].ended, m_Lessons["FirstUpgrade"].started);
    EXPECT_LE(m_Lessons["FirstUpgrade"].ended, m_Lessons["FirstManagers"].started);
    EXPECT_LE(m_Lessons["FirstManagers"].ended, m_Lessons["SecondShaft"].started);
    EXPECT_LE(m_Lessons["SecondShaft"].ended, m_Lessons["LiftUpgrade"].started);
    for (const Opened& window : m_Windows)
        EXPECT_TRUE(window.forcedStep.empty() || window.cause == Cause::Finger)
            << window.window << " opened " << Name(window.cause) << " at " << window.at << " s over the forced step " << window.forcedStep;
    EXPECT_TRUE(m_NoWayOut.empty()) << "windows with no button to leave by: " << ::testing::PrintToString(m_NoWayOut);
}

}  // namespace first_hour_front_end_tests_file
