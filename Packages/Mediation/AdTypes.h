#pragma once
// The plain data that Lumen's calls take and its events carry.

#include "Engine/Core/EnumNames.h"

#include <string>

namespace lumen {

enum class AdFormat { Interstitial, Rewarded, Banner, MRec };

// Why a load or a display failed. Data files and logs write a code by its name.
enum class ErrorCode {
    Unspecified = -1,
    NoFill = 204,
    AdLoadFailed = -5001,
    AdDisplayFailed = -4205,
    NetworkError = -1000,
    NetworkTimeout = -1001,
    NoNetwork = -1009,
    FullscreenAdAlreadyShowing = -23,
    FullscreenAdNotReady = -24,
    InvalidLoadState = -5201,
    SdkNotInitialized = -5202,
    DontKeepActivitiesEnabled = -5602,
};

struct ErrorInfo {
    ErrorCode Code = ErrorCode::Unspecified;
    std::string Message;
};

// What the SDK knows of one ad at the moment of an event.
struct AdInfo {
    std::string AdUnitIdentifier;
    AdFormat Format = AdFormat::Interstitial;
    std::string NetworkName;
    std::string Placement;  // as given to Show; empty otherwise
    double Revenue = 0.0;   // US dollars for one impression
};

struct Reward {
    std::string Label;
    int Amount = 0;
};

// Handed to the initialised event; the simulation has no consent flow or country lookup.
struct SdkConfiguration {
    std::string CountryCode;
    bool IsSimulated = true;
};

// Where a banner or MRec sits on the screen.
enum class AdViewPosition {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Centered,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

// Colour components from 0 to 1.
struct Rgba {
    float R = 0, G = 0, B = 0, A = 1;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

}  // namespace lumen

template <>
struct engine::EnumTraits<lumen::AdFormat> {
    static constexpr EnumEntry<lumen::AdFormat> entries[] = {
        {lumen::AdFormat::Interstitial, "Interstitial"},
        {lumen::AdFormat::Rewarded, "Rewarded"},
        {lumen::AdFormat::Banner, "Banner"},
        {lumen::AdFormat::MRec, "MRec"},
    };
};

template <>
struct engine::EnumTraits<lumen::ErrorCode> {
    static constexpr EnumEntry<lumen::ErrorCode> entries[] = {
        {lumen::ErrorCode::Unspecified, "Unspecified"},
        {lumen::ErrorCode::NoFill, "NoFill"},
        {lumen::ErrorCode::AdLoadFailed, "AdLoadFailed"},
        {lumen::ErrorCode::AdDisplayFailed, "AdDisplayFailed"},
        {lumen::ErrorCode::NetworkError, "NetworkError"},
        {lumen::ErrorCode::NetworkTimeout, "NetworkTimeout"},
        {lumen::ErrorCode::NoNetwork, "NoNetwork"},
        {lumen::ErrorCode::FullscreenAdAlreadyShowing, "FullscreenAdAlreadyShowing"},
        {lumen::ErrorCode::FullscreenAdNotReady, "FullscreenAdNotReady"},
        {lumen::ErrorCode::InvalidLoadState, "InvalidLoadState"},
        {lumen::ErrorCode::SdkNotInitialized, "SdkNotInitialized"},
        {lumen::ErrorCode::DontKeepActivitiesEnabled, "DontKeepActivitiesEnabled"},
    };
};

template <>
struct engine::EnumTraits<lumen::AdViewPosition> {
    static constexpr EnumEntry<lumen::AdViewPosition> entries[] = {
        {lumen::AdViewPosition::TopLeft, "TopLeft"},         {lumen::AdViewPosition::TopCenter, "TopCenter"},
        {lumen::AdViewPosition::TopRight, "TopRight"},       {lumen::AdViewPosition::CenterLeft, "CenterLeft"},
        {lumen::AdViewPosition::Centered, "Centered"},       {lumen::AdViewPosition::CenterRight, "CenterRight"},
        {lumen::AdViewPosition::BottomLeft, "BottomLeft"},   {lumen::AdViewPosition::BottomCenter, "BottomCenter"},
        {lumen::AdViewPosition::BottomRight, "BottomRight"},
    };
};
