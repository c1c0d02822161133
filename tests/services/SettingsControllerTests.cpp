/*
 * Tests the settings controller together with its window and the pooled sound players. Start takes
 * a controller through its start-up calls, the tests flip switches or ask for sounds, and time is
 * advanced so that knobs arrive and clips end. Results are read from the controller, from the
 * audio sources and from the recorded addresses. Music and effects behave differently when
 * switched off: music plays on muted, while an effect is not started.
 */
#include <gtest/gtest.h>

#include "SaveRoundTrip.h"
#include "ServicesTestScene.h"
#include "platform/engine/Application.h"
#include "services/Settings/SettingsController.h"

namespace settings_controller_tests_file {

using testing_support::UiDriver;

class SettingsTest : public services_test::ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        m_Window = BuildSettingsWindow(Root())->GetComponent<SettingsWindow>();
        StartUp();
    }

    // Runs the start-up steps by hand in the order they depend on: sounds first, then the saved
    // record, then the three initialising calls. The record's ownership passes to the controller,
    // and null stands for a first start.
    SettingsController* Start(std::unique_ptr<Data> record = nullptr) {
        auto* controller = engine::GameObject::Create("SettingsController")->AddComponent<SettingsController>();
        controller->soundConfig = ShortSounds();
        controller->Load(std::move(record));
        controller->PreInit();
        controller->Initing();
        controller->PostInit();
        return controller;
    }
    // The pooled players that are playing an effect now.
    std::vector<Audio::Column*> PlayingEffects() const {
        std::vector<Audio::Column*> out;
        for (auto* column : engine::Engine::Get().FindObjectsOfType<Audio::Column>())
            if (column->audioSource && column->audioSource->IsPlaying() && column->GetSoundType() != SoundType::Music) out.push_back(column);
        return out;
    }
    void OpenWindow() {
        m_Window->Show();
        Settle();
    }

    SettingsWindow* m_Window = nullptr;
};

TEST_F(SettingsTest, AFreshInstallationHasMusicAndSoundsOnAndNotificationsOff) {
    auto* settings = Start();
    auto saved = settings->GetSave();
    // The cast to a reference throws std::bad_cast if the controller saves another type, so the
    // test fails there rather than reading a wrong record.
    auto& record = dynamic_cast<GeneralSettingsData&>(*saved);
    EXPECT_TRUE(record.musicOn);
    EXPECT_TRUE(record.soundOn);
    EXPECT_FALSE(record.notificationOn);
    EXPECT_EQ(record.m_CountShowNotificationWindow, 0);
    EXPECT_FALSE(settings->NeedSendNotification());
}

TEST_F(SettingsTest, SwitchesClickedInTheWindowAreSavedAndComeBackAtTheNextStart) {
    auto* settings = Start();
    OpenWindow();
    ASSERT_TRUE(UiDriver::Click(m_Window->Music()->SliderToogle()));
    ASSERT_TRUE(UiDriver::Click(m_Window->Sounds()->SliderToogle()));
    ASSERT_TRUE(UiDriver::Click(m_Window->Notifications()->SliderToogle()));
    // Once the knobs arrive, before any save.
    Seconds(SliderToogle::kSwitchSeconds + 0.05);
    EXPECT_FALSE(settings->MusicOn());
    EXPECT_FALSE(settings->SoundOn());
    EXPECT_TRUE(settings->NeedSendNotification());

    auto stored = testing_support::RoundTrip(m_DataDir, *settings->GetSave());
    ASSERT_NE(dynamic_cast<GeneralSettingsData*>(stored.get()), nullptr);
    // Removes the first controller at once, so the second start does not meet the old one or its
    // state.
    engine::Object::DestroyImmediate(settings->GetGameObject());

    // The next run: the window shows what was saved, and the music starts muted.
    m_Window->Music()->SetToogles(true);
    auto* next = Start(std::move(stored));
    EXPECT_FALSE(next->MusicOn());
    EXPECT_FALSE(next->SoundOn());
    EXPECT_TRUE(next->NotificationOn());
    EXPECT_FALSE(m_Window->Music()->IsOn());
    EXPECT_FALSE(m_Window->Sounds()->IsOn());
    EXPECT_TRUE(m_Window->Notifications()->IsOn());
    ASSERT_NE(next->MusicColumn(), nullptr);
    EXPECT_TRUE(next->MusicColumn()->audioSource->mute);
}

TEST_F(SettingsTest, ASoundAskedForWhileSoundsAreOffIsNotPlayed) {
    auto* settings = Start();
    settings->PlaySoudByType(SoundType::button_click);
    ASSERT_EQ(PlayingEffects().size(), 1u);
    EXPECT_EQ(PlayingEffects()[0]->audioSource->clip.name, "button_click");
    // The effect clips last 0.5 s, so one second is enough for the clip to end and its player to
    // return.
    Seconds(1);
    EXPECT_TRUE(PlayingEffects().empty()) << "the clip has ended and its player went back";

    OpenWindow();
    ASSERT_TRUE(UiDriver::Click(m_Window->Sounds()->SliderToogle()));
    Seconds(SliderToogle::kSwitchSeconds + 0.05);
    // Opening the window was heard: its animator asks for a click.
    const auto before = PlayingEffects();
    settings->PlaySoudByType(SoundType::chest_open);
    EXPECT_EQ(PlayingEffects(), before);
}

TEST_F(SettingsTest, MusicKeepsPlayingMutedAndIsHeardAgainAtOnce) {
    auto* settings = Start();
    Audio::Column* music = settings->MusicColumn();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->audioSource->IsPlaying());
    EXPECT_TRUE(music->audioSource->loop);
    EXPECT_FLOAT_EQ(music->audioSource->volume, SettingsController::kMusicVolume);
    EXPECT_FALSE(music->audioSource->mute);

    OpenWindow();
    ASSERT_TRUE(UiDriver::Click(m_Window->Music()->SliderToogle()));
    // The switch tells once its knob has arrived.
    EXPECT_FALSE(music->audioSource->mute);
    Seconds(SliderToogle::kSwitchSeconds + 0.05);
    EXPECT_TRUE(music->audioSource->mute);
    // The clip lasts 30 s. Still playing after 40 s shows that it loops, and that muting did not
    // stop it.
    Seconds(40);  // past the clip's end: it loops
    EXPECT_TRUE(music->audioSource->IsPlaying());
    ASSERT_TRUE(UiDriver::Click(m_Window->Music()->SliderToogle()));
    Seconds(SliderToogle::kSwitchSeconds + 0.05);
    EXPECT_FALSE(music->audioSource->mute);
}

TEST_F(SettingsTest, ASoundBeforeStartUpStartsTheControllerFirst) {
    auto* settings = engine::GameObject::Create("SettingsController")->AddComponent<SettingsController>();
    settings->soundConfig = ShortSounds();
    settings->Load(nullptr);
    settings->PreInit();
    // Initing and PostInit have not been called. The request for a sound has to do the rest of the
    // start itself and still play the sound it was asked for, as the checks below show.
    settings->PlaySoudByType(SoundType::coins_collect);
    EXPECT_TRUE(settings->IsInited());
    ASSERT_NE(settings->MusicColumn(), nullptr);
    EXPECT_TRUE(settings->MusicColumn()->audioSource->IsPlaying());
    ASSERT_EQ(PlayingEffects().size(), 1u);
    EXPECT_EQ(PlayingEffects()[0]->audioSource->clip.name, "coins_collect");
    EXPECT_NE(m_Window->textVercion->GetText(), "") << "the version label is set by the start";
}

TEST_F(SettingsTest, AnEffectOnThePlayerThatLastPlayedTheResearchLabKeepsItsVolume) {
    auto* settings = Start();
    settings->PlaySoudByType(SoundType::researchlab_open);
    ASSERT_EQ(PlayingEffects().size(), 1u);
    Audio::Column* column = PlayingEffects()[0];
    EXPECT_FLOAT_EQ(column->audioSource->volume, 0.5f);
    Seconds(1);
    settings->PlaySoudByType(SoundType::button_click);
    ASSERT_EQ(PlayingEffects().size(), 1u);
    // Getting the same player back is what gives the volume check its meaning: a volume left over
    // from the research lab sound would show up here.
    EXPECT_EQ(PlayingEffects()[0], column) << "the pool hands out the free player again";
    EXPECT_FLOAT_EQ(column->audioSource->volume, 0.5f);
}

TEST_F(SettingsTest, TheSupportMailIsEscapedAndEndsWithAnEmptyUserIdWhenThereIsNone) {
    engine::Application::SetVersion("1.2.3");
    auto* settings = Start();
    OpenWindow();
    ASSERT_TRUE(UiDriver::Click(m_Window->emailButton.Get()));
    ASSERT_EQ(m_Opener.opened.size(), 1u);
    // A reference into the recorder's vector. The next opened address may move the elements, so it
    // must not be read after the terms button is clicked.
    const std::string& url = m_Opener.opened[0];
    // rfind with position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(url.rfind("mailto:help@mine.example?subject=Orvalis%20support&body=Describe%20a%20problem", 0), 0u) << url;
    EXPECT_NE(url.find("%0A%0A%0A%0A%0A%0A%0A%0A%0A%0A%0A%0A%0AVersion%3A%201.2.3%0ADevice%3A%20"), std::string::npos) << url;
    EXPECT_NE(url.find("Platform%3A%20Android%0A%0AUserID%3A%20"), std::string::npos) << url;
    EXPECT_TRUE(url.ends_with("UserID%3A%20")) << url;
    // In a mailto address a plus sign is shown as a plus, so spaces have to be written as %20, and
    // no raw space may remain.
    EXPECT_EQ(url.find('+'), std::string::npos);
    EXPECT_EQ(url.find(' '), std::string::npos);
    (void)settings;

    ASSERT_TRUE(UiDriver::Click(m_Window->termOfUseButton.Get()));
    EXPECT_EQ(m_Opener.opened.back(), "https://mine.example/terms");
}

TEST(SettingsEscape, EncodesLikeAWebRequestWithSpacesAsPercentTwenty) {
    // Letters stay as they are, the space becomes %20, "+" %2B, "&" %26, "=" %3D and the line
    // break %0A. Escaping "&" and "=" matters because they would otherwise split the mail's
    // subject and body fields.
    EXPECT_EQ(SettingsController::Escape("a b+c&d=e\n"), "a%20b%2Bc%26d%3De%0A");
    EXPECT_EQ(SettingsController::Escape(""), "");
}

}  // namespace
