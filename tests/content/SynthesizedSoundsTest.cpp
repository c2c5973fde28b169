/*
 * Checks generated audio: a clip knows its length before its samples exist, reading the samples
 * makes them, and they are finite, loud enough and distinctly named. One lambda applies this to
 * every effect, vehicle, music and train clip and gathers the names. The mixer test then turns one
 * exposed value down and reads the gain of both groups.
 */
#include "content/audio/SynthesizedSounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

// Building the race scene asks for every clip; a headless run never hears one, so none
// costs its synthesis until it is played, and its length is known before.
TEST(SynthesizedSounds, EveryEffectAndVehicleHasAnAudibleClipOfItsOwnMadeWhenFirstHeard) {
    std::set<std::string> names;
    auto check = [&](const AudioClipRef& clip) {
        // A failed ASSERT leaves only this lambda: the later clips are still checked, but this
        // clip's name is then missing from the count at the end.
        ASSERT_TRUE(clip);
        EXPECT_FALSE(clip->samplesMade()) << clip->name();
        EXPECT_GT(clip->length(), 0.0f);
        EXPECT_EQ(clip->frequency(), content::kSampleRate);
        // The order matters: samples() is what makes the samples, so the samplesMade() check above
        // has to come before this call.
        EXPECT_EQ(clip->length(), static_cast<float>(clip->samples().size()) / content::kSampleRate);
        EXPECT_TRUE(clip->samplesMade());
        float peak = 0.0f;
        for (float v : clip->samples()) {
            ASSERT_TRUE(std::isfinite(v));
            peak = std::max(peak, std::fabs(v));
        }
        EXPECT_GT(peak, 0.5f) << clip->name();
        EXPECT_LE(peak, 1.0f) << clip->name();
        names.insert(clip->name());
    };
    for (int i = 0; i < kSoundTypeCount; ++i)
        check(content::EffectClip(static_cast<SoundType>(i)));
    for (int i = 0; i < kVehicleTypeCount; ++i) {
        check(content::ShiftingClip(static_cast<VehicleType>(i)));
        check(content::RunningClip(static_cast<VehicleType>(i)));
    }
    check(content::MusicClip());
    check(content::TrainClip());
    // Two clips per vehicle type, plus music and train; a name used twice shrinks the set.
    EXPECT_EQ(names.size(), static_cast<size_t>(kSoundTypeCount + 2 * kVehicleTypeCount + 2));
    EXPECT_EQ(content::EffectClip(SoundType::WinSound), content::EffectClip(SoundType::WinSound)) << "built once";
}

TEST(SynthesizedSounds, TheMixerExposesMusicAndEffects) {
    AudioMixerRef mixer = content::MakeGameMixer();
    float v = 0;
    EXPECT_TRUE(mixer->GetFloat("MusicFx", v));
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_TRUE(mixer->GetFloat("SoundFx", v));
    ASSERT_TRUE(mixer->FindGroup("Music"));
    ASSERT_TRUE(mixer->FindGroup("Effects"));
    mixer->SetFloat("SoundFx", 0.0f);
    EXPECT_FLOAT_EQ(mixer->FindGroup("Effects")->gain(), 0.0f);
    EXPECT_FLOAT_EQ(mixer->FindGroup("Music")->gain(), 1.0f);
}
