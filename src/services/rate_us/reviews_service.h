#pragma once

#include <optional>
#include <string>

#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class ILocalizationService;
class LinksController;
class ReviewManager;
class ReviewOperation;

/// How a run of the store's review sheet ended.
struct ReviewFlowResult {
    static ReviewFlowResult Success() { return {}; }
    static ReviewFlowResult Error(std::string message) { return {true, std::move(message)}; }

    /// "[Review Flow Result: Success]\n", or "Fail" and the message after the line break.
    std::string ToString() const;

    bool IsFailed = false;
    std::optional<std::string> ErrorMessage;
};

/// One platform's way to the store's review sheet.
class IReviewProvider : public virtual Object {
public:
    virtual void PrepareReviewFlow() = 0;
    /// Never fails: a failure is a failed result.
    virtual Task<ReviewFlowResult> DoReviewFlow() = 0;
    virtual void OpenExternalReviewLink(std::string appId) = 0;
};

/// The store's rating sheet, and the game's page in the store.
class IReviewsService : public virtual Object {
public:
    /// Asks the store for its permission while the player decides, so that the sheet comes at once.
    virtual void PrepareReviewFlow() = 0;
    /// Never fails: a failure is a failed result.
    virtual Task<ReviewFlowResult> DisplayReviewWindow() = 0;
    virtual void OpenExternalReviewLink() = 0;
};

class ReviewsService final : public IReviewsService {
public:
    explicit ReviewsService(std::string appId) : _appId(std::move(appId)) {}

    void PrepareReviewFlow() override;
    Task<ReviewFlowResult> DisplayReviewWindow() override;
    void OpenExternalReviewLink() override;

private:
    std::string _appId;
    Inject<IReviewProvider> _provider;
};

/// The device's own review package. A flow that has ended leaves it idle, so the next one asks the store anew.
class AndroidReviewProvider final : public IReviewProvider {
public:
    void PrepareReviewFlow() override;
    Task<ReviewFlowResult> DoReviewFlow() override;
    void OpenExternalReviewLink(std::string appId) override;
    void Dispose() override;

    bool IsPrepared() const { return _requestFlowOperation != nullptr; }

private:
    Task<ReviewFlowResult> RunFlow();

    Ref<ReviewManager> _reviewManager;
    Ref<ReviewOperation> _requestFlowOperation;
    Inject<ILocalizationService> _localization;
    LazyInject<LinksController> _links;
};

/// Answers at once, for runs without a store.
class MockReviewProvider final : public IReviewProvider {
public:
    explicit MockReviewProvider(bool returnError) : _returnError(returnError) {}

    void PrepareReviewFlow() override {}
    Task<ReviewFlowResult> DoReviewFlow() override;
    void OpenExternalReviewLink(std::string appId) override;

private:
    bool _returnError;
};

/// The setting `Reviews` chooses: `MockProvider` answers without a sheet, failing with `FailRequests`.
void InstallReviewsServices(Container& container);

} // namespace TansyBrook
