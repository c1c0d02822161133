// The game screen's HUD in a real window (SDL's offscreen driver), its parts brought up as the
// game brings them up: the side column with the continent's tasks button, the event mine's
// plate and the offer banner, the jackpot's mole, and the shafts' buttons passing under the
// side column as the player scrolls the mine; and the managers on their lines, drawn as the
// managers window shows them. HUD_LAYOUT_SHOTS keeps the shots.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "FrontEndFixture.h"
#include "JackpotScreenSteps.h"
#include "continents/ContinentTasksController.h"
#include "continents/ContinentTasksDataController.h"
#include "core/Hollin/Beans.h"
#include "events/EventMine/EventMineController.h"
#include "platform/ui/Geometry.h"
#include "production/Managers/ManagerController.h"
#include "production/Managers/ManagerSeat.h"
#include "production/Mines/MinesController.h"
#include "screens/Ads/SpeedUpButton.h"
#include "screens/Continents/ContinentTasksViewController.h"
#include "screens/EventMine/PreviewWindow.h"
#include "screens/EventMine/UIEnementEvent.h"
#include "screens/Jackpot/JackpotButton.h"
#include "screens/Managers/ManagersWindow.h"
#include "screens/Offers/ButtonSlider.h"
#include "ui/Hud/GUIController.h"
#include "ui/Hud/SideNotifyManager.h"
#include "ui/Windows/WindowController.h"
#include "world/Locations/LocationsController.h"

namespace hud_layout_front_end_tests_file {

using game_screen_test::FrontEndTest;
using Utility::Datas::BigIntegerWrapper;

engine::GameObject* Descendant(engine::GameObject* object, const std::string& name) {
    if (!object) return nullptr;
    if (object->GetName() == name) return object;
    for (std::size_t i = 0; i < object->GetChildCount(); ++i)
        if (engine::GameObject* found = Descendant(object->GetChild(i), name)) return found;
    return nullptr;
}

// The window pixels a scene object of `size` (its own units, centred on it) covers.
SDL_Rect WorldBox(const engine::GameObject* object, ui::Vector2 size) {
    ui::Vector2 a, b;
    if (!ui::WorldToScreen(object, ui::LocalToWorld(object, {-size.x / 2, -size.y / 2}), a) ||
        !ui::WorldToScreen(object, ui::LocalToWorld(object, {size.x / 2, size.y / 2}), b))
        return {0, 0, 0, 0};
    const int h = 960;  // the fixture's window
    return {static_cast<int>(std::min(a.x, b.x)), h - static_cast<int>(std::max(a.y, b.y)), static_cast<int>(std::fabs(b.x - a.x)),
            static_cast<int>(std::fabs(b.y - a.y))};
}

std::string Describe(SDL_Rect r) {
    return "(" + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" + std::to_string(r.h) + ")";
}

class HudLayoutFrontEndTest : public FrontEndTest {
protected:
    struct Named {
        std::string name;
        SDL_Rect box;
    };
    void Shot(const std::string& name) { FrontEndTest::Shot(name, "HUD_LAYOUT_SHOTS"); }
    static SpecialNotifyManager* Column() { return GUIController::Instance()->SpecialNotifys(); }
    // Every entry shown in the side column, and the countdown of each that has one.
    static std::vector<Named> SideBoxes() {
        std::vector<Named> boxes;
        engine::GameObject* root = Column()->root.Get();
        for (std::size_t i = 0; i < root->GetChildCount(); ++i) {
            engine::GameObject* entry = root->GetChild(i);
            if (!entry->ActiveInHierarchy()) continue;
            boxes.push_back({"side entry " + entry->GetName() + " #" + std::to_string(i), WindowBox(entry)});
            if (auto* button = entry->GetComponent<SpecialEventButton>())
                if (ui::Text* time = button->Time(); time && time->GetGameObject()->ActiveInHierarchy() && !time->GetText().empty())
                    boxes.push_back({"countdown " + time->GetText() + " #" + std::to_string(i), InkBox(*time)});
        }
        return boxes;
    }
    static void ExpectApart(const Named& a, const Named& b) {
        EXPECT_FALSE(Overlap(a.box, b.box)) << a.name << " " << Describe(a.box) << " covers " << b.name << " " << Describe(b.box);
    }
    void CloseEveryWindow() {
        for (int i = 0; i < 6; ++i) {
            WindowController::Instance()->CloseAll();
            Run(0.5);
        }
    }
    static ButtonSlider* Slider() { return dynamic_cast<ButtonSlider*>(Hollin::Beans::Find<IButtonSlider>()); }
};

// In a continent mine the tasks button and its level line head the side column; the column's
// buttons and their countdowns stand below it, not under it.
TEST_F(HudLayoutFrontEndTest, TheContinentTasksButtonHeadsTheSideColumnClearOfItsButtonsAndCountdowns) {
    m_KeepBattlePasses = true;
    ASSERT_TRUE(ReachGame());
    // Three shafts: the passes are running and count down on their side buttons.
    Soft().AddValue(BigIntegerWrapper(1e6));
    for (int i = 0; i < 3; ++i) MinesController::Instance()->ListenSoftBuy();
    Run(2);
    CloseEveryWindow();
    auto* tasks = ContinentTasksController::Instance();
    auto* view = ContinentTasksViewController::Instance();
    auto* data = ContinentTasksDataController::Instance();
    ASSERT_TRUE(tasks && view && data && tasks->Config());
    // The view as the tasks controller drives it in the first continent mine.
    view->EnableTasks();
    view->UpdateView(*data, *tasks->Config(), {Island::Continent1, Location::Location1});
    Run(1);
    Shot("continent-side-column.png");
    engine::GameObject* button = view->m_ButtonInfoTaskWindow->GetGameObject();
    ASSERT_TRUE(button->ActiveInHierarchy());
    ASSERT_EQ(view->m_ButtonInfoTaskWindowText->GetText(), "Level 1");
    const std::vector<Named> tasksBoxes{{"tasks button", WindowBox(button)}, {"tasks level", InkBox(*view->m_ButtonInfoTaskWindowText)}};
    std::vector<Named> side;
    for (const Named& entry : SideBoxes())
        if (entry.name.find("ContinentTasksButton") == std::string::npos) side.push_back(entry);
    bool countdown = false;
    for (const Named& entry : side) countdown |= entry.name.rfind("countdown", 0) == 0;
    ASSERT_TRUE(countdown) << "the passes' side buttons count down";
    for (const Named& a : tasksBoxes)
        for (const Named& b : side) ExpectApart(a, b);
    // A tap on it opens the tasks window.
    Click(button);
    Run(0.6);
    EXPECT_TRUE(view->m_TasksWindow->GetGameObject()->ActiveInHierarchy());
}

// In the event mine, with the passes' banners in the offer carousel, the event's plate (its
// name and countdown) stands beside the carousel and under the video button's caption.
TEST_F(HudLayoutFrontEndTest, TheEventMinesPlateStandsBesideTheOfferBanner) {
    m_KeepBattlePasses = true;
    ASSERT_TRUE(ReachGame());
    Soft().AddValue(BigIntegerWrapper(1e7));
    for (int i = 0; i < 4; ++i) MinesController::Instance()->ListenSoftBuy();
    Run(1);
    ASSERT_TRUE(EventMineController::Instance()->IsEventCurrentlyActive());
    CloseEveryWindow();
    SpecialEventButton* side = Column()->GetSpecialEventButton(EventMineController::m_NotifyType);
    ASSERT_TRUE(side);
    Click(side->button->GetGameObject());
    Run(0.5);
    auto* preview = WindowController::Instance()->GetWindow<PreviewWindow>();
    ASSERT_TRUE(preview && preview->IsOpen());
    Click(preview->toEventButton->GetGameObject());
    Run(2);
    ASSERT_EQ(LocationsController::Instance()->CurrentIsland(), Island::EventLocation);
    CloseEveryWindow();
    Shot("eventmine-hud.png");
    auto* plate = engine::Engine::Get().FindObjectOfType<UIEnementEvent>(true);
    ASSERT_TRUE(plate && plate->IsShown());
    ButtonSlider* slider = Slider();
    ASSERT_TRUE(slider && slider->GetGameObject()->ActiveInHierarchy()) << "the passes' banners are in the carousel";
    auto* speedUp = engine::Engine::Get().FindObjectOfType<SpeedUpButton>();
    ASSERT_TRUE(speedUp && speedUp->m_Label);
    const Named name{"event plate", WindowBox(plate->GetGameObject())};
    ExpectApart(name, {"offer banner", WindowBox(slider->GetGameObject())});
    ExpectApart(name, {"video caption", WindowBox(speedUp->m_Label->GetGameObject()->GetParent())});
    for (const Named& entry : SideBoxes()) ExpectApart(name, entry);
}

// The jackpot's mole comes up over the mine of three staffed shafts: it leaves the video
// button's caption readable, the offer banner, the event's plate and the side column free,
// and the lift's and the warehouse's managers' buttons free to tap.
TEST_F(HudLayoutFrontEndTest, TheJackpotsMoleLeavesTheVideoCaptionTheBannersAndTheSeatsButtonsFree) {
    m_KeepJackpot = true;
    ASSERT_TRUE(ReachGame());
    auto* jackpot = Jackpot::JackpotController::Instance();
    ASSERT_TRUE(jackpot && jackpot->IsOn());
    jackpot_screen_test::MoveClockInto(*jackpot, 330);
    ASSERT_TRUE(jackpot_screen_test::StaffThreeShafts());
    auto* button = engine::Engine::Get().FindObjectOfType<JackpotButton>(true);
    ASSERT_TRUE(button);
    for (double t = 0; t < 620 && !button->IsShow(); t += 0.5) Frames(1, 0.5);
    WindowController::Instance()->CloseAll();
    Run(1);
    ASSERT_TRUE(button->IsShow());
    Shot("jackpot-hud.png");
    std::vector<Named> mole{{"jackpot", WindowBox(button->GetGameObject())}};
    for (bool party : {false, true})
        if (auto* animation = (party ? button->m_AnimationControllerParty : button->m_AnimationController).Get();
            animation && animation->GetGameObject()->ActiveInHierarchy())
            mole.push_back({party ? "party mole" : "mole", WindowBox(animation->GetGameObject())});
    auto* speedUp = engine::Engine::Get().FindObjectOfType<SpeedUpButton>();
    ASSERT_TRUE(speedUp && speedUp->m_Label);
    // The banner and the event's plate have their places whether or not they are up now.
    std::vector<Named> others{{"video caption", WindowBox(speedUp->m_Label->GetGameObject()->GetParent())},
                              {"offer banner", WindowBox(Slider()->GetGameObject())}};
    if (auto* plate = engine::Engine::Get().FindObjectOfType<UIEnementEvent>(true)) others.push_back({"event plate", WindowBox(plate->GetGameObject())});
    for (const LineKey& line : {LineKey::Lift(), LineKey::Trade(), LineKey::Mine(0)}) {
        auto* seat = dynamic_cast<ManagerSeat*>(ManagerController::Instance()->GetManager(line));
        ASSERT_TRUE(seat && seat->View());
        engine::GameObject* ability = seat->View()->button->GetGameObject();
        ASSERT_TRUE(ability->ActiveInHierarchy()) << line.ToString();
        others.push_back({"ability button of " + line.ToString(), WindowBox(ability)});
    }
    for (const Named& entry : SideBoxes()) others.push_back(entry);
    for (const Named& a : mole)
        for (const Named& b : others) ExpectApart(a, b);
}

// A crowded side column down the right edge, and the player scrolling down a mine of seven
// shafts: no shaft's WORK button, nor the new-shaft buttons, passes under the column.
TEST_F(HudLayoutFrontEndTest, ACrowdedSideColumnLeavesEveryShaftsWorkButtonFreeAsTheMineScrolls) {
    m_KeepBattlePasses = true;
    ASSERT_TRUE(ReachGame());
    OpenContentGates();
    Soft().AddValue(BigIntegerWrapper(1e12));
    for (int i = 0; i < 7; ++i) MinesController::Instance()->ListenSoftBuy();
    Run(2);
    CloseEveryWindow();
    MinesController& mines = *MinesController::Instance();
    ASSERT_GE(mines.GetMinesCount(), 5);
    const std::vector<Named> side = SideBoxes();
    int entries = 0;
    for (const Named& entry : side) entries += entry.name.rfind("side entry", 0) == 0 ? 1 : 0;
    ASSERT_GE(entries, 4) << "a crowded column";
    const SDL_Rect column{std::min(side.front().box.x, side.back().box.x), side.front().box.y, 540, side.back().box.y + side.back().box.h - side.front().box.y};
    int passed = 0;  // WORK buttons seen level with the column's buttons
    for (int step = 0; step < 8; ++step) {
        std::vector<Named> buttons;
        for (int shaft = 0; shaft < mines.GetMinesCount(); ++shaft)
            if (engine::GameObject* work = Descendant(mines.GetMine(shaft)->GetGameObject(), "work_button"))
                buttons.push_back({"WORK of shaft " + std::to_string(shaft + 1), WorldBox(work, {1.1f, 0.42f})});
        if (mines.buy_block && mines.buy_block->byMineBlock->ActiveInHierarchy())
            for (auto* buy : {mines.buy_block->soft_button.Get(), mines.buy_block->hard_button.Get()})
                buttons.push_back({"new shaft " + buy->GetGameObject()->GetName(), WindowBox(buy->GetGameObject())});
        for (const Named& b : buttons) {
            passed += b.box.y < column.y + column.h && b.box.y + b.box.h > column.y ? 1 : 0;
            for (const Named& a : side) ExpectApart(a, b);
        }
        if (step == 3) Shot("crowded-column-scrolled.png");
        Drag({200, 760}, {200, 560}, 8);
        Run(0.5);
    }
    EXPECT_GE(passed, 4) << "the mine was scrolled past the column";
}

// A hired manager sits on its chair dressed as its portrait in the managers window: the hat
// band in the colour of its line, the suit and the tie. The portrait is read from the window's
// picture and the figure from the line's.
TEST_F(HudLayoutFrontEndTest, EachLinesManagerIsDrawnAsItsPortraitInTheManagersWindow) {
    ASSERT_TRUE(ReachGame());
    Soft().AddValue(BigIntegerWrapper(1e9));
    MinesController::Instance()->ListenSoftBuy();
    MinesController::Instance()->ListenSoftBuy();
    Run(2);
    WindowController::Instance()->CloseAll();
    Run(1);
    struct Case {
        LineKey line;
        const char* name;
    };
    const Case cases[] = {{LineKey::Mine(0), "shaft1"}, {LineKey::Mine(1), "shaft2"}, {LineKey::Lift(), "lift"}, {LineKey::Trade(), "warehouse"}};
    ManagerController& managers = *ManagerController::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        managers.ListenBuyManager(c.line);
        Run(1);
        WindowController::Instance()->CloseAll();
        Run(1);
        auto* seat = dynamic_cast<ManagerSeat*>(managers.GetManager(c.line));
        ASSERT_TRUE(seat && seat->View() && seat->View()->Character());
        ::Character* figure = seat->View()->Character();
        ASSERT_TRUE(figure->hat);
        engine::GameObject* body = Descendant(figure->GetGameObject(), "B_Body");
        ASSERT_TRUE(body && body->GetComponent<ui::SpriteRenderer>());
        const SDL_Rect hatBox = WorldBox(figure->hat->GetGameObject(), figure->hat->size);
        const SDL_Rect bodyBox = WorldBox(body, body->GetComponent<ui::SpriteRenderer>()->size);
        const Picture line = ShotPicture(std::string("manager-line-") + c.name + ".png", "HUD_LAYOUT_SHOTS");

        // The portrait in the window the seat opens.
        Click(seat->View()->GetGameObject());
        Run(0.6);
        auto* window = WindowController::Instance()->GetWindow<Windows::Managers::ManagersWindow>();
        ASSERT_TRUE(window && window->IsOpen());
        ASSERT_FALSE(window->banner->Empty());
        const SDL_Rect icon = WindowBox(window->banner->manager_icon->GetGameObject());
        const Picture portrait = ShotPicture(std::string("manager-window-") + c.name + ".png", "HUD_LAYOUT_SHOTS");
        // Where the portrait draws the hat band, the tie and the suit (the portrait's own
        // layout, as fractions of its square).
        auto at = [&](float fx, float fy) { return portrait.At(icon.x + static_cast<int>(fx * icon.w), icon.y + static_cast<int>(fy * icon.h)); };
        const SDL_Color hat = at(0.5f, 0.23f), tie = at(0.5f, 0.76f), suit = at(0.33f, 0.85f);
        auto near = [](SDL_Color colour) {
            return [colour](SDL_Color p) { return std::abs(p.r - colour.r) <= 24 && std::abs(p.g - colour.g) <= 24 && std::abs(p.b - colour.b) <= 24; };
        };
        const int hatPixels = line.Count(hatBox, near(hat)), tiePixels = line.Count(bodyBox, near(tie)), suitPixels = line.Count(bodyBox, near(suit));
        EXPECT_GT(hatPixels, hatBox.w * hatBox.h / 4) << "hat " << int(hat.r) << "," << int(hat.g) << "," << int(hat.b) << " in " << Describe(hatBox);
        EXPECT_GT(tiePixels, 0) << "tie " << int(tie.r) << "," << int(tie.g) << "," << int(tie.b) << " in " << Describe(bodyBox);
        EXPECT_GT(suitPixels, bodyBox.w * bodyBox.h / 3) << "suit " << int(suit.r) << "," << int(suit.g) << "," << int(suit.b) << " in " << Describe(bodyBox);
        WindowController::Instance()->CloseAll();
        Run(1);
    }
}

// Seated, a manager's figure has its hips on the chair's cushion and its head above the
// chair's back, on every line.
TEST_F(HudLayoutFrontEndTest, EveryLinesManagerSitsOnItsChair) {
    ASSERT_TRUE(ReachGame());
    ASSERT_TRUE(jackpot_screen_test::StaffThreeShafts());
    Run(1);
    WindowController::Instance()->CloseAll();
    Run(1);
    Shot("seated-managers.png");
    for (const LineKey& line : {LineKey::Mine(0), LineKey::Lift(), LineKey::Trade()}) {
        SCOPED_TRACE(line.ToString());
        auto* seat = dynamic_cast<ManagerSeat*>(ManagerController::Instance()->GetManager(line));
        ASSERT_TRUE(seat && seat->View() && seat->View()->Character());
        engine::GameObject* chair = Descendant(seat->View()->GetGameObject(), "look");
        ASSERT_TRUE(chair && chair->GetComponent<ui::SpriteRenderer>());
        const SDL_Rect chairBox = WorldBox(chair, chair->GetComponent<ui::SpriteRenderer>()->size);
        ::Character* figure = seat->View()->Character();
        engine::GameObject* body = Descendant(figure->GetGameObject(), "B_Body");
        engine::GameObject* head = Descendant(figure->GetGameObject(), "B_Head");
        ASSERT_TRUE(body && head);
        const SDL_Rect bodyBox = WorldBox(body, body->GetComponent<ui::SpriteRenderer>()->size);
        const SDL_Rect headBox = WorldBox(head, head->GetComponent<ui::SpriteRenderer>()->size);
        // The chair's picture: its back down to 60% of its height, the cushion to 75%.
        const int cushionTop = chairBox.y + chairBox.h * 50 / 100, cushionBottom = chairBox.y + chairBox.h * 75 / 100;
        const int hips = bodyBox.y + bodyBox.h;
        EXPECT_GE(hips, cushionTop - 2) << Describe(bodyBox) << " on " << Describe(chairBox);
        EXPECT_LE(hips, cushionBottom) << Describe(bodyBox) << " on " << Describe(chairBox);
        EXPECT_LT(headBox.y, chairBox.y) << "the head above the chair's back " << Describe(headBox) << " " << Describe(chairBox);
    }
}

}  // namespace
