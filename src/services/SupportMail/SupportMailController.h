#pragma once
// The support desk's letters. Gets the player's identity from the game server once (and keeps
// it in its record and the local preferences), asks for the player's letters, shows the mail
// button while one waits, grants a letter's rewards when the player collects it and reports the
// collected letters as seen. A letter is granted once: its id is saved with the grant and kept
// for good, so whatever the server lists later (a failed report, a reply that crossed it or left
// the letter out, a server restored from a backup), and across restarts, it never pays again.
// The restore key is a secret and never reaches the log.
#include <memory>
#include <string>
#include <vector>

#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/Inject.h"
#include "core/MasterFSM/MasterMachine.h"
#include "core/Timer/DateTime.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "services/Server/IServerApiConstants.h"
#include "services/Server/PlayerIdController.h"
#include "services/Server/PlayerRemoteDataMessage.h"
#include "services/Server/UserIdController.h"
#include "services/Server/UserNode.h"
#include "services/Support/ISupportPlayerId.h"
#include "services/SupportMail/SupportMailButton.h"
#include "services/SupportMail/SupportMailData.h"
#include "services/SupportMail/SupportMailWindow.h"
#include "world/Rewards/IRewardCollectorsContainer.h"
#include "world/Rewards/Views/RewardView.h"

namespace Meta::SupportMail {

class SupportMailController final : public engine::Component,
                                    public Hollin::Injectable,
                                    public IDataController,
                                    public IForceSaveRequester,
                                    public MasterFSM::IControlEntity,
                                    public ISupportPlayerId {
public:
    static constexpr const char* m_SupportPlayerId = "SupportMailController_playerId";
    static constexpr const char* m_UserId = "SupportMailController_userId";
    static constexpr const char* m_UserName = "SupportMailController_userName";
    static constexpr const char* m_RestoreKey = "SupportMailController_restoreKey";
    static constexpr const char* m_IdCreatedKey = "SupportMailController_idCreated";
    static constexpr int m_QueryCountdown = 60;

    // Set by the scene's builder.
    engine::Ref<SupportMailWindow> m_SupportMailWindow;
    engine::Ref<SupportMailButton> m_SupportMailButton;

    int LoadOrder() const override { return 10; }
    std::unique_ptr<Data> GetSave() override { return m_Data->Clone(); }
    void Load(std::unique_ptr<Data> data) override;
    std::string_view DataTypeName() const override { return "Meta.SupportMail.SupportMailController"; }
    std::string RecordTypeName() const override { return SupportMailData().RecordTypeName(); }
    engine::Event<>& OnForceSave() override { return m_OnForceSave; }

    MasterFSM::OperationStatus Initing() override;

    std::string PlayerId() const override { return m_Data->m_PlayerId; }
    const std::string& PlayerID() const { return m_Data->m_PlayerId; }
    const SupportMailData& Record() const { return *m_Data; }
    const PlayerRemoteData& RemoteData() const { return m_RemoteData; }

    // Asks the game server for an identity; `callback` (may be empty) hears whether it came.
    void GetNewUserKeys(std::function<void(bool)> callback);
    // Asks for the letters, at most once a minute of the game clock.
    void LoadInfoFromServer();
    // The identity into the local preferences.
    void SuperSaveData();
    // Whether a letter of `data` waits; the button shows exactly then.
    bool ValidateSupportMailButton(const PlayerRemoteData* data);
    void AtInfoLoadedFromServer(PlayerRemoteData data);
    void AtSupportMailButtonClick();
    std::vector<RewardView> GetRewardViews(const PlayerRemoteDataMessage& letter);
    // Grants the letter (unless it was granted before), marks it collected and reports.
    void GetReward(PlayerRemoteDataMessage& letter);
    // Reports every collected letter as seen.
    void SaveServerData();
    // Whether a "seen" report is in flight.
    bool IsReporting() const { return m_ReportsInFlight > 0; }

    // Where the addresses come from; by default the game server of the server settings.
    void SetServerApiConstants(std::shared_ptr<Server::IServerApiConstants> constants) { m_ServerApiConstants = std::move(constants); }

private:
    void Init();
    Server::IServerApiConstants& Api();
    // Whether the letter was paid: by the record, or by the journal of grants.
    bool IsGranted(const std::string& id) const;
    bool IsKnownGranted(const std::string& id) const;
    void SetButtonShown(bool shown);
    void SetButtonClickable(bool clickable);
    // Reads "now" from the game clock; the time of the last mail query is the process's.
    static DateTime& TimeOfQuery();

    std::unique_ptr<SupportMailData> m_Data = std::make_unique<SupportMailData>();
    PlayerRemoteData m_RemoteData;
    std::shared_ptr<Server::IServerApiConstants> m_ServerApiConstants;
    Hollin::Inject<IPlayerIdController> m_PlayerIdController{this};
    Hollin::Inject<IUserIdController> m_UserIdController{this};
    Hollin::Inject<IRewardCollectorsContainer> m_RewardCollectorsContainer{this};
    engine::Event<> m_OnForceSave;
    int m_ReportsInFlight = 0;
    // Letters paid whose "seen" the server has not shown: paid in this run, or listed unseen by
    // its last reply. The next report names them with the letters of `m_RemoteData`.
    std::vector<std::string> m_Unreported;
};

HOLLIN_CLASS(SupportMailController,
             .MonoController()
                 .Implements<IDataController, IForceSaveRequester, MasterFSM::IControlEntity, ISupportPlayerId>()
                 .Stage("GameScenePhase2", 7600));

}  // namespace Meta::SupportMail
