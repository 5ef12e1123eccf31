/*
 * Runs the store's review flow and opens the game's store page through a provider that is chosen
 * at installation. ReviewsService passes its calls on to that provider and turns an exception from
 * the flow into a failed result. The device provider works in two steps, a request and then a
 * launch that uses the request's result, and keeps the pending request in its members between
 * PrepareReviewFlow and DoReviewFlow. Preparing therefore helps just the provider instance it was
 * called on. When a flow ends, those members are cleared and the next one starts from nothing.
 */
#include "services/rate_us/reviews_service.h"

#include "core/logging/log.h"
#include "engine/game.h"
#include "runtime/data/json.h"
#include "runtime/text/format.h"
#include "runtime/types/container.h"
#include "runtime/types/registry.h"
#include "services/links/links_controller.h"
#include "services/localization/localization_service.h"
#include "standins/reviews/review_sdk.h"

namespace TansyBrook {
namespace {

constexpr char GooglePlayAppId[] = "com.varnholtgames.thimblecourt";

// A missing entry, a settings value that is not an object and a value that is not a boolean all
// read as false. "MockProvider": 1 or "true" in quotes thus still selects the device provider.
bool ReviewsSetting(std::string_view name) {
    const Json settings = Game::Current().Config("Reviews", Json::Object());
    const Json* value = settings.IsObject() ? settings.Find(name) : nullptr;
    return value && value->IsBool() && value->AsBool();
}

} // namespace

std::string ReviewFlowResult::ToString() const {
    return std::string("[Review Flow Result: ") + (IsFailed ? "Fail" : "Success") + "]\n" + ErrorMessage.value_or("");
}

void ReviewsService::PrepareReviewFlow() {
    Log::Trace("[Reviews Service] Prepare review flow.");
    _provider->PrepareReviewFlow();
}

Task<ReviewFlowResult> ReviewsService::DisplayReviewWindow() {
    try {
        // The provider already promises a failed result instead of an exception; the catch below
        // keeps the same promise for one that throws all the same.
        const ReviewFlowResult result = co_await _provider->DoReviewFlow();
        Log::Trace(Format("[Reviews Service] Review window requested.\n{0}", result.ToString()));
        co_return result;
    } catch (const std::exception& error) {
        Log::Exception(error);
        co_return ReviewFlowResult::Error(Log::Describe(error));
    }
}

void ReviewsService::OpenExternalReviewLink() {
    _provider->OpenExternalReviewLink(_appId);
}

void AndroidReviewProvider::PrepareReviewFlow() {
    // The pending operation marks the provider as prepared until DoReviewFlow ends or Dispose
    // runs. A second call in that time logs an error and leaves the first request in use.
    if (_requestFlowOperation) {
        Log::Error("Detected attempt to prepare review flow twice.");
        return;
    }
    _reviewManager = New<ReviewManager>(
        ReviewManager::Translator{this, [this](const std::string& key) { return _localization->Localize(key); }});
    _requestFlowOperation = _reviewManager->RequestReviewFlow();
}

Task<ReviewFlowResult> AndroidReviewProvider::DoReviewFlow() {
    // Runs on success and on failure alike. Without it the finished request would stay in place,
    // and the next PrepareReviewFlow would be refused as a repeat.
    const Finally idle([this] {
        _reviewManager = nullptr;
        _requestFlowOperation = nullptr;
    });
    try {
        co_return co_await RunFlow();
    } catch (const std::exception& error) {
        co_return ReviewFlowResult::Error(Log::Describe(error));
    }
}

Task<ReviewFlowResult> AndroidReviewProvider::RunFlow() {
    // Preparing ahead is optional: a flow started cold makes its own request here and waits
    // longer. The check also keeps a prepared flow from running into the error for preparing
    // twice.
    if (!_requestFlowOperation)
        PrepareReviewFlow();
    const Ref<ReviewOperation> request = _requestFlowOperation;
    co_await WaitUntil([request] { return request->IsDone(); });
    // The launch needs the request's result, so a failed request ends the flow here, with the name
    // of the error code as its message.
    if (request->Error() != ReviewErrorCode::NoError)
        co_return ReviewFlowResult::Error(EnumName(request->Error()));
    const Ref<ReviewOperation> launch = _reviewManager->LaunchReviewFlow(request->Result());
    co_await WaitUntil([launch] { return launch->IsDone(); });
    if (launch->Error() != ReviewErrorCode::NoError)
        co_return ReviewFlowResult::Error(EnumName(launch->Error()));
    // Success means that both operations ended with NoError. Whether the player wrote a review is
    // not read anywhere in this flow.
    co_return ReviewFlowResult::Success();
}

void AndroidReviewProvider::OpenExternalReviewLink(std::string appId) {
    _links->OpenStorePage(appId);
}

void AndroidReviewProvider::Dispose() {
    _reviewManager = nullptr;
    _requestFlowOperation = nullptr;
}

Task<ReviewFlowResult> MockReviewProvider::DoReviewFlow() {
    // The task is already finished when it is returned, so the caller gets the answer without a
    // wait.
    return TaskFromResult(_returnError ? ReviewFlowResult::Error("Error requested by mock provider.")
                                       : ReviewFlowResult::Success());
}

void MockReviewProvider::OpenExternalReviewLink(std::string) {
    Log::Trace("[Reviews] External review link requested.");
}

void InstallReviewsServices(Container& container) {
    container.Bind<ReviewsService>(std::string(GooglePlayAppId)).As<IReviewsService>().Transient();
    // Both settings are read once, at installation, so a later change does not swap the provider.
    // FailRequests counts only together with MockProvider; if it is absent, the mock succeeds.
    if (ReviewsSetting("MockProvider")) {
        Log::Trace("[Reviews Services] Provider was mocked.");
        container.Bind<MockReviewProvider>(ReviewsSetting("FailRequests")).As<IReviewProvider>().Transient();
    } else {
        container.Bind<AndroidReviewProvider>().As<IReviewProvider>().Transient();
    }
}

} // namespace TansyBrook
