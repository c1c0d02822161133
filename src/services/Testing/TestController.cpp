/*
 * Switches the developer test mode on and off and remembers the choice in the local preferences.
 * TestController counts taps, then shows a field where the right code can only switch the mode on;
 * CheatPanelUnlocker's field works in both directions. Both compare with CHEAT() and end in the
 * static SetOnTesting and SetOffTesting, which store the preference and set the HUD button and the
 * console echo. At start-up Preload applies a stored mode again.
 */
#include "services/Testing/TestController.h"

#include "continents/ContinentController.h"
#include <cstdlib>

#include "core/Hollin/Beans.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "services/Testing/DebugController.h"
#include "ui/Hud/BottonPanelModul.h"
#include "ui/Hud/GUIController.h"
#include "ui/Hud/GameUI.h"

std::string TestController::CHEAT() {
    const char* setting = std::getenv(AccessCodeSetting);
    // A setting that exists but is empty counts as not given.
    return setting && *setting ? std::string(setting) : std::string(DefaultAccessCode);
}

TestController* TestController::Instance() { return Hollin::Beans::Find<TestController>(); }

MasterFSM::OperationStatus TestController::PreInit() {
    Preload();
    return MasterFSM::kDone;
}

void TestController::Preload() {
    m_Entry = Hollin::Beans::EnterObject(this);
    // SetOnTesting also saves, so starting once with m_TestEnable set leaves the mode on in later
    // runs even after the flag is cleared.
    if (IsAvailableTesting()) SetOnTesting();
}

void TestController::OnDestroy() {
    m_Input = {};
    m_Entry = {};
}

void TestController::TestTap() {
    ++m_Count;
    engine::Debug::Log("Testing >>> count taps is " + std::to_string(m_Count));
    // With a target of 7, taps one to six end here and the seventh goes on. The count is never
    // reset, so each later tap brings the field up again.
    if (m_Count <= m_TargetCount - 1) return;
    DevInputField* field = input_field.Get();
    if (!field) return;
    field->GetGameObject()->SetActive(true);
    field->Focus();
    // One listener however many taps follow.
    m_Input = field->onValueChanged.Subscribe([this](const std::string& text) { AtInput(text); });
}

void TestController::AtInput(const std::string& text) {
    // Other text is ignored here, so half-typed codes have no effect; compare
    // CheatPanelUnlocker::AtInput.
    if (text != CHEAT()) return;
    SetOnTesting();
    // The field has done its work; left up it would cover the screen.
    if (DevInputField* field = input_field.Get()) field->GetGameObject()->SetActive(false);
}

bool TestController::IsAvailableInSave() {
    // Switching off stores 0 rather than deleting the key, hence the test of the value as well as
    // of the key.
    return engine::PlayerPrefs::HasKey(m_PPSaveKey) && engine::PlayerPrefs::GetInt(m_PPSaveKey) == 1;
}

void TestController::Save(int testAvailable) {
    engine::PlayerPrefs::SetInt(m_PPSaveKey, testAvailable);
    engine::PlayerPrefs::Save();
}

void TestController::SetCheatsButtons(bool shown) {
    // Any link of this chain may be absent, for instance before the HUD exists; the call then does
    // nothing.
    if (GUIController* gui = GUIController::Instance())
        if (GameUI* ui = gui->GetGameUI())
            if (BottonPanelModul* panel = ui->BottomPanelModule())
                if (ui::Button* button = panel->Cheats_button()) button->GetGameObject()->SetActive(shown);
}

void TestController::ShowButton() {
    if (DebugController* debug = DebugController::Instance())
        if (engine::GameObject* button = debug->CheatsButton()) button->SetActive(true);
    // The continent mines window's free-open buttons; in the start scene the continent
    // controller asks the test mode itself when the game scene starts.
    if (ContinentController* continents = ContinentController::Instance()) continents->OpenContinentCheats();
}

void TestController::SetOnTesting() {
    Save(1);
    SetCheatsButtons(true);
    ShowButton();
    // The flag is static, so the two controllers of the start and game scenes share it and the
    // echo is set up once.
    if (!m_IsEnableConsole) {
        // The desktop's debug console: every line of the log, info lines too, on standard error.
        engine::Debug::SetConsole(true, true);
        m_IsEnableConsole = true;
    }
    engine::Debug::Log("Testing >> set enable");
}

void TestController::SetOffTesting() {
    Save(0);
    SetCheatsButtons(false);
    engine::Debug::SetConsole(true, false);
}

void CheatPanelUnlocker::Start() {
    if (ui::Button* button = click_catcher.Get()) m_Click = button->onClick.Subscribe([this] { AtClick(); });
    if (DevInputField* field = input_field.Get()) m_Input = field->onValueChanged.Subscribe([this](const std::string& text) { AtInput(text); });
}

void CheatPanelUnlocker::OnDisable() {
    // The panel comes back with the field down, until the next tap on click_catcher.
    if (DevInputField* field = input_field.Get()) field->GetGameObject()->SetActive(false);
}

void CheatPanelUnlocker::OnDestroy() {
    m_Click = {};
    m_Input = {};
}

void CheatPanelUnlocker::AtClick() {
    if (DevInputField* field = input_field.Get()) {
        field->GetGameObject()->SetActive(true);
        field->Focus();
    }
}

void CheatPanelUnlocker::AtInput(const std::string& text) {
    // Runs at every change of the text, so each partial code switches the mode off and saves that;
    // only the change that completes the code switches it on, and one more character switches it
    // off again.
    if (text == TestController::CHEAT()) OnCheat();
    else OffCheat();
}

void CheatPanelUnlocker::OnCheat() {
    if (engine::GameObject* button = cheats_button.Get()) button->SetActive(true);
    TestController::SetOnTesting();
}

void CheatPanelUnlocker::OffCheat() {
    if (engine::GameObject* button = cheats_button.Get()) button->SetActive(false);
    TestController::SetOffTesting();
}
