/*
 * Checks that the listener's static volume and pause keep their values by themselves and are
 * passed to whichever backend is current. A backend receives the held values when it becomes
 * current and later changes as they are set. Destroying it clears the current pointer.
 */
#include "Engine/Audio/AudioListener.h"

#include "Engine/Audio/NullAudioBackend.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The listener's statics are process-wide; every test leaves them as it found them.
class ListenerStatics : public ::testing::Test {
protected:
    // Backends local to a test body are already gone by now. The current pointer is cleared first
    // because the two setters forward to it.
    void TearDown() override {
        AudioBackend::SetCurrent(nullptr);
        AudioListener::SetVolume(1.0f);
        AudioListener::SetPause(false);
    }
};

TEST_F(ListenerStatics, HeldWithoutABackendAndAppliedWhenOneBecomesCurrent) {
    AudioListener::SetVolume(0.3f);
    AudioListener::SetPause(true);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.3f);
    EXPECT_TRUE(AudioListener::Pause());
    NullAudioBackend backend;
    AudioBackend::SetCurrent(&backend);
    EXPECT_FLOAT_EQ(backend.ListenerVolume(), 0.3f);
    EXPECT_TRUE(backend.ListenerPause());
}

// The second backend is never made current, so it must still show the defaults of volume 1 and not
// paused.
TEST_F(ListenerStatics, ForwardToTheCurrentBackendOnly) {
    NullAudioBackend current;
    NullAudioBackend other;
    AudioBackend::SetCurrent(&current);
    AudioListener::SetVolume(0.25f);
    AudioListener::SetPause(true);
    EXPECT_FLOAT_EQ(current.ListenerVolume(), 0.25f);
    EXPECT_TRUE(current.ListenerPause());
    EXPECT_FLOAT_EQ(other.ListenerVolume(), 1.0f);
    EXPECT_FALSE(other.ListenerPause());
}

TEST_F(ListenerStatics, DestroyedBackendStopsBeingCurrent) {
    {
        NullAudioBackend backend;
        AudioBackend::SetCurrent(&backend);
    }
    EXPECT_EQ(AudioBackend::Current(), nullptr);
    AudioListener::SetVolume(0.5f);  // must not reach the destroyed backend
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.5f);
}

// Values outside 0 to 1 are pulled to the nearer end: -1 reads back as 0 and 2 as 1.
TEST_F(ListenerStatics, VolumeIsClampedToUnitRange) {
    AudioListener::SetVolume(-1.0f);
    EXPECT_EQ(AudioListener::Volume(), 0.0f);
    AudioListener::SetVolume(2.0f);
    EXPECT_EQ(AudioListener::Volume(), 1.0f);
}

}  // namespace
}  // namespace engine
