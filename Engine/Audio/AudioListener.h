#pragma once
// The process-wide listener volume and pause ("AudioListener.volume" / "AudioListener.pause"),
// which the SDK's pause control sets. Values are held here and forwarded to
// AudioBackend::Current(); a backend made current later picks them up. Main thread only.

namespace engine {

class AudioListener {
public:
    static void SetVolume(float volume);  // linear, clamped to 0..1
    static float Volume();
    // True: every voice holds its place, silent; false: they continue.
    static void SetPause(bool paused);
    static bool Pause();
};

}  // namespace engine
