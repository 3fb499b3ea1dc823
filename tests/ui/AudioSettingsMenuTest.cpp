/*
 * Checks the way of the four volumes between the session's preferences, the menu's static values
 * and the objects that play sound. Preferences are read when the menu starts and again when the
 * session reloads them, setters change the static values, and closing writes them back as text.
 * Master and music volume are also followed to the audio listener and the music source.
 */
#include "ui/AudioSettingsMenu.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/io/KeyValueStore.h"
#include "ui/SettingsTest.h"
#include "world/MusicPlayer.h"

using namespace Velmora;
using Engine::KeyValueStore;

namespace {

class AudioSettingsMenuTest : public Testing::SettingsTest {};

TEST_F(AudioSettingsMenuTest, StoredVolumesLoadBeforeTheFirstFrameAndAbsentOnesKeepTheirDefaults) {
    // Saved before the menu exists, so its first load finds them; the other two volumes have no
    // entry and stay at 0.7 and 0.9.
    session->SavePreference("AudioVolume", "0.5");
    session->SavePreference("MusicVolume", "0.125");
    AddMenu<AudioSettingsMenu>("Audio");
    Step();
    EXPECT_FLOAT_EQ(AudioSettingsMenu::masterVolume, 0.5f);
    EXPECT_FLOAT_EQ(AudioSettingsMenu::musicVolume, 0.125f);
    EXPECT_FLOAT_EQ(AudioSettingsMenu::sfxVolume, 0.7f);
    EXPECT_FLOAT_EQ(AudioSettingsMenu::voiceVolume, 0.9f);
}

TEST_F(AudioSettingsMenuTest, ClosingStoresTheVolumesOfThatMoment) {
    auto* menu = AddMenu<AudioSettingsMenu>("Audio");
    Step();
    menu->open(true);
    menu->SetMasterVolume(0.25f);
    menu->SetSfxVolume(1.5f); // no limits
    menu->SetVoiceVolume(0.f);
    menu->SetMusicVolume(0.75f);
    menu->close(true);
    EXPECT_EQ(session->GetPreference("AudioVolume"), "0.25");
    EXPECT_EQ(session->GetPreference("SfxVolume"), "1.5");
    EXPECT_EQ(session->GetPreference("VoiceVolume"), "0");
    EXPECT_EQ(session->GetPreference("MusicVolume"), "0.75");
    EXPECT_EQ(KeyValueStore::GetString("SfxVolume"), "1.5") << "signed out, the device keeps the copy";
}

TEST_F(AudioSettingsMenuTest, TheReloadAfterSignInReadsTheVolumesAgain) {
    AddMenu<AudioSettingsMenu>("Audio");
    Step();
    session->SavePreference("VoiceVolume", "0.3");
    // Text that does not parse counts as no value, so the volume stays at 0.7 and does not drop to
    // 0.
    session->SavePreference("SfxVolume", "not a number");
    session->LoadPreferences();
    EXPECT_FLOAT_EQ(AudioSettingsMenu::voiceVolume, 0.3f);
    EXPECT_FLOAT_EQ(AudioSettingsMenu::sfxVolume, 0.7f);
}

TEST_F(AudioSettingsMenuTest, MasterAndMusicVolumesReachTheListenerAndTheMusicSourceAtOnce) {
    // No master volume is stored in this test, so the listener's own 0.8 becomes the menu's value.
    Engine::AudioListener::volume = 0.8f;
    auto* music = Engine::GameObject::Create("Music")->AddComponent<Engine::AudioSource>();
    // The source has to be in place before the first frame, when the stored 0.2 is passed on to
    // it.
    MusicPlayer::audioSource = music;
    session->SavePreference("MusicVolume", "0.2");
    auto* menu = AddMenu<AudioSettingsMenu>("Audio");
    Step();
    EXPECT_FLOAT_EQ(AudioSettingsMenu::masterVolume, 0.8f) << "taken from the listener";
    EXPECT_FLOAT_EQ(music->volume, 0.2f);
    menu->SetMasterVolume(0.4f);
    menu->SetMusicVolume(0.6f);
    EXPECT_FLOAT_EQ(Engine::AudioListener::volume, 0.4f);
    EXPECT_FLOAT_EQ(music->volume, 0.6f);
}

} // namespace
