/*
 * Lets a caller poll what is ready or on screen without being able to show or hide an ad; the
 * operations that do so are added by IAds, which derives from this class.
 */
#pragma once
// Read-only state of the ads service, in slot order.

namespace dorvane::VantorGames::Interfaces {

class IAdsState {
public:
    virtual ~IAdsState() = default;

    virtual bool IsAdblockDetected() const = 0;
    virtual bool IsPreloaderVisible() const = 0;
    virtual bool IsBannerReady() const = 0;
    virtual bool IsBannerVisible() const = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsInterstitialVisible() const = 0;
    virtual bool IsCountdownVisible() const = 0;
    virtual bool IsRewardedReady() const = 0;
    virtual bool IsRewardedVisible() const = 0;
};

}  // namespace dorvane::VantorGames::Interfaces
