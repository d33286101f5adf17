#pragma once
// What the device says about itself, and what the engine decides from it. Reading the facts is
// the platform's own business (AndroidDeviceFacts.cpp on Android, DeviceFacts.cpp elsewhere);
// the decisions are plain code over plain data, so they are checked on any machine.

#include <filesystem>
#include <string>

#include "Engine/Core/Application.h"

namespace engine {

struct DeviceFacts {
    std::string platformName;               // SDL's name: "Linux", "Android", ...
    std::string deviceModel;                // "Pixel 7" on a phone; empty where unknown
    std::filesystem::path internalStorage;  // the app's private folder (Android); empty elsewhere
    ScreenInsets safeInsets;                // what a notch or rounded corners hide, in pixels
};

// Reads the facts of the device this runs on. Main thread; after SDL's video start on Android
// (the insets come from the activity's window).
DeviceFacts ReadDeviceFacts();

// Platform, mobile flag, device model and the save and log folders for these facts, on top of
// `config` (which keeps what the facts do not decide: language, editor flag, ...). Android
// keeps saves and logs in the app's internal storage, which the system removes with the app
// and no other app can read; elsewhere the XDG folders stay (empty paths).
ApplicationConfig DecideDevice(const DeviceFacts& facts, ApplicationConfig config);

}  // namespace engine
