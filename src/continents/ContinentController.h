#pragma once
// The continent side of the world map: unlocks the continent once for soft currency, tracks
// the one continent mine the player works in, counts how often each mine was started,
// measures the stay in the tracked mine for analytics and hands a finished or abandoned mine
// back, sending the player to the default location.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "continents/ContinentData.h"
#include "continents/ContinentMinesWindowSettingsConfigurator.h"
#include "continents/ContinentSliderController.h"
#include "continents/IContinentMap.h"
#include "continents/IContinentTaskBoostersHandler.h"
#include "core/BigIntegerWrapper.h"
#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "core/Timer/DateTime.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "platform/engine/Event.h"
#include "production/LocationKeys.h"
#include "ui/Hud/IDeveloperTestMode.h"
#include "ui/Map/MapProducer.h"
#include "world/Rewards/IRewardCollectorsContainer.h"

class ContinentController final : public SoloController<ContinentController>,
                                  public MasterFSM::IControlEntity,
                                  public IDataController,
                                  public IGameFocusListener,
                                  public IContinentMap, public Hollin::Injectable {
public:
    static constexpr int m_SecondsInMinute = 60;
    static constexpr int m_CurrencyAfterHandBack = 10;

    // What the controller acts on; the scene's start-up fills them from the live services.
    struct Services {
        IContinentTaskBoostersHandler* boosters = nullptr;
        // Pays `price` in the island's soft currency; a shortage shows its popup and answers false.
        std::function<bool(const Utility::Datas::BigIntegerWrapper& price, Island island)> tryBuySoft;
        std::function<void(Island island, int value)> resetIslandCurrency;
        std::function<Island()> currentIsland;
        std::function<void(const LocationKey&)> setLocation;
        std::function<void()> closeAllWindows;
        std::function<bool(const LocationKey&)> locationTasksCompleted;
        // Asks the player to hand back an unfinished mine; runs the action on yes.
        std::function<void(std::function<void()> confirm)> showMineConfirmation;
        std::function<void()> openContinentWindow;
    };

    ContinentController();
    ~ContinentController() override;

    void Init(const Services& services);
    // The continent windows: closing them all, the hand-back confirmation and the mines window.
    void SetViewActions(std::function<void()> closeAllWindows, std::function<void(std::function<void()>)> showMineConfirmation,
                        std::function<void()> openContinentWindow) {
        m_Services.closeAllWindows = std::move(closeAllWindows);
        m_Services.showMineConfirmation = std::move(showMineConfirmation);
        m_Services.openContinentWindow = std::move(openContinentWindow);
    }

    engine::Event<> OnBuyContinent;
    engine::Event<> OnBuyMineContinent;

    bool IsOpen() const { return m_Data->m_IsOpen; }
    void ClickMapContinentOpen();
    void OpenContinentWindow();
    // Builds new settings for the continent mines window and hands them to it.
    void UpdateMinesWindow();
    const ContinentMinesWindowSettings& MinesWindowSettings() const { return m_ContinentMinesWindowSettings; }
    void SetSettingsConfigurator(std::unique_ptr<ContinentMinesWindowSettingsConfigurator> configurator) {
        m_SettingsConfigurator = std::move(configurator);
    }
    // The continent mines window: drawing new settings, and the tasks window of a mine.
    void SetMinesWindow(std::function<void(const ContinentMinesWindowSettings&, bool isOpenCheats)> update,
                        std::function<void(std::function<void()>, std::function<void()>, const LocationKey&)> openTasks) {
        m_UpdateWindow = std::move(update);
        m_OpenTasksWindow = std::move(openTasks);
    }
    void OpenTasksWindow(std::function<void()> completeCallback, std::function<void()> enterCallback, const LocationKey& key) {
        if (m_OpenTasksWindow) m_OpenTasksWindow(std::move(completeCallback), std::move(enterCallback), key);
    }
    // Debug mode of the mines window (the developer test mode turns it on).
    void OpenContinentCheats(bool open = true) { m_IsOpenCheats = open; }
    bool IsOpenCheats() const { return m_IsOpenCheats; }
    // Debug: every continent mine the locations service knows counts as started, every theme
    // step as done, and the mines window is drawn anew.
    void OpenAllContinent();
    // The resource icon of the tracked mine's island; none (logged) when no icon is set for it.
    std::optional<std::string> GetResourcesIcon() const;
    struct ResourceIcon {
        std::string m_Icon;
        Island m_Island = Island::Continent1;
    };
    void SetResourcesIcons(std::vector<ResourceIcon> icons) { m_ResourcesIcons = std::move(icons); }
    // The map's continent button: refreshed whenever the map opens, released when it closes.
    void SetMapButton(std::function<void()> show, std::function<void()> close) {
        m_ShowMapButton = std::move(show);
        m_CloseMapButton = std::move(close);
    }
    std::optional<LocationKey> GetCurrentTasksLocation() const { return m_Data->m_CurrentLocation; }
    void SetLocation(const LocationKey& key);

    void CompleteLocation() override;
    void CompleteLocation(std::function<void()> callback);
    void CompleteLocationWithConfirm(std::function<void()> callback) override;

    void AddCountStartLocation(std::optional<LocationKey> key);
    int GetCountStartLocation(const LocationKey& key) const override;
    int GetCountOpenLocation() const { return static_cast<int>(m_Data->m_CountStartLocation.size()); }
    void CalculationTime() override;
    float GetTimeSpentLocation() override;

    void OnFocus(bool hasFocus) override;

    // Scene settings.
    void SetPrice(Island priceOpenType, double priceToOpen) {
        m_PriceOpenType = priceOpenType;
        m_PriceToOpen = priceToOpen;
    }
    Island PriceOpenType() const { return m_PriceOpenType; }
    double PriceToOpen() const { return m_PriceToOpen; }
    void SetDefaultLocation(const LocationKey& key) { m_DefaultLocation = key; }

    const ContinentData& Record() const { return *m_Data; }
    ContinentSliderController& Slider() { return m_ContinentSliderController; }
    // The general reward window that shows what a slider row paid.
    void SetRewardWindow(std::function<void(const RewardView&)> show) { m_ShowRewardWindow = std::move(show); }

    int LoadOrder() const override { return 10; }
    std::unique_ptr<Data> GetSave() override { return m_Data->Clone(); }
    void Load(std::unique_ptr<Data> data) override;
    std::string_view DataTypeName() const override { return "Windows.Map.ContinentController"; }
    std::string RecordTypeName() const override { return ContinentData().RecordTypeName(); }

    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;

protected:
    void OnDestroy() override;

public:
    // The scene's window manager closing every window, the prestige reset of a location and
    // the alert tape of the mines window.
    void SetSceneActions(std::function<void()> closeEveryWindow, std::function<void(const LocationKey&)> resetPrestige,
                         std::function<void(const std::string&)> showAlert) {
        m_CloseEveryWindow = std::move(closeEveryWindow);
        m_ResetPrestige = std::move(resetPrestige);
        m_ShowAlert = std::move(showAlert);
    }

private:
    ContinentMinesWindowSettingsConfigurator::Services SceneConfiguratorServices();
    void SetStartTime(std::optional<LocationKey> key);
    void HandBack();

    std::unique_ptr<ContinentData> m_Data;
    Services m_Services;
    ContinentSliderController m_ContinentSliderController;
    std::function<void(const RewardView&)> m_ShowRewardWindow;
    std::unique_ptr<ContinentMinesWindowSettingsConfigurator> m_SettingsConfigurator;
    ContinentMinesWindowSettings m_ContinentMinesWindowSettings;
    std::function<void(const ContinentMinesWindowSettings&, bool)> m_UpdateWindow;
    std::function<void(std::function<void()>, std::function<void()>, const LocationKey&)> m_OpenTasksWindow;
    bool m_IsOpenCheats = false;
    std::function<void()> m_ShowMapButton, m_CloseMapButton;
    std::unique_ptr<MapConsumer> m_MapConsumer;
    std::function<void()> m_CloseEveryWindow;
    std::function<void(const LocationKey&)> m_ResetPrestige;
    std::function<void(const std::string&)> m_ShowAlert;
    DateTime m_TimeStartLocation{};
    bool m_HasStartTime = false;
    bool m_SaveTime = false;
    std::vector<ResourceIcon> m_ResourcesIcons{{"icon_ore_continent_1", Island::Continent1},
                                               {"icon_ore_continent_2", Island::Continent2},
                                               {"icon_ore_continent_3", Island::Continent3}};
    Island m_PriceOpenType = Island::Island1;
    double m_PriceToOpen = 100000;
    LocationKey m_DefaultLocation{Island::Island1, Location::Location1};
    Hollin::Inject<IContinentTaskBoostersHandler> m_ContinentTaskBoostersHandler{this};
    Hollin::Inject<Common::ConfigsProviding::IConfigsProvider> m_ConfigsProvider{this};
    Hollin::Inject<IRewardCollectorsContainer> m_RewardCollectorsContainer{this};
    Hollin::Inject<IMapConsumersRecorder> m_MapConsumersRecorder{this};
    // The developer's test mode, where a build has one: it opens the continent cheats.
    Hollin::InjectOptional<IDeveloperTestMode> m_TestMode{this};
};

HOLLIN_CLASS(ContinentController, .MonoController()
                                      .Implements<MasterFSM::IControlEntity, IDataController, IGameFocusListener, IContinentMap>()
                                      .Stage("GameScenePhase2", 6300));
