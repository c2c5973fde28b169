/*
 * Builds short clips from hand-written floats, moves sources along them with Advance, and compares
 * the mixed buffer with sums worked out by hand. Reading a mix does not move the sources on, so
 * two reads without an Advance between them start at the same sample.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioMix.h"
#include "tests/support/SceneFixture.h"

// Clips at 10 samples a second, so sample i plays from i/10 s; the mix is read at that rate.
class AudioMix : public SceneFixture {
protected:
    static AudioClipRef Ramp(std::vector<float> samples) {
        float length = static_cast<float>(samples.size()) / 10.0f;
        return std::make_shared<AudioClip>("ramp", length, 10, std::move(samples));
    }
    static std::vector<float> Mix(size_t count) {
        std::vector<float> out(count, 0.0f);
        engine::detail::MixAudioSources(out, 10);
        return out;
    }
    AudioSource* Source(AudioClipRef clip) {
        auto* s = GameObject::Create("Source")->AddComponent<AudioSource>();
        s->clip = std::move(clip);
        return s;
    }
};

TEST_F(AudioMix, APlayingClipIsMixedFromItsTimeAtItsVolumeAndGroupGain) {
    AudioSource* s = Source(Ramp({0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_EQ(Mix(3), (std::vector<float>{0, 0, 0})) << "a stopped source is silent";
    auto mixer = std::make_shared<AudioMixer>("Main");
    mixer->ExposeParameter("SoundFx", 0.5f, {"Effects"});
    s->outputAudioMixerGroup = mixer->FindGroup("Effects");
    s->volume = 0.8f;
    s->Play();
    s->Advance(0.1f);
    std::vector<float> out = Mix(5);
    // Advancing 0.1 s skips one sample, and the gain is 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(out[0], 0.2f * 0.4f);
    EXPECT_FLOAT_EQ(out[2], 0.4f * 0.4f);
    EXPECT_FLOAT_EQ(out[3], 0.0f) << "the clip has played out";

    s->loop = true;
    // Still at sample 1, the read gives 0.2, 0.3, 0.4 and then wraps to 0.1.
    EXPECT_FLOAT_EQ(Mix(4)[3], 0.1f * 0.4f) << "a looping clip starts again";
    s->mute = true;
    EXPECT_EQ(Mix(2), (std::vector<float>{0, 0}));
}

TEST_F(AudioMix, OneShotsPlayFromWhereTheyAreAndTheSumIsClamped) {
    AudioSource* s = Source(nullptr);
    s->PlayOneShot(Ramp({0.5f, 0.6f, 0.7f}), 0.5f);
    s->Advance(0.1f);
    EXPECT_EQ(Mix(3), (std::vector<float>{0.3f, 0.35f, 0.0f}));

    AudioSource* loud = Source(Ramp({0.9f, -0.9f}));
    loud->volume = 1.2f;
    loud->Play();
    std::vector<float> out = Mix(2);
    EXPECT_FLOAT_EQ(out[0], 1.0f);
    // The one-shot still adds 0.3 and 0.35. The first sum, 1.08 + 0.3, is cut to 1; clamping each
    // source first would make the second -0.65 instead of -0.73.
    EXPECT_FLOAT_EQ(out[1], -1.08f + 0.35f) << "the sum is clamped, not each source";
}
