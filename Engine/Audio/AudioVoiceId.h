#pragma once
// Names one voice of an AudioBackend. The generation makes an id read as invalid once its
// voice is destroyed, even after the slot is reused (AudioBackend::IsValid).

#include <cstdint>

namespace engine {

struct AudioVoiceId {
    std::uint32_t index1 = 0;  // slot + 1; 0 means "no voice"
    std::uint32_t generation = 0;

    bool IsNull() const { return index1 == 0; }
    friend bool operator==(AudioVoiceId, AudioVoiceId) = default;
};

}  // namespace engine
