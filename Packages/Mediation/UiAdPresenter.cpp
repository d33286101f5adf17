#include "Packages/Mediation/UiAdPresenter.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/GUI.h"
#include "Engine/UI/GUIStyle.h"

namespace lumen {
namespace {

glm::vec4 ToColour(Rgba c) { return {c.R, c.G, c.B, c.A}; }

engine::GUIStyle Style(glm::vec4 background, glm::vec4 text, int fontSize) {
    engine::GUIStyle style;
    style.normal.background = background;
    style.normal.textColor = text;
    style.fontSize = fontSize;
    style.alignment = engine::TextAnchor::MiddleCenter;
    style.wordWrap = true;
    return style;
}

std::string FormatName(AdFormat format) { return engine::EnumName(format); }

}  // namespace

UiAdPresenter::UiAdPresenter(std::function<void(bool)> focusHandler) : focusHandler_(std::move(focusHandler)) {}

void UiAdPresenter::Attach(IAdPresenterListener& listener) { listener_ = &listener; }

void UiAdPresenter::PresentFullscreen(const AdInfo& ad) {
    fullscreen_ = ad;
    // Its close mark is clicked: a cursor the level keeps locked and hidden could not reach it.
    if (auto* input = engine::InputState::CurrentOrNull()) input->SetCursorHeldFree(true);
    if (focusHandler_) focusHandler_(false);
}

void UiAdPresenter::CloseFullscreen() {
    if (!fullscreen_) return;
    fullscreen_.reset();
    if (auto* input = engine::InputState::CurrentOrNull()) input->SetCursorHeldFree(false);
    if (focusHandler_) focusHandler_(true);
    if (listener_) listener_->OnFullscreenClosed();
}

void UiAdPresenter::ShowAdView(const AdInfo& ad, AdViewPosition position, Rgba background) {
    adViews_[ad.AdUnitIdentifier] = AdViewState{ad, position, background};
}

void UiAdPresenter::HideAdView(const std::string& adUnitId) { adViews_.erase(adUnitId); }

// Full-screen ads stay until the player closes them.
void UiAdPresenter::Update(double) {}

engine::Rect UiAdPresenter::CloseButtonRect(float width, float height, float densityScale,
                                            const engine::ScreenInsets& insets) {
    constexpr float kMinTouchDp = 48.0f;
    const float side = std::max({32.0f, std::min(width, height) * 0.1f, kMinTouchDp * std::max(densityScale, 0.0f)});
    const float margin = side * 0.25f;
    return {width - static_cast<float>(insets.right) - side - margin, static_cast<float>(insets.top) + margin, side,
            side};
}

engine::Rect UiAdPresenter::AdViewRect(AdFormat format, AdViewPosition position, float width, float height) {
    const float scale = std::max(1.0f, std::min(width, height) / 360.0f);
    const bool mrec = format == AdFormat::MRec;
    const float w = std::min(width, (mrec ? 300.0f : 320.0f) * scale);
    const float h = std::min(height, (mrec ? 250.0f : 50.0f) * scale);
    const int column = static_cast<int>(position) % 3;  // left, centre, right
    const int row = static_cast<int>(position) / 3;     // top, centre, bottom
    const float x = column == 0 ? 0.0f : column == 1 ? (width - w) * 0.5f : width - w;
    const float y = row == 0 ? 0.0f : row == 1 ? (height - h) * 0.5f : height - h;
    return {x, y, w, h};
}

void UiAdPresenter::DrawGui() {
    const float width = static_cast<float>(engine::Screen::Width());
    const float height = static_cast<float>(engine::Screen::Height());
    const int fontSize = static_cast<int>(std::max(14.0f, std::min(width, height) / 30.0f));

    // A click handler may hide a view: walk a copy.
    std::vector<AdViewState> views;
    for (const auto& [unit, view] : adViews_) views.push_back(view);
    for (const AdViewState& view : views) {
        const engine::Rect rect = AdViewRect(view.ad.Format, view.position, width, height);
        glm::vec4 background = ToColour(view.background);
        if (background.a <= 0.0f) background = {0.15f, 0.15f, 0.15f, 1.0f};
        const std::string text = FormatName(view.ad.Format) + " ad - " + view.ad.NetworkName;
        if (engine::GUI::Button(rect, text, Style(background, {1, 1, 1, 1}, fontSize)) && listener_)
            listener_->OnAdClicked(view.ad.AdUnitIdentifier);
    }

    if (!fullscreen_) return;
    const AdInfo ad = *fullscreen_;
    const std::string text = FormatName(ad.Format) + " ad\n" + ad.NetworkName + "\n" + ad.AdUnitIdentifier;
    // The close button is drawn last, so a press on it belongs to it and not to the ad below.
    const bool adTapped = engine::GUI::Button(engine::Rect{0, 0, width, height}, text,
                                              Style({0.05f, 0.05f, 0.08f, 0.96f}, {1, 1, 1, 1}, fontSize * 2));
    const engine::Rect closeRect =
        CloseButtonRect(width, height, engine::Screen::DensityScale(), engine::Screen::SafeInsets());
    const bool closed =
        engine::GUI::Button(closeRect, "X", Style({0.85f, 0.85f, 0.85f, 1.0f}, {0, 0, 0, 1}, fontSize * 2));
    if (adTapped && listener_) listener_->OnAdClicked(ad.AdUnitIdentifier);
    if (closed) CloseFullscreen();
}

}  // namespace lumen
