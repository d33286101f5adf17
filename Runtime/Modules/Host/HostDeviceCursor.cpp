/*
 * Keeps the requested cursor visibility and lock mode together and publishes the pair whenever
 * either is set.
 */
#include "Runtime/Modules/Host/HostDeviceCursor.h"

#include <utility>

#include "Engine/Input/Input.h"
#include "Runtime/Modules/Core/EventAggregator/MasterEvents/CursorMasterEvent.h"

namespace dorvane::VantorGames::HostModules {

HostDeviceCursor::HostDeviceCursor(std::shared_ptr<CoreInterfaces::IEventAggregator> aggregator)
    : eventAggregator(std::move(aggregator)) {
    // Starting from the engine's state matters because the first set of one value also publishes
    // the other, which must not be a made-up default.
    cursorVisible = engine::Cursor::Visible();
    cursorLockMode = engine::Cursor::LockState();
}

void HostDeviceCursor::SetCursorVisible(bool value) {
    cursorVisible = value;
    // Published even when the value is unchanged; the lock mode goes along as last stored.
    eventAggregator->Publish(CoreModules::CursorMasterEvent(cursorVisible, cursorLockMode));
}

void HostDeviceCursor::SetCursorLock(CoreInterfaces::CursorLockMode value) {
    cursorLockMode = value;
    eventAggregator->Publish(CoreModules::CursorMasterEvent(cursorVisible, cursorLockMode));
}

}  // namespace dorvane::VantorGames::HostModules
