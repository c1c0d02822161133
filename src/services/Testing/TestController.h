#pragma once
// The developer test mode. Seven taps on a hidden spot show a text field; typing the access
// code there switches the mode on for good (a local preference). The mode shows the HUD's
// cheats button and echoes the whole game log to the console. Other subsystems ask it
// through IDeveloperTestMode; without a test controller the mode is off.
#include <string>

#include "core/Hollin/ClassInfo.h"
#include "core/MasterFSM/MasterMachine.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/ui/Button.h"
#include "screens/Dev/DevInputField.h"
#include "ui/Hud/IDeveloperTestMode.h"

class TestController final : public engine::Component, public MasterFSM::IControlEntity, public IDeveloperTestMode {
public:
    static constexpr const char* m_PPSaveKey = "TesingAvailable - ";
    static constexpr int m_TargetCount = 7;
    // The setting that gives the access code, and the code without it.
    static constexpr const char* AccessCodeSetting = "MINE_TEST_ACCESS_CODE";
    static constexpr const char* DefaultAccessCode = "MinerTesting";
    // Not read: the controller keeps no record.
    static constexpr int LoadOrder = 20;

    // The access code: the setting when it is given, else the build's own.
    static std::string CHEAT();
    // The last test controller whose start-up ran, while it lives.
    static TestController* Instance();

    // ---- set in the scene ----
    bool m_TestEnable = false;
    engine::Ref<DevInputField> input_field;

    MasterFSM::OperationStatus PreInit() override;

    bool EnableDebug() const override { return IsAvailableTesting(); }
    bool IsAvailableTesting() const { return m_TestEnable || IsAvailableInSave(); }
    // Bound to the hidden spot.
    void TestTap();
    void AtInput(const std::string& text);
    // The cheats button and the continent cheats, without touching the mode.
    static void ShowButton();
    static void SetOnTesting();
    static void SetOffTesting();
    static void Save(int testAvailable);
    static bool IsAvailableInSave();
    int TapCount() const { return m_Count; }
    // Whether the console echo was switched on in this run.
    static bool IsConsoleEnabled() { return m_IsEnableConsole; }

protected:
    void OnDestroy() override;

private:
    void Preload();
    static void SetCheatsButtons(bool shown);

    static inline bool m_IsEnableConsole = false;
    int m_Count = 0;
    engine::Subscription m_Input;
    engine::Subscription m_Entry;
};

HOLLIN_CLASS(TestController, .MonoController()
                                 .Implements<MasterFSM::IControlEntity, IDeveloperTestMode>()
                                 .Stage("StartScenePhase2", 300)
                                 .Stage("GameScenePhase2", 7200)
                                 .IgnoreOtherStages());

// A second way in and out of the test mode: a tap shows its field; the access code switches
// the mode on and shows the cheats button, any other text switches it off and hides it.
class CheatPanelUnlocker final : public engine::Component {
public:
    engine::Ref<ui::Button> click_catcher;
    engine::Ref<DevInputField> input_field;
    engine::Ref<engine::GameObject> cheats_button;

    void AtClick();
    void AtInput(const std::string& text);
    void OnCheat();
    void OffCheat();

protected:
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Subscription m_Click, m_Input;
};
