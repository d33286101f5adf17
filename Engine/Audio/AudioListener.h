#pragma once
// The listener component (put one on the camera): its transform is where the game is heard
// from, facing its object's +z. With several enabled, the first enabled one counts.
//
// The process-wide listener volume and pause (which the SDK's pause control sets) stay on
// this class as statics. They are held here and forwarded to AudioBackend::Current(); a
// backend made current later picks them up. Main thread only.

#include <vector>

#include "Engine/Core/Component.h"

namespace engine {

class AudioListener : public Component {
public:
    ~AudioListener() override;

    static void SetVolume(float volume);  // linear, clamped to 0..1
    static float Volume();
    // True: every voice holds its place, silent; false: they continue.
    static void SetPause(bool paused);
    static bool Pause();

    // The listener the audio subsystem follows, or null.
    static AudioListener* Active();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
