// How far the voice stands over everything else in the mix of "Gane", A-weighted, as heard
// from the rendered stereo mix: at 8 m in the open (the Doll seen through the living room's
// doorway from the hall) and at 8 m through one closed door (the voice put in the closet,
// heard from the hall). The ambience is the level's drone over its whole loop with the rooms'
// tones (each looping at its room's centre), ducked as it is while a voice plays; the creaks,
// one-offs at random, are left out. Also how a door's sound 1.8 m away compares with the open voice:
// its loudest 50 ms and how long it stays above the voice.
//
//   grell_mix_margins            the game as it is: HRTF, rooms, occlusion, ducking
//   grell_mix_margins --before --scene OLD.json
//                                an older level file, plain panning, no occlusion
//
// Goals: open at least 10 dB(A), through the door at least 3 dB(A); a door above the voice
// for under a second.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Engine/Acoustics/PhysicsOcclusionTracer.h"
#include "Engine/Audio/AudioAnalysis.h"
#include "Engine/Audio/AudioClipLoader.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSubsystem.h"
#include "Engine/Audio/LoopbackAudioBackend.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/PhysicsSubsystem.h"
#include "bench/Engine/Acoustics/GaneSoundScene.h"

namespace {

using namespace engine;
namespace aa = audio_analysis;
constexpr int kRate = 48000;

struct Options {
    bool before = false;
    std::string scene;
};

class Mix {
public:
    explicit Mix(const Options& options) : options_(options) {
        backend_ =
            LoopbackAudioBackend::Open(kRate, {}, options.before ? LoopbackPanning::Plain : LoopbackPanning::Hrtf);
        if (!backend_) return;
        backend_->SetRenderInStep(true);
        audio_ = std::make_unique<AudioSubsystem>(*backend_);
        if (!options.before) audio_->Occlusion().SetTracer(&tracer_);
        engine_ = std::make_unique<Engine>();
        engine_->AddSubsystem(&physics_);
        engine_->AddSubsystem(audio_.get());
        grell::bench::BuildGaneSoundScene(*engine_, options.scene);
        engine_->Tick();
        // Silence: only what each measurement plays is heard.
        for (AudioSource* source : AudioSource::AllEnabled()) source->Stop();
    }
    ~Mix() {
        engine_.reset();
        audio_.reset();
    }
    bool Ready() const { return backend_ != nullptr; }

    AudioSource& Source(const char* name) { return *engine_->FindGameObject(name)->GetComponent<AudioSource>(); }
    GameObject& Object(const char* name) { return *engine_->FindGameObject(name); }

    void PlaceListener(glm::vec3 eye, glm::vec3 lookAt) {
        Transform& camera = Object("PlayerCamera").transform();
        camera.SetPosition(eye);
        camera.LookAt(lookAt);
    }
    // Renders `seconds` of the mix through the engine's frames (occlusion, rooms, ducking).
    std::vector<float> Listen(double seconds) {
        std::vector<float> out;
        const int frames = static_cast<int>(std::ceil(seconds * 60.0));
        for (int i = 0; i < frames; ++i) {
            engine_->Tick();
            auto block = backend_->LastRendered();
            out.insert(out.end(), block.begin(), block.end());
        }
        return out;
    }
    static float LevelDbA(const std::vector<float>& stereo) {
        const float left = aa::AWeightedDecibels(aa::Channel(stereo, 0), kRate);
        const float right = aa::AWeightedDecibels(aa::Channel(stereo, 1), kRate);
        return 10.0f * std::log10(0.5f * (std::pow(10.0f, left / 10.0f) + std::pow(10.0f, right / 10.0f)));
    }

    // The ambience while a voice plays (a silent one keeps the duck down), over the drone's loop.
    float AmbienceDbA() {
        AudioSource& drone = Source("Ambience");
        AudioSource& voice = Source("Doll");
        const float volume = voice.Volume();
        voice.SetVolume(0.0f);
        voice.SetLoop(true);
        voice.Play();
        drone.Play();
        std::vector<AudioSource*> tones;
        for (const char* room :
             {"RoomToneHall", "RoomToneLiving", "RoomToneKitchen", "RoomToneBedroom", "RoomToneStudy"})
            if (GameObject* tone = engine_->FindGameObject(room))
                if (AudioSource* source = tone->GetComponent<AudioSource>()) {
                    source->SetLoop(true);
                    source->Play();
                    tones.push_back(source);
                }
        Listen(2.0);  // the duck settles
        const double loop = drone.Clip() ? drone.Clip()->Length() : 8.0;
        const float level = LevelDbA(Listen(loop));
        for (AudioSource* tone : tones) tone->Stop();
        drone.Stop();
        voice.Stop();
        voice.SetLoop(false);
        voice.SetVolume(volume);
        Listen(3.0);  // the duck lets go, the rooms fall quiet
        return level;
    }
    // The voice alone while it speaks (its clip's length), from where the listener stands.
    float VoiceDbA(AudioSource& voice) {
        Listen(1.0);  // occlusion settles for the new places
        voice.Play();
        const double length = voice.Clip() ? voice.Clip()->Length() : 3.0;
        const float level = LevelDbA(Listen(length));
        voice.Stop();
        Listen(2.0);
        return level;
    }
    // A one-off sound: its loudest 50 ms (dB(A)) and the seconds it stays above `threshold`.
    std::pair<float, float> Burst(AudioSource& source, const char* clipPath, float threshold) {
        Listen(1.0);
        source.SetClip(LoadAudioClip(std::string(GRELL_SOURCE_DIR) + "/Assets/Resources/" + clipPath + ".ogg"));
        source.Play();
        const auto mix = Listen(2.0);
        constexpr std::size_t window = kRate / 20;
        float loudest = -200.0f, above = 0.0f;
        for (std::size_t start = 0; start + window * 2 <= mix.size(); start += window) {
            std::vector<float> part(mix.begin() + static_cast<std::ptrdiff_t>(start * 2),
                                    mix.begin() + static_cast<std::ptrdiff_t>((start + window) * 2));
            const float level = LevelDbA(part);
            loudest = std::max(loudest, level);
            if (level > threshold) above += 0.05f;
        }
        source.Stop();
        return {loudest, above};
    }

private:
    Options options_;
    std::unique_ptr<LoopbackAudioBackend> backend_;
    PhysicsSubsystem physics_;
    PhysicsOcclusionTracer tracer_;
    std::unique_ptr<AudioSubsystem> audio_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--before") == 0) {
            options.before = true;
        } else if (std::strcmp(argv[i], "--scene") == 0 && i + 1 < argc) {
            options.scene = argv[++i];
        } else {
            std::fprintf(stderr, "usage: grell_mix_margins [--before] [--scene FILE]\n");
            return 2;
        }
    }
    Log::SetStderrEnabled(false);
    Mix mix(options);
    if (!mix.Ready()) {
        std::fprintf(stderr, "grell_mix_margins: no OpenAL loopback here\n");
        return 1;
    }
    std::printf("%s\n",
                options.before ? "before: plain panning, no occlusion, no rooms" : "HRTF, rooms, occlusion, ducking");
    AudioSource& voice = mix.Source("Doll");
    const glm::vec3 home = voice.transform().Position();

    // In the open: from the hall, 8 m west of the Doll, through the living room's doorway.
    mix.PlaceListener(home + glm::vec3(-8.0f, 0.7f, 0.0f), home);
    const float ambienceOpen = mix.AmbienceDbA();
    const float voiceOpen = mix.VoiceDbA(voice);
    std::printf("open, 8 m:           voice %6.1f dB(A), ambience %6.1f dB(A), margin %5.1f dB(A)\n", voiceOpen,
                ambienceOpen, voiceOpen - ambienceOpen);

    // Through the closed closet door: the voice in the closet, the listener 8 m south in the hall.
    const glm::vec3 closet(0.0f, 1.0f, 18.0f);
    voice.transform().SetPosition(closet);
    mix.PlaceListener(closet + glm::vec3(0.0f, 0.67f, -8.0f), closet);
    const float ambienceDoor = mix.AmbienceDbA();
    const float voiceDoor = mix.VoiceDbA(voice);
    std::printf("closed door, 8 m:    voice %6.1f dB(A), ambience %6.1f dB(A), margin %5.1f dB(A)\n", voiceDoor,
                ambienceDoor, voiceDoor - ambienceDoor);
    voice.transform().SetPosition(home);

    // A door 1.8 m away against the voice heard in the open.
    AudioSource& door = mix.Source("FrontDoor");
    const glm::vec3 hinge = door.transform().Position();
    mix.PlaceListener(hinge + glm::vec3(0.0f, 1.67f, 1.8f), hinge + glm::vec3(0.0f, 1.0f, 0.0f));
    for (const char* clip : {"Sounds/Props/door_close", "Sounds/Props/door_open"}) {
        const auto [loudest, above] = mix.Burst(door, clip, voiceOpen);
        std::printf("%-22s 1.8 m: loudest %6.1f dB(A), %+5.1f dB over the open voice, above it for %.2f s\n", clip + 13,
                    loudest, loudest - voiceOpen, above);
    }
    return 0;
}
