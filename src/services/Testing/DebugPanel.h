#pragma once
// The cheat panel of the test mode: currencies, tickets and gems up or to zero, the tutorial
// skipped, the next continent task done, the frame rate shown, the saves deleted, the
// attribution switches flipped, and the left column's shaft, bundle and notification cheats.
// Every control gets one handler however often the panel is set up.
#include <string>
#include <vector>

#include "core/BigIntegerWrapper.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/tasks/Task.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

class Leftpanel final : public engine::Component {
public:
    engine::Ref<ui::Button> updateAllShaft;
    engine::Ref<ui::Toggle> assetBundlesTestingToggle;
    engine::Ref<ui::Button> m_PushTest;
    engine::Ref<ui::Button> SpeedUpExpedition;
    // The event mine's theme chosen for a run, and the run itself.
    engine::Ref<ui::Button> plusEventNumber, minusEventNumber, _runEventButton;
    engine::Ref<ui::Text> plusEventNumberText;
    // What the expedition cheat divides every expedition's time by.
    static constexpr float ExpeditionDivider = 3600;

    void Init();
    // "Event : {0}" with the selected theme's type.
    void ShowEventNumber();

protected:
    void OnEnable() override { ShowEventNumber(); }

private:
    std::vector<engine::Subscription> m_Handlers;
};

class ITestPanelShowOffer;

class DebugPanel final : public engine::Component {
public:
    static constexpr const char* AttributionPreference = "AttributionEnable";
    static constexpr const char* AttributionSandboxPreference = "AttributionSandboxEnable";
    static constexpr int Tickets = 10;
    // What the gem cheat adds of each gem currency.
    static constexpr double CrystalsAmount = 9.99999e21;

    // ---- set in the scene ----
    engine::Ref<ui::Button> softMoney, softMoneyReset, hardMoney, hardMoneyReset;
    engine::Ref<ui::Button> m_Tickets, m_TicketsReset, m_Crystals, m_CrystalsReset;
    engine::Ref<ui::Button> skipTutor, m_CompleteTask, m_EnableStats, m_ButtonDeleteData;
    engine::Ref<ui::Button> m_OpenAllOffers;
    engine::Ref<ui::Toggle> m_ToggleAttribution, m_ToggleAttributionSandbox, m_ToggleIsTopBannerShow;
    // The shop's boosters and instant cash cycle through every config on a tap while on.
    engine::Ref<ui::Toggle> m_BoosterTestMode;
    engine::Ref<engine::GameObject> m_FPSShower;
    engine::Ref<Leftpanel> leftpanel;
    // What the last control did, for the one who pressed it.
    engine::Ref<ui::Text> m_Status;

    void Init();

    void SoftMoney();
    void SoftMoneyReset();
    void HardMoney();
    void HardMoneyReset();
    void AddTickets();
    void ResetTickets();
    void AddCrystals();
    void ResetCrystals();
    void SkipTutor();
    void CompleteTask();
    void EnableStats();
    void DeleteData();
    void ToggleAttribution();
    void ToggleAttributionSandbox();
    // The top banner may show (and is looked at again) exactly while the toggle is on.
    void ToggleTopBanner(bool isOn);
    void BoosterTestMode(bool isOn);
    // Every offer that can be put on show at once opens its panel in the shop, one after the
    // other; the task ends when the last one has.
    tasks::Task<> OpenAllOffer();
    // Writes the screen's safe area.
    static void SafeAreaPrint();

    // Below 1000: 1000; otherwise a thousand times as much.
    static Utility::Datas::BigIntegerWrapper Raised(const Utility::Datas::BigIntegerWrapper& value);
    static int FlipPreference(const char* key);

protected:
    void OnEnable() override;
    void OnDestroy() override { m_Handlers.clear(); }

private:
    void Report(const std::string& text);
    void UpdateSkipTutor();
    std::vector<engine::Subscription> m_Handlers;
};
