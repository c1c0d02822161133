/*
 * Obtains the player's identity from the game server, fetches the letters sent to the player and
 * guards their rewards against being paid twice. Load fills m_Data, then asks for an identity or,
 * if one is known, for letters; a new identity leads on to the letters as well. Letters are kept
 * in m_RemoteData, which the button, the window and the report of seen letters share. The save's
 * list and the grants journal together decide whether a letter was paid, and m_Unreported holds
 * paid letters the server may not know of.
 */
#include "services/SupportMail/SupportMailController.h"

#include <algorithm>

#include "content/InternetChecker.h"
#include "core/Hollin/Beans.h"
#include "core/Timer/TimeMaster.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/PlayerPrefs.h"
#include "services/Server/RequestNode.h"
#include "services/Server/ServerApiConstants.h"
#include "services/Server/ServerPostRequest.h"
#include "services/Server/UserID.h"
#include "services/Server/WatchRequest.h"
#include "services/Server/WebRequest.h"
#include "world/Rewards/GrantsJournal.h"
#include "world/Rewards/Views/RewardViewConfiguratorsContainer.h"

namespace Meta::SupportMail {

namespace {

void Log(const std::string& text) { engine::Debug::Log("SupportMailController >>> " + text); }
void LogError(const std::string& text) { engine::Debug::LogError("SupportMailController >>> " + text); }
std::string Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

// The defaults are not blank: the identity comes back from PlayerPrefs, where SuperSaveData keeps
// a copy, so losing the save does not lose the player's id. The list of granted letters does start
// empty, and the journal in IsGranted helps to cover for it.
Data& SupportMailData::SetDefault() {
    m_UserId = engine::PlayerPrefs::GetString(SupportMailController::m_UserId);
    m_PlayerId = engine::PlayerPrefs::GetString(SupportMailController::m_SupportPlayerId);
    m_UserName = engine::PlayerPrefs::GetString(SupportMailController::m_UserName);
    m_RestoreKey = engine::PlayerPrefs::GetString(SupportMailController::m_RestoreKey);
    m_GrantedLetters.clear();
    m_IdCreated = true;
    return *this;
}

DateTime& SupportMailController::TimeOfQuery() {
    // One clock of queries for the whole run, across scene loads; a reset engine starts anew.
    static DateTime time = ZeroDate();
    static engine::Subscription reset = engine::Engine::Get().OnReset().Subscribe([] { time = ZeroDate(); });
    return time;
}

// Load can need the URLs before Init has run, so the constants are made on first use.
Server::IServerApiConstants& SupportMailController::Api() {
    if (!m_ServerApiConstants) m_ServerApiConstants = std::make_shared<Server::ServerApiConstants>();
    return *m_ServerApiConstants;
}

void SupportMailController::Load(std::unique_ptr<Data> data) {
    // Ownership moves only once the cast has succeeded: release() gives up the base pointer and
    // m_Data takes the same object. Null or data of another type fails the cast, and defaults are
    // used.
    if (auto* typed = dynamic_cast<SupportMailData*>(data.get())) {
        data.release();
        m_Data.reset(typed);
    } else {
        m_Data = std::make_unique<SupportMailData>();
        m_Data->SetDefault();
    }
    if (m_Data->m_UserId.empty()) GetNewUserKeys(nullptr);
    else LoadInfoFromServer();
}

MasterFSM::OperationStatus SupportMailController::Initing() {
    Init();
    if (!m_Data->m_PlayerId.empty() && m_PlayerIdController) m_PlayerIdController->SetPlayerId(m_Data->m_PlayerId);
    return MasterFSM::kDone;
}

void SupportMailController::Init() {
    if (m_SupportMailButton) {
        m_SupportMailButton->SetIsNotifyActive(true);
        m_SupportMailButton->SetSetting([this] { AtSupportMailButtonClick(); });
    }
    // Letters that came before the button was wired still show it.
    SetButtonShown(ValidateSupportMailButton(&m_RemoteData));
    Api();
}

void SupportMailController::GetNewUserKeys(std::function<void(bool)> callback) {
    if (!InternetChecker::IsHaveInternetConnection) {
        Log("No internet");
        return;
    }
    const std::string url = Api().GetUserSave();
    if (url.empty()) {
        Log("no game server is set: the identity is not asked for");
        return;
    }
    Log("Try get new keys");
    IUserIdController* users = m_UserIdController.Get();
    const Server::UserID body{users ? users->GetUserId() : UserIdController::DeviceUniqueIdentifier(), std::string()};
    // The reply can arrive after the controller is gone; the reference is tested first, where a
    // bare `this` would dangle.
    engine::Ref<SupportMailController> self(this);
    Server::ServerPostRequest::PostRequest<Server::UserID, WebRequest<UserNode>>(
        &body, url, [self, callback = std::move(callback)](const WebRequest<UserNode>* reply, bool success, const std::string&) {
            if (!self) return;
            Log("Download complete: " + Flag(success));
            // A request can succeed and still bring no id. Storing that would overwrite the
            // identity with blanks, so it counts as a failure and the callback hears false.
            if (success && (reply->data.user_id.empty() || reply->data.player_id.empty())) {
                LogError("the identity reply holds no user or player id; nothing is stored");
                success = false;
            }
            if (success) {
                SupportMailData& data = *self->m_Data;
                data.m_UserId = reply->data.user_id;
                data.m_RestoreKey = reply->data.restore_key;
                data.m_PlayerId = reply->data.player_id;
                Log("ID loaded from server: " + data.m_UserId);
                // The identity is stored and handed on first; the letters come last because their
                // request carries the player id just received.
                self->SuperSaveData();
                if (self->m_PlayerIdController) self->m_PlayerIdController->SetPlayerId(data.m_PlayerId);
                self->m_OnForceSave.Invoke();
                self->LoadInfoFromServer();
            }
            if (callback) callback(success);
        });
}

// Writes the copy that SupportMailData::SetDefault reads back when there is no usable save.
void SupportMailController::SuperSaveData() {
    engine::PlayerPrefs::SetString(m_SupportPlayerId, m_Data->m_PlayerId);
    engine::PlayerPrefs::SetString(m_UserId, m_Data->m_UserId);
    engine::PlayerPrefs::SetString(m_UserName, m_Data->m_UserName);
    engine::PlayerPrefs::SetString(m_RestoreKey, m_Data->m_RestoreKey);
    engine::PlayerPrefs::SetInt(m_IdCreatedKey, 1);
}

void SupportMailController::LoadInfoFromServer() {
    if (!InternetChecker::IsHaveInternetConnection) {
        Log(":No internet");
        return;
    }
    const std::string url = Api().GetUserDataUrl();
    if (url.empty()) {
        Log("no game server is set: no letters are asked for");
        return;
    }
    Log("Loading Info from server");
    const DateTime now = Utils::Timer::TimeMaster::Now();
    const TimeSpan since = now - TimeOfQuery();
    // The absolute value keeps a clock that was set back from blocking queries until it catches
    // up. If the countdown were 60 seconds, a query 45 or 60 seconds after the last would be
    // skipped and one after 61 sent; a clock set back an hour gives 3600 and is sent too.
    if (std::chrono::abs(since) <= std::chrono::seconds(m_QueryCountdown)) return;
    // Noted before the reply is in, so a failed request uses up the countdown as well.
    TimeOfQuery() = now;
    const RequestNode body{m_Data->m_PlayerId};
    engine::Ref<SupportMailController> self(this);
    Server::ServerPostRequest::PostRequest<RequestNode, WebRequest<PlayerRemoteData>>(
        &body, url, [self](const WebRequest<PlayerRemoteData>* reply, bool success, const std::string&) {
            if (!self) return;
            Log("Download complete: " + Flag(success));
            if (!success) return;
            PlayerRemoteData letters = reply->data;
            // A letter without an id could not be told from another, nor granted only once.
            const auto before = letters.m_Letters.size();
            std::erase_if(letters.m_Letters, [](const PlayerRemoteDataMessage& letter) { return letter.m_id.empty(); });
            if (letters.m_Letters.size() != before) LogError("letters without an id are left out");
            // A letter paid before is collected already, whatever the server says of it now (a
            // server restored from a backup, or one that never took the report, lists it unseen
            // again): it pays nothing and is reported seen once more.
            bool remembered = false;
            std::vector<std::string> unseen;
            // Say A is unseen but paid, B unseen and new, C seen. A is marked seen and goes into
            // `unseen`, B is left as it is and keeps the button shown, and C is skipped.
            for (PlayerRemoteDataMessage& letter : letters.m_Letters) {
                if (letter.IsWatched()) continue;
                if (!self->IsGranted(letter.m_id)) continue;
                if (!self->IsKnownGranted(letter.m_id)) {
                    // Paid under a save that forgot its seen letters: the journal remembers it.
                    self->m_Data->m_GrantedLetters.push_back(letter.m_id);
                    remembered = true;
                }
                letter.SetIsWatched(1);
                if (std::find(unseen.begin(), unseen.end(), letter.m_id) == unseen.end()) unseen.push_back(letter.m_id);
            }
            // Only the letters the server still lists unseen need reporting again.
            self->m_Unreported = unseen;
            if (remembered) self->m_OnForceSave.Invoke();
            // The check has to come before the move, which takes the letters out of `letters`.
            if (self->ValidateSupportMailButton(&letters)) self->AtInfoLoadedFromServer(std::move(letters));
            if (!unseen.empty()) self->SaveServerData();
        });
}

bool SupportMailController::ValidateSupportMailButton(const PlayerRemoteData* data) {
    const bool waiting = data && std::any_of(data->m_Letters.begin(), data->m_Letters.end(),
                                             [](const PlayerRemoteDataMessage& letter) { return !letter.IsWatched(); });
    SetButtonShown(waiting);
    return waiting;
}

void SupportMailController::AtInfoLoadedFromServer(PlayerRemoteData data) { m_RemoteData = std::move(data); }

void SupportMailController::AtSupportMailButtonClick() {
    if (!m_SupportMailWindow) {
        LogError("there is no mail window");
        return;
    }
    m_SupportMailWindow
        ->SetSetting(
            &m_RemoteData, [this](PlayerRemoteDataMessage& letter) { GetReward(letter); },
            [this](const PlayerRemoteDataMessage& letter) { return GetRewardViews(letter); })
        ->Show();
}

std::vector<RewardView> SupportMailController::GetRewardViews(const PlayerRemoteDataMessage& letter) {
    std::vector<RewardView> views;
    auto* configurators = RewardViewConfiguratorsContainer::Instance();
    if (!configurators) configurators = RewardViewConfiguratorsContainer::Instance();
    if (!configurators) return views;
    // A reward for which no view can be made is left out, so the result can be shorter than the
    // letter's rewards.
    for (const auto& reward : letter.GetRewards())
        if (auto view = configurators->Configure(reward.get())) views.push_back(std::move(*view));
    return views;
}

bool SupportMailController::IsKnownGranted(const std::string& id) const {
    return std::find(m_Data->m_GrantedLetters.begin(), m_Data->m_GrantedLetters.end(), id) != m_Data->m_GrantedLetters.end();
}

bool SupportMailController::IsGranted(const std::string& id) const {
    if (IsKnownGranted(id)) return true;
    // Saves of earlier versions let a letter go once the server showed it seen; the journal of
    // grants still names the letters paid in its newest entries.
    const GrantsJournal* journal = GrantsJournal::Instance();
    // The kind has to match the one GetReward records, or paid letters would not be recognised
    // here.
    return journal && std::any_of(journal->Entries().begin(), journal->Entries().end(),
                                  [&id](const GrantEntry& entry) { return entry.kind == "letter" && entry.key == id; });
}

// Pays a letter, marks it seen and reports it. For a letter already paid only the payment is
// skipped; the mark and the report are repeated.
void SupportMailController::GetReward(PlayerRemoteDataMessage& letter) {
    if (!letter.IsWatched() && !IsGranted(letter.m_id)) {
        // The mark and the grant reach the same save pass.
        m_Data->m_GrantedLetters.push_back(letter.m_id);
        // Kept apart from m_RemoteData, whose letters a later reply may replace before the server
        // has heard of this one.
        m_Unreported.push_back(letter.m_id);
        GrantsJournal::Record("letter", letter.m_id);
        IRewardCollectorsContainer* collectors = m_RewardCollectorsContainer.Get();
        const auto rewards = letter.GetRewards();
        if (!collectors && !rewards.empty()) LogError("no reward collectors: the rewards of letter \"" + letter.m_id + "\" are not granted");
        for (const auto& reward : rewards)
            if (collectors) collectors->CollectReward(reward.get());
        m_OnForceSave.Invoke();
    }
    // Marks the letter passed in, which need not be an element of m_RemoteData; the loop below
    // covers the copies kept there.
    letter.SetIsWatched(1);
    // The same letter sent twice is collected with its first copy.
    for (PlayerRemoteDataMessage& copy : m_RemoteData.m_Letters)
        if (copy.m_id == letter.m_id) copy.SetIsWatched(1);
    ValidateSupportMailButton(&m_RemoteData);
    SaveServerData();
}

// Reports all letters known as seen in one request, each id from m_Unreported at most once: with A
// seen, B waiting and m_Unreported holding A and D, the body lists A and D.
void SupportMailController::SaveServerData() {
    if (m_RemoteData.m_Letters.empty()) SetButtonShown(false);
    SetButtonClickable(false);
    nlohmann::ordered_json letters = m_RemoteData;
    Log("Going to send " + letters.dump());
    WatchRequest body;
    for (const PlayerRemoteDataMessage& letter : m_RemoteData.m_Letters)
        if (letter.IsWatched()) body.m_ids.push_back(letter.m_id);
    for (const std::string& id : m_Unreported)
        if (std::find(body.m_ids.begin(), body.m_ids.end(), id) == body.m_ids.end()) body.m_ids.push_back(id);
    const std::string url = Api().GetWatchUserDataUrl();
    if (url.empty()) {
        // Without a URL no reply will come to free the button, so it is freed here.
        SetButtonClickable(true);
    } else {
        // Reports can overlap, so they are counted: with two on the way, the first reply lowers
        // the count to 1 and the button stays blocked; the second lowers it to 0 and frees it,
        // whether or not the upload succeeded.
        ++m_ReportsInFlight;
        engine::Ref<SupportMailController> self(this);
        Server::ServerPostRequest::Post<WatchRequest>(&body, url, [self](bool success) {
            if (!self) return;
            Log("Upload watch request complete: " + Flag(success));
            --self->m_ReportsInFlight;
            if (self->m_ReportsInFlight == 0) self->SetButtonClickable(true);
        });
    }
    // Visibility does not wait for the upload; it depends only on letters still unseen.
    SetButtonShown(std::any_of(m_RemoteData.m_Letters.begin(), m_RemoteData.m_Letters.end(),
                               [](const PlayerRemoteDataMessage& letter) { return !letter.IsWatched(); }));
}

void SupportMailController::SetButtonShown(bool shown) {
    if (m_SupportMailButton) m_SupportMailButton->GetGameObject()->SetActive(shown);
}

void SupportMailController::SetButtonClickable(bool clickable) {
    if (!m_SupportMailButton || !m_SupportMailButton->ButtonEntity()) return;
    m_SupportMailButton->ButtonEntity()->interactable = clickable;
    m_SupportMailButton->ButtonEntity()->RefreshTint();
}

}  // namespace Meta::SupportMail
