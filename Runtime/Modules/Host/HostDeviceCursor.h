#pragma once
// The cursor state the game asks for. Setting either value stores it and publishes
// CursorMasterEvent; nothing in this system receives that record, so the engine cursor itself
// does not change (callers that need it changed set engine::Cursor directly). The engine's
// visibility and lock state are captured once, at construction.

#include <memory>

#include "Runtime/CoreInterfaces/IEventAggregator.h"
#include "Runtime/Interfaces/Device/IDeviceCursorState.h"

namespace dorvane::VantorGames::HostModules {

class HostDeviceCursor final : public Interfaces::IDeviceCursorState {
public:
    explicit HostDeviceCursor(std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator);

    bool CursorVisible() const override { return cursorVisible; }
    void SetCursorVisible(bool value) override;
    CoreInterfaces::CursorLockMode CursorLock() const override { return cursorLockMode; }
    void SetCursorLock(CoreInterfaces::CursorLockMode value) override;

private:
    bool cursorVisible = true;
    CoreInterfaces::CursorLockMode cursorLockMode = CoreInterfaces::CursorLockMode::None;
    std::shared_ptr<CoreInterfaces::IEventAggregator> eventAggregator;
};

}  // namespace dorvane::VantorGames::HostModules
