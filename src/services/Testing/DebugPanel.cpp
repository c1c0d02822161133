/*
 * Turns presses on test buttons and toggles into direct changes of the game: currencies, tickets,
 * tutorial, tasks, events, offers and stored preferences. DebugPanel::Init binds the panel's
 * widgets to its methods and then lets the left column bind its own. Both keep their subscriptions
 * in m_Handlers and empty that list before binding again. Controllers are looked up at the moment
 * of the press, not at binding, so the panel can be set up in a scene that lacks some of them.
 */
#include "services/Testing/DebugPanel.h"

#include <fmt/format.h>

#include "ads/Tickets/AdvertisingTicketController.h"
#include "ads/TopBanner/TopBannerController.h"
#include "progression/Expeditions/ExpeditionController.h"
#include "content/bundles/BundleTypes.h"
#include "continents/ContinentTasksController.h"
#include "core/Hollin/Beans.h"
#include "core/Hollin/BeansList.h"
#include "core/Testing/ITestPanelShowOffer.h"
#include "events/EventMine/EventMineController.h"
#include "screens/Shop/ShopWindow.h"
#include "services/Testing/DebugController.h"
#include "ui/Windows/WindowController.h"
#include "data/Controllers/DataLoading/DataController.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/ui/Screen.h"
#include "production/Mines/MinesController.h"
#include "services/Notifications/NotificationsController.h"
#include "tutorial/Tutorial/HardTutorialController.h"
#include "world/Currency/ContinentCurrencyController.h"
#include "world/Currency/HardCurrencyController.h"
#include "world/Currency/HardCurrencyData.h"
#include "world/Currency/SoftCurrencyController.h"
#include "world/Locations/LocationsController.h"

using Utility::Datas::BigIntegerWrapper;

namespace {

// A null button is skipped, so a scene may leave out any of the widgets.
void Bind(std::vector<engine::Subscription>& handlers, ui::Button* button, std::function<void()> action) {
    if (button) handlers.push_back(button->onClick.Subscribe(std::move(action)));
}

// The order matters: old listeners go first, then the stored state is shown without notifying, and
// only then is the action subscribed, so setting up the toggle never triggers it. The new value is
// not passed on; an action has to read the toggle or the preference itself.
void BindToggle(std::vector<engine::Subscription>& handlers, ui::Toggle* toggle, bool shown, std::function<void()> action) {
    if (!toggle) return;
    toggle->onValueChanged.RemoveAllListeners();
    toggle->SetIsOnWithoutNotify(shown);
    handlers.push_back(toggle->onValueChanged.Subscribe([action = std::move(action)](bool) { action(); }));
}

Island CurrentIsland() {
    LocationsController* locations = LocationsController::Instance();
    // Falls back to the first island when the scene has no locations controller.
    return locations ? locations->CurrentIsland() : Island::Island1;
}

// The hard balance set as the panel's cheats do: in the record itself, then the readable copy
// and its change event, and a save asked for.
bool SetHardBalance(HardCurrencyController& hard, const BigIntegerWrapper& value) {
    std::unique_ptr<Data> save = hard.GetSave();
    // A record of another type leaves the balance untouched, and the false result keeps the
    // callers from reporting a success.
    auto* record = dynamic_cast<HardCurrencyData*>(save.get());
    if (!record) {
        engine::Debug::LogError("Testing >> couldn't find field m_Data in HardCurrencyController");
        return false;
    }
    record->SetCurrencyValue(std::make_shared<BigIntegerWrapper>(value.Copy()));
    // Loading comes before the event and the save request, so whoever answers them finds the new
    // balance. The record pointer must not be used after this line, since its ownership has been
    // handed over.
    hard.Load(std::move(save));
    if (auto copy = hard.CurrencyValue()) hard.AfterChangeValue.Invoke(*copy);
    hard.OnForceSave().Invoke();
    return true;
}

}  // namespace

// ---------------------------------------------------------------- the left column

void Leftpanel::Init() {
    m_Handlers.clear();
    Bind(m_Handlers, updateAllShaft.Get(), [] {
        if (auto* mines = MinesController::Instance()) mines->UpdateAllShaft();
    });
    using Flags = Common::AssetBundles::TestingFlagsForAssetBundles;
    // The toggle is captured as a reference that is checked on use, and its state is read when the
    // handler runs.
    BindToggle(m_Handlers, assetBundlesTestingToggle.Get(), Flags::GetIsTestingBundles(), [toggle = assetBundlesTestingToggle] {
        if (ui::Toggle* t = toggle.Get()) Flags::SetIsTestingBundles(t->IsOn() ? 1 : 0);
    });
    Bind(m_Handlers, m_PushTest.Get(), [] {
        if (auto* notifications = Hollin::Beans::Find<NotificationsController>()) notifications->SetTestPushMode();
    });
    Bind(m_Handlers, SpeedUpExpedition.Get(), [] {
        // The divider is a static member, so it applies to expeditions in general, and nothing in
        // this panel sets it back.
        ExpeditionController::DEBUG_DEVIDER = ExpeditionDivider;
        engine::Debug::Log("Testing >> expeditions sped up");
    });
    // The two number buttons only move the selection and refresh the label; the selected event
    // starts with the separate run button.
    Bind(m_Handlers, plusEventNumber.Get(), [this] {
        if (auto* events = EventMineController::Instance()) events->EnableNextEvent();
        ShowEventNumber();
    });
    Bind(m_Handlers, minusEventNumber.Get(), [this] {
        if (auto* events = EventMineController::Instance()) events->EnablePreviousEvent();
        ShowEventNumber();
    });
    Bind(m_Handlers, _runEventButton.Get(), [] {
        if (auto* events = EventMineController::Instance()) events->RunSelectedEvent();
    });
    ShowEventNumber();
}

void Leftpanel::ShowEventNumber() {
    ui::Text* label = plusEventNumberText.Get();
    auto* events = EventMineController::Instance();
    if (!label || !events) return;
    const EventConfig* config = events->GetCurrentEventConfig();
    // Without a current config the label shows the None type.
    label->SetText(fmt::format("Event : {0}", ToString(config ? config->EventType() : EventMineType::None)));
}

// ---------------------------------------------------------------- the panel

BigIntegerWrapper DebugPanel::Raised(const BigIntegerWrapper& value) {
    // Gives the amount to reach, not the amount to add: 0 and 999 both become 1000, while 1000
    // becomes 1000000. The lower bound lets the cheat work from an empty balance, where
    // multiplying alone would stay at 0.
    if (value < 1000) return BigIntegerWrapper(1000);
    return value * 1000;
}

int DebugPanel::FlipPreference(const char* key) {
    // An absent key, or any value other than 1, counts as off and becomes 1; a 1 becomes 0.
    const int value = engine::PlayerPrefs::GetInt(key, 0) == 1 ? 0 : 1;
    engine::PlayerPrefs::SetInt(key, value);
    // Written out at once, so the choice does not depend on a later save.
    engine::PlayerPrefs::Save();
    return value;
}

void DebugPanel::Init() {
    m_Handlers.clear();
    Bind(m_Handlers, softMoney.Get(), [this] { SoftMoney(); });
    Bind(m_Handlers, softMoneyReset.Get(), [this] { SoftMoneyReset(); });
    Bind(m_Handlers, hardMoney.Get(), [this] { HardMoney(); });
    Bind(m_Handlers, hardMoneyReset.Get(), [this] { HardMoneyReset(); });
    Bind(m_Handlers, m_Tickets.Get(), [this] { AddTickets(); });
    Bind(m_Handlers, m_TicketsReset.Get(), [this] { ResetTickets(); });
    Bind(m_Handlers, m_Crystals.Get(), [this] { AddCrystals(); });
    Bind(m_Handlers, m_CrystalsReset.Get(), [this] { ResetCrystals(); });
    Bind(m_Handlers, skipTutor.Get(), [this] { SkipTutor(); });
    Bind(m_Handlers, m_CompleteTask.Get(), [this] { CompleteTask(); });
    Bind(m_Handlers, m_EnableStats.Get(), [this] { EnableStats(); });
    Bind(m_Handlers, m_ButtonDeleteData.Get(), [this] { DeleteData(); });
    // The task is dropped on purpose: nothing here waits for the offers, and the coroutine reports
    // the outcome itself.
    Bind(m_Handlers, m_OpenAllOffers.Get(), [this] { (void)OpenAllOffer(); });
    // The same default and the same comparison with 1 as in FlipPreference, so the toggle shows
    // the state that the next flip starts from.
    BindToggle(m_Handlers, m_ToggleAttribution.Get(), engine::PlayerPrefs::GetInt(AttributionPreference, 0) == 1, [this] { ToggleAttribution(); });
    BindToggle(m_Handlers, m_ToggleAttributionSandbox.Get(), engine::PlayerPrefs::GetInt(AttributionSandboxPreference, 0) == 1,
               [this] { ToggleAttributionSandbox(); });
    // Bound without BindToggle because the handler needs the new value. The shown state is not set
    // here and stays as the scene has it.
    if (ui::Toggle* banner = m_ToggleIsTopBannerShow.Get()) {
        banner->onValueChanged.RemoveAllListeners();
        m_Handlers.push_back(banner->onValueChanged.Subscribe([this](bool isOn) { ToggleTopBanner(isOn); }));
    }
    // Shown as off at each Init, without asking the shop for its current mode.
    BindToggle(m_Handlers, m_BoosterTestMode.Get(), false, [this] {
        if (ui::Toggle* toggle = m_BoosterTestMode.Get()) BoosterTestMode(toggle->IsOn());
    });
    if (Leftpanel* left = leftpanel.Get()) left->Init();
    UpdateSkipTutor();
}

// The tutorial may have been completed while the panel was hidden, so the button is checked at
// every opening.
void DebugPanel::OnEnable() { UpdateSkipTutor(); }

tasks::Task<> DebugPanel::OpenAllOffer() {
    // The panel may be gone by the time the last offer has opened; the reference is tested before
    // the final report.
    engine::Ref<DebugPanel> self(this);
    int opened = 0, failed = 0;
    for (ITestPanelShowOffer* offer : Hollin::FindAllBeans<ITestPanelShowOffer>()) {
        // One offer that cannot open leaves the others to open.
        try {
            co_await offer->OpenOfferPanelInShop();
            ++opened;
        } catch (const std::exception& e) {
            ++failed;
            engine::Debug::LogError(std::string("DebugPanel >> an offer did not open: ") + e.what());
        }
    }
    // Three opened and one failed gives "Offers opened: 3, failed: 1"; with no failure the second
    // part is left out.
    if (self) self->Report(fmt::format("Offers opened: {}{}", opened, failed ? fmt::format(", failed: {}", failed) : std::string()));
}

void DebugPanel::ToggleTopBanner(bool isOn) {
    auto* banner = Hollin::Beans::Find<BannerController::TopBannerController>();
    if (!banner) return Report("No top banner in this scene");
    banner->ToggleBannerUpdateState(isOn);
    Report(std::string("Top banner: ") + (isOn ? "on" : "off"));
}

void DebugPanel::UpdateSkipTutor() {
    ui::Button* button = skipTutor.Get();
    if (!button) return;
    auto* tutorial = Hollin::Beans::Find<Core::Tutorial::HardTutorialController>();
    // The button shows only while a tutorial controller exists and its tutorial is unfinished.
    button->GetGameObject()->SetActive(tutorial && !tutorial->IsTutorComplete());
}

void DebugPanel::Report(const std::string& text) {
    // The status label is optional; the log gets the text either way.
    if (ui::Text* status = m_Status.Get()) status->SetText(text);
    engine::Debug::Log("DebugPanel >> " + text);
}

void DebugPanel::SoftMoney() {
    SoftCurrencyController* soft = SoftCurrencyController::Instance();
    if (!soft) {
        engine::Debug::LogError("Testing >> couldn't find field m_Data in HardCurrencyController");
        return;
    }
    const Island island = CurrentIsland();
    // A copy of the balance, so the difference below is taken from the value before the change.
    const BigIntegerWrapper now(*soft->GetCurrencyValue(island));
    const BigIntegerWrapper target = Raised(now);
    // The controller takes an increment, so the target is turned into a difference: from 400 the
    // target is 1000 and 600 is added; from 2000 it is 2000000 and 1998000 is added.
    soft->AddValueAtIsland(target - now, island);
    Report("Coins: " + soft->GetCurrencyValue(island)->ToShortValue());
}

void DebugPanel::SoftMoneyReset() {
    SoftCurrencyController* soft = SoftCurrencyController::Instance();
    if (!soft) {
        engine::Debug::LogError("Testing >> couldn't find field m_Data in HardCurrencyController");
        return;
    }
    // Island is read once, so the reset and the report concern the same one; other islands are not
    // named in the call.
    const Island island = CurrentIsland();
    soft->ResetIslandCurrency(island, 0);
    Report("Coins: " + soft->GetCurrencyValue(island)->ToShortValue());
}

void DebugPanel::HardMoney() {
    HardCurrencyController* hard = HardCurrencyController::Instance();
    if (!hard) {
        engine::Debug::LogError("Testing >> couldn't find field m_Data in HardCurrencyController");
        return;
    }
    // The balance is read again for the report, after the record has been replaced. A failure was
    // already logged by SetHardBalance.
    if (SetHardBalance(*hard, Raised(BigIntegerWrapper(*hard->CurrencyValue())))) Report("Cash: " + hard->CurrencyValue()->ToShortValue());
}

void DebugPanel::HardMoneyReset() {
    HardCurrencyController* hard = HardCurrencyController::Instance();
    if (!hard) {
        engine::Debug::LogError("Testing >> couldn't find field m_Data in HardCurrencyController");
        return;
    }
    if (SetHardBalance(*hard, BigIntegerWrapper())) Report("Cash: " + hard->CurrencyValue()->ToShortValue());
}

void DebugPanel::AddTickets() {
    auto* tickets = Hollin::Beans::Find<AdvertisingTicketController>();
    if (!tickets) return;
    tickets->IncreaseTickets(Tickets);
    Report(fmt::format("Tickets: {0}", tickets->TicketCount()));
}

void DebugPanel::ResetTickets() {
    auto* tickets = Hollin::Beans::Find<AdvertisingTicketController>();
    if (!tickets) return;
    tickets->ResetTicket();
    // The ticket counters refresh as after any change.
    tickets->OnTicketCountChange().Invoke(tickets->TicketCount());
    Report(fmt::format("Tickets: {0}", tickets->TicketCount()));
}

void DebugPanel::AddCrystals() {
    ContinentCurrencyController* gems = ContinentCurrencyController::Instance();
    if (!gems) return;
    for (auto type : {ContinentCurrencyType::BlueGems, ContinentCurrencyType::PurpleGems, ContinentCurrencyType::YellowGems})
        gems->AddValue(BigIntegerWrapper(CrystalsAmount), type);
    // Each gem type got the same amount, but the status quotes the blue balance only; the other
    // two can differ if they started from other values.
    Report("Crystals: " + gems->GetCurrencyValue(ContinentCurrencyType::BlueGems)->ToShortValue());
}

void DebugPanel::ResetCrystals() {
    ContinentCurrencyController* gems = ContinentCurrencyController::Instance();
    if (!gems) return;
    for (auto type : {ContinentCurrencyType::BlueGems, ContinentCurrencyType::PurpleGems, ContinentCurrencyType::YellowGems}) gems->RestGems(type);
    Report("Crystals: " + gems->GetCurrencyValue(ContinentCurrencyType::BlueGems)->ToShortValue());
}

void DebugPanel::SkipTutor() {
    auto* tutorial = Hollin::Beans::Find<Core::Tutorial::HardTutorialController>();
    if (!tutorial) return;
    tutorial->SkipTutorial();
    // Hidden directly, so this does not depend on the tutorial already counting as complete.
    if (ui::Button* button = skipTutor.Get()) button->GetGameObject()->SetActive(false);
    Report("Tutorial skipped");
}

void DebugPanel::CompleteTask() {
    auto* tasks = ContinentTasksController::Instance();
    if (!tasks) return;
    tasks->CompleteTaskCheat();
    LocationsController* locations = LocationsController::Instance();
    // The message follows from where the player is, not from a result of the call above.
    Report(locations && locations->CheckIsContinent() ? "Continent task completed" : "Tasks are done on a continent only");
}

void DebugPanel::EnableStats() {
    engine::GameObject* fps = m_FPSShower.Get();
    if (!fps) return;
    // Flips whatever state the object has now, so no flag of its own is needed.
    fps->SetActive(!fps->ActiveSelf());
}

void DebugPanel::DeleteData() {
    // Goes straight to the data controller, with no confirming question and no status line.
    if (auto* data = Hollin::Beans::Find<Controllers::DataLoading::DataController>()) data->DeleteAllData();
}

void DebugPanel::ToggleAttribution() {
    const int value = FlipPreference(AttributionPreference);
    // The stored preference decides and the toggle only mirrors it. Notifying here would call this
    // method again and flip the preference back.
    if (ui::Toggle* toggle = m_ToggleAttribution.Get()) toggle->SetIsOnWithoutNotify(value == 1);
}

void DebugPanel::ToggleAttributionSandbox() {
    // Works as ToggleAttribution does but under its own key, so the two settings change
    // independently.
    const int value = FlipPreference(AttributionSandboxPreference);
    if (ui::Toggle* toggle = m_ToggleAttributionSandbox.Get()) toggle->SetIsOnWithoutNotify(value == 1);
}

// Logs origin and size: a window of 1920 by 1080 gives "testim 0 0 1920 1080".
void DebugPanel::SafeAreaPrint() {
    // The desktop window has no cut-outs: its safe area is the whole screen.
    engine::Debug::Log(fmt::format("testim {0} {1} {2} {3}", 0, 0, ui::Screen::Width(), ui::Screen::Height()));
}

void DebugPanel::BoosterTestMode(bool isOn) {
    WindowController* windows = WindowController::Instance();
    // A missing window controller and a missing shop window both end in the same report.
    ShopWindow* shop = windows ? windows->GetWindow<ShopWindow>() : nullptr;
    if (!shop) return Report("No shop in this scene");
    shop->InitBoostsCheatMode(isOn);
    Report(std::string("Booster cycling: ") + (isOn ? "on" : "off"));
}

