#pragma once
// The requests to rate the game: once early, when the fourth shaft of the first location is
// bought (with an optional hard-currency gift); later, when a shaft is bought in a location
// bought or prestiged since the last request there, at most once every 8 hours. A good grade
// or "yes" sends the player to the store page and ends the requests; a low grade offers the
// support mail; the third "later" ends them too. Every answer is reported.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "data/Common/ConfigsProviding/IConfigsProvider.h"
#include "data/Controllers/DataLoading/DataController.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "production/IMinesState.h"
#include "production/LocationKeys.h"
#include "screens/RateUs/RateUsWindows.h"
#include "services/RateUs/RateUsConstants.h"
#include "services/RateUs/RateUsSaveData.h"
#include "services/Settings/SettingsController.h"

namespace Scripts::MISC::Utility::RateUs {

class RateUsController final : public engine::Component, public IDataController, public MasterFSM::IControlEntity, public Hollin::Injectable {
public:
    static constexpr int m_StartRateUsLevel = 3;
    static constexpr int m_MaxDollarCount = 20;
    static constexpr float m_TimeToStartReward = 1.0f;
    static constexpr bool m_DefaultIsReward = false;
    static constexpr int m_DefaultCountHardReward = 200;
    static constexpr LocationKey m_StartRateUsLocationKey{Island::Island1, Location::Location1};

    int LoadOrder() const override { return 10; }
    std::unique_ptr<Data> GetSave() override { return m_Data->Clone(); }
    void Load(std::unique_ptr<Data> data) override;
    std::string_view DataTypeName() const override { return "Scripts.MISC.Utility.RateUs.RateUsController"; }
    std::string RecordTypeName() const override { return RateUsSaveData().RecordTypeName(); }

    MasterFSM::OperationStatus Initing() override;

    void CheckShowRateUsWindow(int index);
    void AddLocation(const LocationKey& key, const std::string& reason);
    void StartShowRateUsWindow();
    void ShowRateUsWindow();
    void OnGrade(int starIndex, const std::string& reason);
    void OnLater(int starCount, const std::string& reason, Window* window);
    void OpenURL();

    const RateUsSaveData& Record() const { return *m_Data; }
    bool IsReward() const { return m_IsReward; }
    int CountHardReward() const { return m_CountHardReward; }

private:
    void Init();
    void RemoveLocation(const LocationKey& key);
    std::string GetReason() const;
    void SaveAll();
    void SendShaftOpenAnalytics(const std::string& result, int rating, int number, const std::string& reason);

    std::unique_ptr<RateUsSaveData> m_Data = std::make_unique<RateUsSaveData>();
    LocationKey m_CurrentLocationKey;
    bool m_IsReward = m_DefaultIsReward;
    int m_CountHardReward = m_DefaultCountHardReward;
    engine::Subscription m_MineAdded;
    engine::Subscription m_LocationBuy;
    Hollin::Inject<SettingsController> m_Settings{this};
    // Without the constants the defaults hold, without the mines no shaft asks, without the
    // data controller a change waits for the next save pass.
    Hollin::InjectOptional<Common::ConfigsProviding::IConfigsProvider> m_Configs{this};
    Hollin::InjectOptional<IMinesState> m_Mines{this};
    Hollin::InjectOptional<Controllers::DataLoading::DataController> m_DataController{this};
};

HOLLIN_CLASS(RateUsController, .MonoController().Implements<IDataController, MasterFSM::IControlEntity>().Stage("GameScenePhase2", 3450));

}  // namespace Scripts::MISC::Utility::RateUs
