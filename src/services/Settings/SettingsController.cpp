/*
 * Keeps the settings record in step with the switches in the settings window and plays the game's
 * sound through pooled columns. PreInit publishes the instance; Initing runs Init, which reads the
 * sound table, fills and binds the window, builds the pool and starts the music. After that a
 * switch event copies the window's state into the record, and GetSave reads the window once more
 * before it clones the record. Support mail and terms of use become addresses handed to the
 * platform's opener.
 */
#include "services/Settings/SettingsController.h"

#include <cctype>
#include <cstdio>

#include "core/CompositeFormat.h"
#include "core/DebugExtension.h"
#include "core/Hollin/Beans.h"
#include "core/TextLocalizer.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/services/DeviceInfo.h"
#include "platform/services/IUrlOpener.h"
#include "services/Player/PlayerController.h"
#include "services/Settings/LinkSettings.h"
#include "services/Support/ISupportPlayerId.h"
#include "ui/Windows/WindowController.h"

namespace {
constexpr const char* kSubject = "Orvalis support";
constexpr const char* kBodyStart = "Describe a problem that is preventing you from playing or your proposal to improve the game:\n";
}  // namespace

// The window is searched for on every call and not cached, so callers have to handle null each
// time.
SettingsWindow* SettingsController::Window() const {
    WindowController* windows = WindowController::Instance();
    if (!windows) return nullptr;
    for (::Window* window : windows->Windows())
        if (auto* settings = dynamic_cast<SettingsWindow*>(window)) return settings;
    return nullptr;
}

bool SettingsController::SwitchState(LineSetting* line, bool stored) const {
    return line && line->SliderToogle() ? line->IsOn() : stored;
}

std::unique_ptr<::Data> SettingsController::GetSave() {
    if (SettingsWindow* window = Window()) {
        m_Data->musicOn = SwitchState(window->Music(), m_Data->musicOn);
        m_Data->soundOn = SwitchState(window->Sounds(), m_Data->soundOn);
        m_Data->notificationOn = SwitchState(window->Notifications(), m_Data->notificationOn);
    }
    // The caller gets a copy of its own, so later switch changes do not reach a save in progress.
    return m_Data->Clone();
}

// Ownership moves only after the cast succeeds; null or a record of another type gives defaults.
// Neither the window nor the music column is updated here, so a record has to be loaded before
// Init, which reads it to start the music.
void SettingsController::Load(std::unique_ptr<::Data> data) {
    if (auto* typed = dynamic_cast<GeneralSettingsData*>(data.get())) {
        data.release();
        m_Data.reset(typed);
    } else {
        m_Data = std::make_unique<GeneralSettingsData>();
    }
}

MasterFSM::OperationStatus SettingsController::PreInit() {
    Preload();
    return MasterFSM::kDone;
}

MasterFSM::OperationStatus SettingsController::Initing() {
    Init();
    return MasterFSM::kDone;
}

void SettingsController::Init() {
    if (m_Inited) return;
    // Set before the work begins, since PlaySoudByType may run Init ahead of Initing. A second run
    // would bind the handlers twice and start a second music column.
    m_Inited = true;
    if (!soundConfig) soundConfig = SoundConfig::Load();
    // A clip set in the scene is kept; otherwise the first Music entry of the table is taken, and
    // later ones are ignored.
    if (!music.IsValid()) {
        for (auto& entry : soundConfig->typedSounds)
            if (entry.soundType == SoundType::Music) {
                music = entry.audioClip;
                break;
            }
    }
    SettingsWindow* window = Window();
    if (window) {
        std::string build = "0";
        std::string balance = "0";
        if (auto* player = m_Player.Get()) {
            build = player->BuildVersion();
            balance = player->BalanceVersion();
        }
        // Build "1.4" with balance "7" fills the localized pattern with "1.4(7)".
        window->SetVersion(CompositeFormat::Format(TextLocalizer::Localize(m_VersionKey), {build + "(" + balance + ")"}));
    }

    auto* templateObject = engine::GameObject::Create("ColumnTemplate", GetGameObject());
    // The source is added before the column, so that Column::Awake finds it and does not add
    // another.
    templateObject->AddComponent<ui::AudioSource>()->playOnAwake = false;
    m_Template = templateObject->AddComponent<Audio::Column>();
    templateObject->SetActive(false);
    m_Pool = std::make_unique<SmartPool<Audio::Column>>(m_Template.Get(), GetGameObject());

    if (window) {
        auto bind = [](LineSetting* line, auto handler) {
            if (line && line->SliderToogle()) line->SliderToogle()->onValueChange.AddListener(handler);
        };
        // The handlers are bound before the music column exists, which is why SaveDataMusic checks
        // for it.
        bind(window->Music(), [this](bool on) { SaveDataMusic(on); });
        bind(window->Sounds(), [this](bool on) { SaveDataSound(on); });
        bind(window->Notifications(), [this](bool on) { SaveDataNotify(on); });
        window->SetWindow();
    }

    m_MusicColumn = TakeColumn();
    // The music starts even when its switch is off, only muted, so switching it on needs no new
    // start. As it loops, its column has no return timer and is not given back for effects.
    if (m_MusicColumn) m_MusicColumn->PlaySound(music, SoundType::Music, !m_Data->musicOn, kMusicVolume, true);
}

Audio::Column* SettingsController::TakeColumn() { return m_Pool ? m_Pool->Pop() : nullptr; }

bool SettingsController::NeedSendNotification() const {
    SettingsWindow* window = Window();
    return SwitchState(window ? window->Notifications() : nullptr, m_Data->notificationOn);
}

// Window and record are both set because NeedSendNotification and GetSave prefer the window;
// changing the record alone would be undone by the next read of the switch.
void SettingsController::SetNotification(bool state) {
    if (SettingsWindow* window = Window())
        if (window->Notifications()) window->Notifications()->SetToogles(state);
    m_Data->notificationOn = state;
}

void SettingsController::PlaySoudByType(SoundType type) {
    if (!m_Inited) Init();
    // Silence costs nothing: with sounds off no player is taken.
    if (!m_Data->soundOn || type == SoundType::None) return;
    Audio::Column* column = TakeColumn();
    if (!column) return;
    const ui::AudioClip clip = soundConfig->GetClipByType(type);
    if (type == SoundType::researchlab_open) column->PlaySound(clip, type, false, kResearchLabVolume, false);
    else column->PlaySound(clip, type, false, false);
}

void SettingsController::SaveDataMusic(bool) {
    SettingsWindow* window = Window();
    m_Data->musicOn = SwitchState(window ? window->Music() : nullptr, m_Data->musicOn);
    if (m_MusicColumn) m_MusicColumn->MuteSource(!m_Data->musicOn);
}

// Only effects asked for later are affected; those already playing run to their end.
void SettingsController::SaveDataSound(bool) {
    SettingsWindow* window = Window();
    m_Data->soundOn = SwitchState(window ? window->Sounds() : nullptr, m_Data->soundOn);
}

void SettingsController::SaveDataNotify(bool) {
    SettingsWindow* window = Window();
    m_Data->notificationOn = SwitchState(window ? window->Notifications() : nullptr, m_Data->notificationOn);
}

// Works byte by byte, so a UTF-8 letter of two bytes becomes two escapes, and "a+b c" becomes
// "a%2Bb%20c".
std::string SettingsController::Escape(std::string_view text) {
    std::string out;
    // The unsigned type matters: isalnum is undefined for negative values, and a signed byte would
    // print as more than two hex digits.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += "%20";
        } else {
            // Room for the percent sign, two digits and the closing zero.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

std::string SettingsController::BuildSupportMail() const {
    const services::DeviceInfo device = services::DeviceInfo::Current();
    // Blank lines separate the opening prompt from the device details, leaving space for the
    // player's own text.
    std::string block(13, '\n');
    block += "Version: " + engine::Application::Version() + "\n";
    block += "Device: " + device.deviceModel + "\n";
    block += "OS Family: " + device.operatingSystemFamily + "\n";
    block += "OS: " + device.operatingSystem + "\n";
    block += "Platform: Android\n";
    // Logged before the player id is fetched, so the id is not part of this log entry.
    DebugExtension::Log(*this, block);
    std::string playerId;
    if (auto* support = m_Support.Get()) playerId = support->PlayerId();
    const std::string body = std::string(kBodyStart) + block + "\n" + "UserID: " + playerId;
    return "mailto:" + LinkSettings::Current().supportEmail + "?subject=" + Escape(kSubject) + "&body=" + Escape(body);
}

void SettingsController::EmailButtonClick() {
    DebugExtension::Log(*this, "AtSupport");
    // Checked before the letter is built, as the result would otherwise be a mailto address with
    // no recipient.
    if (LinkSettings::Current().supportEmail.empty()) {
        DebugExtension::LogError(*this, "no support e-mail address is set");
        return;
    }
    const std::string url = BuildSupportMail();
    if (auto* opener = Hollin::Beans::Find<services::IUrlOpener>()) opener->OpenURL(url);
    else DebugExtension::LogError(*this, "no address opener");
}

// An empty address or a missing opener ends in a log entry, and nothing is opened.
void SettingsController::OpenTermsOfUse() {
    const std::string& url = LinkSettings::Current().termsOfUse;
    if (url.empty()) {
        DebugExtension::LogError(*this, "no terms-of-use address is set");
        return;
    }
    if (auto* opener = Hollin::Beans::Find<services::IUrlOpener>()) opener->OpenURL(url);
    else DebugExtension::LogError(*this, "no address opener");
}
