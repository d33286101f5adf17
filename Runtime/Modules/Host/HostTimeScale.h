#pragma once
// The time-scale service. Like HostAudio it only records, logs "Time scale set to {0}." and
// publishes TimeMasterEvent; the pause control applies the scale to the engine unless a pause
// is active. The engine's scale is captured once, at construction.

#include <memory>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Time/ITimeScaleState.h"

namespace dorvane::VantorGames::HostModules {

class HostTimeScale final : public Interfaces::ITimeScaleState {
public:
    explicit HostTimeScale(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator);

    float Scale() const override { return scale; }
    void SetScale(float value) override;

private:
    float scale = 1.0f;
    std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
};

}  // namespace dorvane::VantorGames::HostModules
