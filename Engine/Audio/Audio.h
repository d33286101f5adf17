#pragma once
// Everything of the engine's audio layer.

#include "Engine/Audio/AudioBackend.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioClipLoader.h"
#include "Engine/Audio/AudioListener.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioMixerFile.h"
#include "Engine/Audio/AudioRolloff.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSubsystem.h"
#include "Engine/Audio/AudioTypes.h"
#include "Engine/Audio/AudioVoiceId.h"
#include "Engine/Audio/LoopbackAudioBackend.h"
#include "Engine/Audio/NullAudioBackend.h"
#include "Engine/Audio/OpenALAudioBackend.h"
