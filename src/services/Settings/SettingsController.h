#pragma once
// The player's switches (music, sounds, notifications), the game's sound and the support
// e-mail. Every effect of the game is played here, through a pool of sound players; the music
// plays on one player of its own from the start of the game scene to its end, muted while the
// music switch is off. The switches take effect at once and the record follows them.
#include <memory>
#include <string>
#include <string_view>

#include "core/Controllers/SoloController.h"
#include "core/Hollin/ClassInfo.h"
#include "core/Hollin/InjectOptional.h"
#include "core/Hollin/Injectable.h"
#include "core/MasterFSM/MasterMachine.h"
#include "core/Notifications/INotificationSwitch.h"
#include "core/SmartPool.h"
#include "core/SoundConfig.h"
#include "data/Controllers/DataLoading/SaveContracts.h"
#include "platform/services/ISoundPlayer.h"
#include "screens/Settings/ISettingsWindowHost.h"
#include "screens/Settings/SettingsWindow.h"
#include "services/Settings/Column.h"
#include "services/Player/PlayerController.h"
#include "services/Settings/GeneralSettingsData.h"
#include "services/Support/ISupportPlayerId.h"

class SettingsController final : public SoloController<SettingsController>,
                                 public IDataController,
                                 public MasterFSM::IControlEntity,
                                 public services::ISoundPlayer,
                                 public INotificationSwitch,
                                 public ISettingsWindowHost,
                                 public Hollin::Injectable {
public:
    static constexpr const char* m_VersionKey = "SettingsPopup_VersionNumber";
    static constexpr float kMusicVolume = 0.7f;
    static constexpr float kResearchLabVolume = 0.5f;

    // ---- set in the scene; the sound table and the music clip are read at start when unset ----
    std::shared_ptr<SoundConfig> soundConfig;
    ui::AudioClip music;

    // The settings window registered with the window manager; null without one.
    SettingsWindow* Window() const;
    GeneralSettingsData& Data() { return *m_Data; }

    int LoadOrder() const override { return 10; }
    std::unique_ptr<::Data> GetSave() override;
    void Load(std::unique_ptr<::Data> data) override;
    std::string_view DataTypeName() const override { return "SettingsController"; }
    std::string RecordTypeName() const override { return GeneralSettingsData().RecordTypeName(); }

    MasterFSM::OperationStatus PreInit() override;
    MasterFSM::OperationStatus Initing() override;

    bool NeedSendNotification() const override;
    // Sets the notifications switch without its change event and stores it.
    void SetNotification(bool state);
    void PlaySoudByType(SoundType type) override;
    // Opens a letter to the support desk in the mail program.
    void EmailButtonClick() override;
    void OpenTermsOfUse() override;

    // The switches' handlers: each stores the switch as it is now, not the argument.
    void SaveDataMusic(bool);
    void SaveDataSound(bool);
    void SaveDataNotify(bool);

    bool MusicOn() const override { return m_Data->musicOn; }
    bool SoundOn() const override { return m_Data->soundOn; }
    bool NotificationOn() const override { return m_Data->notificationOn; }

    bool IsInited() const { return m_Inited; }
    Audio::Column* MusicColumn() const { return m_MusicColumn.Get(); }
    // The address of the support letter, built as EmailButtonClick opens it.
    std::string BuildSupportMail() const;
    // URL encoding for a web request, with every "+" then written "%20".
    static std::string Escape(std::string_view text);

private:
    void Preload() { SetInstance(this); }
    void Init();
    Audio::Column* TakeColumn();
    // The switch in the window when there is one, else the record.
    bool SwitchState(LineSetting* line, bool stored) const;

    std::unique_ptr<GeneralSettingsData> m_Data = std::make_unique<GeneralSettingsData>();
    engine::Ref<Audio::Column> m_Template;
    std::unique_ptr<SmartPool<Audio::Column>> m_Pool;
    engine::Ref<Audio::Column> m_MusicColumn;
    bool m_Inited = false;
    // The window's version reads "0(0)" without the profile, the support letter names no
    // player without the support desk's identity.
    Hollin::InjectOptional<PlayerController> m_Player{this};
    Hollin::InjectOptional<ISupportPlayerId> m_Support{this};
};

HOLLIN_CLASS(SettingsController, .MonoController()
                                     .Implements<IDataController, MasterFSM::IControlEntity, services::ISoundPlayer, INotificationSwitch,
                                                 ISettingsWindowHost>()
                                     .Stage("GameScenePhase2", 3500));
