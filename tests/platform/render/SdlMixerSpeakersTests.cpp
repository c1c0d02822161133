/*
 * Checks that the speakers turn the state of audio sources into SDL_mixer channels. Playing,
 * muting, stopping or destroying a source takes effect on the mixer at the next Update, so each
 * test changes a source, calls Update and then asks for its channel or volume.
 */
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include "EngineFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Desktop/SdlMixerSpeakers.h"
#include "platform/ui/AudioSource.h"

namespace sdl_mixer_speakers_tests_file {

class SpeakersTest : public testing_support::EngineTest {
protected:
    // The engine comes up first because the source lives on a GameObject; TearDown goes the other
    // way round and closes the speakers before the engine goes.
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(m_Speakers.Open()) << "SDL's dummy audio driver is always there";
        m_Source = engine::GameObject::Create("Source")->AddComponent<ui::AudioSource>();
        m_Source->playOnAwake = false;
        m_Source->clip = {"Music", 9.6f};
    }
    void TearDown() override {
        m_Speakers.Close();
        EngineTest::TearDown();
    }

    services::SdlMixerSpeakers m_Speakers;
    // Not owned: it dies with its GameObject, so it must not be used once that is destroyed.
    ui::AudioSource* m_Source = nullptr;
};

TEST_F(SpeakersTest, APlayingSourceSoundsAndFollowsItsMuteAndVolume) {
    m_Speakers.Update();
    EXPECT_EQ(m_Speakers.ChannelOf(m_Source), -1);
    m_Source->loop = true;
    m_Source->volume = 0.5f;
    m_Source->Play();
    m_Speakers.Update();
    const int channel = m_Speakers.ChannelOf(m_Source);
    ASSERT_GE(channel, 0);
    // A volume of -1 asks for the channel's volume without changing it. Half of MIX_MAX_VOLUME,
    // 128, is 64.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
    m_Source->mute = true;
    m_Speakers.Update();
    EXPECT_EQ(Mix_Volume(channel, -1), 0) << "muted, still playing";
    EXPECT_EQ(m_Speakers.ChannelOf(m_Source), channel);

    m_Source->Stop();
    m_Speakers.Update();
    EXPECT_EQ(m_Speakers.ChannelOf(m_Source), -1);
}

TEST_F(SpeakersTest, ADestroyedSourceFallsSilentAndAClipWithoutAFileIsSkipped) {
    m_Source->Play();
    m_Speakers.Update();
    // Kept in a local because the source can no longer be asked for once it is destroyed.
    const int channel = m_Speakers.ChannelOf(m_Source);
    ASSERT_GE(channel, 0);
    engine::Object::DestroyImmediate(m_Source->GetGameObject());
    m_Speakers.Update();
    EXPECT_FALSE(Mix_Playing(channel));

    auto* other = engine::GameObject::Create("Other")->AddComponent<ui::AudioSource>();
    other->clip = {"../Version", 1};
    other->Play();
    m_Speakers.Update();
    EXPECT_EQ(m_Speakers.ChannelOf(other), -1);
    EXPECT_TRUE(m_Log.Contains("no sound for the clip"));
}

}  // namespace sdl_mixer_speakers_tests_file
