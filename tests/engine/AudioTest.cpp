/*
 * Follows sources through the scene's frames to check their gain, when they stop and how one-shots
 * are counted, then checks a clip's deferred samples without a scene. Mixer groups scale a
 * source's own volume, so a parameter change shows in effectiveVolume without touching the source.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "tests/support/SceneFixture.h"

class Audio : public SceneFixture {};

TEST_F(Audio, MixerParametersAreLinearGainsOnTheirGroups) {
    auto mixer = std::make_shared<AudioMixer>("Main");
    mixer->ExposeParameter("SoundFx", 1.0f, {"Effects"});
    mixer->ExposeParameter("MusicFx", 1.0f, {"Music"});
    auto* source = GameObject::Create("Music")->AddComponent<AudioSource>();
    source->clip = std::make_shared<AudioClip>("theme", 1.0f);
    source->outputAudioMixerGroup = mixer->FindGroup("Music");
    source->volume = 0.8f;
    source->Play();
    EXPECT_FLOAT_EQ(source->effectiveVolume(), 0.8f);
    EXPECT_TRUE(mixer->SetFloat("MusicFx", 0.5f));
    EXPECT_FLOAT_EQ(source->effectiveVolume(), 0.4f);
    EXPECT_FALSE(mixer->SetFloat("Nope", 0.0f));
    // Starts at a value no gain here has, so a GetFloat that wrote nothing would show.
    float v = -1;
    EXPECT_TRUE(mixer->GetFloat("SoundFx", v));
    EXPECT_FLOAT_EQ(v, 1.0f);
}

TEST_F(Audio, SourcesStopWhenTheirClipHasPlayedOutUnlessLooping) {
    auto* once = GameObject::Create("Once")->AddComponent<AudioSource>();
    once->clip = std::make_shared<AudioClip>("pop", 0.1f);
    auto* looped = GameObject::Create("Loop")->AddComponent<AudioSource>();
    looped->clip = once->clip;
    looped->loop = true;
    once->Play();
    looped->Play();
    once->PlayOneShot(once->clip);
    // The clip lasts 0.1 s: it must outlive four frames and be over by six.
    StepFrames(4);
    EXPECT_TRUE(once->isPlaying());
    EXPECT_EQ(once->activeOneShots().size(), 1u);
    StepFrames(2);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(once->activeOneShots().empty());
    EXPECT_TRUE(looped->isPlaying());
    // The count covers one-shots started, so it stays 1 after the list of active ones has emptied.
    EXPECT_EQ(once->oneShotCount(), 1);
    looped->gameObject()->SetActive(false);
    EXPECT_FALSE(looped->isPlaying()) << "a deactivated source stops";
}

TEST(AudioClipSamples, AClipThatMakesItsSamplesMakesThemOnceOnFirstUseFromAnyThread) {
    std::atomic<int> made{0};
    AudioClip clip("tone", 0.5f, 10, [&made] {
        ++made;
        return std::vector<float>(5, 0.25f);
    });
    EXPECT_EQ(clip.length(), 0.5f);
    EXPECT_FALSE(clip.samplesMade());
    EXPECT_EQ(made.load(), 0);
    // Two threads race for the first use. The maker may run on either, hence the atomic counter,
    // and the join comes before the final count is read.
    std::thread other([&clip] { EXPECT_EQ(clip.samples().size(), 5u); });
    EXPECT_EQ(clip.samples().size(), 5u);
    other.join();
    EXPECT_EQ(clip.samples().size(), 5u);
    EXPECT_EQ(made.load(), 1);
    EXPECT_TRUE(clip.samplesMade());
    EXPECT_TRUE(AudioClip("given", 1.0f, 10, std::vector<float>{1.0f}).samplesMade());
}
