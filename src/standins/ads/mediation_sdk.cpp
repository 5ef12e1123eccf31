/*
 * Stands in for an ad network inside the game: it loads and shows placeholder ads whose outcome,
 * length and revenue come from _settings. Initialize completes a task that Load and CreateBanner
 * await, so both may be called before it. A full-screen unit passes from _loading to _ready, and
 * Show uses it up and hands it to Play. Results reach listeners as events, raised on
 * Callbacks(format) or Banner. The ad, the consent form and the debugger share _overlay, so that
 * one of them is open at a time.
 */
#include "standins/ads/mediation_sdk.h"

#include "engine/game.h"
#include "engine/host/screen.h"
#include "engine/host/stored_settings.h"
#include "engine/scene/template.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "runtime/tasks/time.h"
#include "runtime/text/text.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"

namespace TansyBrook {

namespace {

constexpr float PointsPerInch = 160;
/// How much of an ad has played when it aborts itself.
constexpr float AbortedShare = 0.2f;
// Written by the consent form; Play reads it for the journal.
constexpr const char* PersonalisedKey = "Mediation.Personalised";

const char* FormatName(FullScreenFormat format) {
    return format == FullScreenFormat::Rewarded ? "REWARDED" : "INTERSTITIAL";
}

} // namespace

DESCRIBE(SdkError) {
    FIELD(Code);
    FIELD(Message);
}

std::string SdkAdInfo::ToString() const {
    return fmt::format("unit: {}, format: {}, network: {}, placement: {}, creative: {}, revenue: {}", AdUnitIdentifier,
                       AdFormat, NetworkName, Placement, CreativeIdentifier, Revenue);
}

void SdkAdCallbacks::UnsubscribeAll(const Ref<Object>& owner) {
    // These events share one argument type and fit in a single list; the two failure events differ
    // and follow separately. A new event has to be added here, or its owner would stay subscribed.
    for (Event<SdkAdInfo>* event : {&Loaded, &Displayed, &Clicked, &RevenuePaid, &ReceivedReward, &Hidden})
        event->UnsubscribeAll(owner);
    LoadFailed.UnsubscribeAll(owner);
    DisplayFailed.UnsubscribeAll(owner);
}

Task<> MediationSdk::Initialize(std::string sdkKey) {
    // A blank key does not stop the initialization; it shows later, as the error of each load.
    _hasKey = !IsBlank(sdkKey);
    co_await NextFrame();
    // Listeners are told before the task completes, so they hear of it ahead of the loads that
    // wait on that task.
    Initialized.Raise();
    _initialization.SetResult();
}

void MediationSdk::SetPrivacy(bool hasUserConsent, bool isAgeRestrictedUser, bool doNotSell) {
    // The flags are journalled only; they do not alter the stored choice about personalised ads.
    _journal.Write("SetPrivacy", [&](JsonWriter& line) {
        line.Member("HasUserConsent", hasUserConsent)
            .Member("IsAgeRestrictedUser", isAgeRestrictedUser)
            .Member("DoNotSell", doNotSell);
    });
}

Task<std::optional<SdkError>> MediationSdk::ShowCmpForExistingUser() {
    if (!IsInGdprRegion())
        co_return SdkError{1, "No consent form is needed in this region"};
    if (_overlay)
        co_return SdkError{2, "Another screen is open"};
    const auto form = New<SdkOverlay>("Standins/AdConsentForm", _translate);
    _overlay = form;
    const TaskSource<std::string> choice;
    // The lambda holds its own copy of the source, which completes the same task that is awaited
    // below. Taps on other nodes are ignored.
    form->Tapped.Subscribe(this, [choice](const std::string& button) {
        if (button == "Allow" || button == "Refuse" || button == "Close")
            choice.SetResult(button);
    });
    // Closing the form without an answer keeps the choice stored earlier.
    if (const std::string button = co_await choice.GetTask(); button != "Close")
        StoredSettings::Current().SetInt(PersonalisedKey, button == "Allow");
    form->Dispose();
    co_return std::nullopt;
}

Task<> MediationSdk::ShowMediationDebugger() {
    if (_overlay)
        co_return;
    const auto screen = New<SdkOverlay>("Standins/MediationDebugger", _translate);
    _overlay = screen;
    const TaskSource<> closed;
    screen->Tapped.Subscribe(this, [closed](const std::string& button) {
        if (button == "Close" || button == "Done")
            closed.SetResult();
    });
    _journal.Write("ShowMediationDebugger", [&](JsonWriter& line) {
        line.Member("Initialized", _hasKey);
        line.Member("Ready", static_cast<int>(_ready.size()));
    });
    co_await closed.GetTask();
    screen->Dispose();
}

SdkAdInfo MediationSdk::Describe(const std::string& unit, const char* format, const std::string& placement) const {
    return {unit, format, "Placeholder", placement, "garden", _settings.Revenue};
}

std::optional<SdkError> MediationSdk::LoadError() const {
    // Tested first, so a missing key is reported even when the settings ask for no fill.
    if (!_hasKey)
        return SdkError{401, "The SDK key is missing"};
    if (_settings.Outcome == PlaceholderOutcome::NoFill)
        return SdkError{204, "No fill"};
    return std::nullopt;
}

Task<> MediationSdk::Load(FullScreenFormat format, std::string unit) {
    // A unit that is ready or already loading is left alone, and no event is raised for the
    // repeated call.
    if (IsReady(unit) || !_loading.insert(unit).second)
        co_return;
    // Runs on every way out, so a unit whose load failed can be requested again.
    const Finally done([&] { _loading.erase(unit); });
    co_await _initialization.GetTask();
    co_await NextFrame();
    if (const std::optional<SdkError> error = LoadError())
        co_return Callbacks(format).LoadFailed.Raise(*error);
    Callbacks(format).Loaded.Raise(Describe(unit, FormatName(format), ""));
    // Listeners take the news in during the next frame, and must have it before the ad can be shown.
    co_await NextFrame();
    _ready.insert(unit);
}

Task<> MediationSdk::Show(FullScreenFormat format, std::string unit, std::string placement) {
    const SdkAdInfo ad = Describe(unit, FormatName(format), placement);
    try {
        // The erase comes first on purpose of order: a ready unit is used up even if an open
        // overlay or the Fail outcome then prevents the showing, and must be loaded again. A unit
        // that is not ready goes straight to DisplayFailed.
        if (_ready.erase(unit) && !_overlay && _settings.Outcome != PlaceholderOutcome::Fail)
            co_return co_await Play(format, ad);
    } catch (const std::exception& error) {
        Console::Exception(error);
    }
    // Reached on refusal and after an exception alike. The wait stands outside the handler because
    // C++ does not allow co_await within a catch block.
    co_await NextFrame();
    Callbacks(format).DisplayFailed.Raise({500, "The ad could not be displayed"}, ad);
}

Task<> MediationSdk::Play(FullScreenFormat format, SdkAdInfo ad) {
    const SdkAdCallbacks& callbacks = Callbacks(format);
    const bool isRewarded = format == FullScreenFormat::Rewarded;
    const auto view = New<SdkOverlay>("Standins/PlaceholderAd", _translate);
    // Disposes the view however Play ends, an exception included.
    const Finally close([view] { view->Dispose(); });
    _overlay = view;
    view->Find("Waiting")->SetActive(isRewarded);
    view->Find("Timer")->SetActive(isRewarded);
    const TaskSource<> closed;
    // The ad is copied into the handler, while callbacks refers to the SDK's own member and so
    // outlasts this coroutine's frame.
    view->Tapped.Subscribe(this, [closed, ad, &callbacks](const std::string& node) {
        if (node == "Close")
            closed.SetResult();
        else if (node == "Creative")
            callbacks.Clicked.Raise(ad);
    });
    _journal.Write("Show", [&](JsonWriter& line) {
        line.Member("Format", ad.AdFormat).Member("Placement", ad.Placement);
        line.Member("Personalised", StoredSettings::Current().GetInt(PersonalisedKey) != 0);
    });

    co_await NextFrame();
    callbacks.Displayed.Raise(ad);
    callbacks.RevenuePaid.Raise(ad);
    bool hasEnded = false;
    // The wait is in the loop's step, so continue also passes a frame. Time does not count while
    // the game is paused, and once the ad has ended the loop only waits for Close.
    for (float played = 0; !closed.IsCompleted(); co_await NextFrame()) {
        if (Game::Current().IsPaused() || hasEnded)
            continue;
        played += Time::UnscaledDelta();
        // With Seconds at 10 the ad breaks off after 2 seconds: Hidden is raised, but no reward.
        if (_settings.Outcome == PlaceholderOutcome::Abort && played >= AbortedShare * _settings.Seconds)
            break;
        // Set before the division below, so a length of zero counts as ended and is never divided
        // by. At 3 of 10 seconds the fill is 0.3; at the end it is held at 1, though the last
        // frame may overshoot.
        hasEnded = played >= _settings.Seconds;
        view->Find("Timer/Fill")->GetComponent<Image>()->SetFillAmount(hasEnded ? 1 : played / _settings.Seconds);
        // Raised once at most, since later passes skip this part. Closing before the end earns
        // nothing.
        if (hasEnded && isRewarded) {
            view->Find("Waiting")->SetActive(false);
            view->Find("Earned")->SetActive(true);
            callbacks.ReceivedReward.Raise(ad);
        }
    }
    callbacks.Hidden.Raise(ad);
}

Task<> MediationSdk::CreateBanner(std::string unit, BannerPosition position) {
    // Stored before the waits, so a later UpdateBannerPosition is not overwritten when they end.
    _bannerPosition = position;
    co_await _initialization.GetTask();
    co_await NextFrame();
    if (const std::optional<SdkError> error = LoadError())
        co_return Banner.LoadFailed.Raise(*error);
    const SdkAdInfo ad = Describe(unit, "BANNER", _bannerPlacement);
    // Loading only reports the banner; the view is made by ShowBanner.
    Banner.Loaded.Raise(ad);
    Banner.RevenuePaid.Raise(ad);
}

float MediationSdk::PixelsPerPoint() {
    // At 320 dots per inch a point is 2 pixels.
    return Screen::Dpi() / PointsPerInch;
}

/// As fractions of the screen, y up.
Vector2 MediationSdk::BannerAnchor() const {
    // Indexed by the value of BannerPosition, so the entries must keep the order of its
    // enumerators: {0, 1} is the top left corner and {0.5, 0} the middle of the bottom edge.
    constexpr Vector2 Anchors[] = {{0, 1},    {0.5f, 1}, {1, 1},    {0.5f, 0.5f}, {0, 0.5f},
                                   {1, 0.5f}, {0, 0},    {0.5f, 0}, {1, 0}};
    return Anchors[static_cast<size_t>(_bannerPosition)];
}

void MediationSdk::UpdateBannerPosition(BannerPosition position) {
    _bannerPosition = position;
    // A banner that is not showing takes the new position at its next ShowBanner.
    if (_bannerView)
        ShowBanner();
}

void MediationSdk::ShowBanner() {
    // An existing view is reused, so calling again moves and recolours it instead of adding a
    // second.
    if (!_bannerView)
        _bannerView = Template::Load("Standins/PlaceholderBanner")->Instantiate();
    const Ref<SceneObject> strip = _bannerView->Find("Strip");
    // Both anchors and the pivot are the same point, which keeps the strip flush with its edge or
    // corner and makes the size delta its full size.
    strip->SetAnchors(BannerAnchor(), BannerAnchor());
    strip->SetPivot(BannerAnchor());
    strip->SetSizeDelta(BannerPoints * PixelsPerPoint());
    strip->GetComponent<Image>()->SetColor(_bannerColor);
}

void MediationSdk::HideBanner() {
    // The member is emptied first, so a repeated call does nothing and the next ShowBanner builds
    // a new view.
    if (const Ref<SceneObject> view = std::exchange(_bannerView, nullptr))
        view->Destroy();
}

Rect MediationSdk::GetBannerLayout() const {
    if (!_bannerView)
        return {};
    // The space left over, in points. A screen of 1080 by 1920 pixels at 480 dots per inch is 360
    // by 640 points; a banner of 320 by 50 would leave 40 by 590, and at the bottom middle its
    // corner would be at 20, 590. The anchor's y is turned over because the layout counts from the
    // top.
    const Vector2 room = Vector2(Screen::Size()) / PixelsPerPoint() - BannerPoints;
    return {room.x * BannerAnchor().x, room.y * (1 - BannerAnchor().y), BannerPoints.x, BannerPoints.y};
}

} // namespace TansyBrook
