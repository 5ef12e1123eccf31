#pragma once

#include <string>

#include "runtime/objects/event.h"
#include "runtime/tasks/task.h"

namespace TansyBrook {

class SdkOverlay;

/// The answers of the store's review package. NoError is its success.
enum class ReviewErrorCode { NoError, StoreUnavailable, InvalidRequest, SubmissionFailed, InternalError };

/// The store's permission to show its review sheet once.
struct ReviewInfo {
    std::string Token;
};

/// A request of the review package: under way until IsDone.
class ReviewOperation final : public virtual Object {
public:
    bool IsDone() const { return _isDone; }
    ReviewErrorCode Error() const { return _error; }
    /// Set once a request for review information is done without an error.
    const ReviewInfo& Result() const { return _info; }

    void Finish(ReviewErrorCode error, ReviewInfo info = {});

private:
    bool _isDone = false;
    ReviewErrorCode _error = ReviewErrorCode::NoError;
    ReviewInfo _info;
};

/// Stands in for the store's in-app review package. Its sheet lets the player give one to five stars; each answer goes,
/// a JSON object a line, to reviews.jsonl in the data folder. With the setting `Reviews.Fail` an answer is not taken:
/// nothing is written and the launch ends with SubmissionFailed.
class ReviewManager final : public virtual Object {
public:
    static constexpr char AnswersFile[] = "reviews.jsonl";
    using Translator = Callback<std::string(const std::string&)>;

    explicit ReviewManager(Translator translate) : _translate(std::move(translate)) {}

    /// Done in the next frame.
    Ref<ReviewOperation> RequestReviewFlow();
    /// Shows the sheet; done when the player leaves it. Information already used is refused.
    Ref<ReviewOperation> LaunchReviewFlow(ReviewInfo info);

private:
    Task<> RequestAsync(Ref<ReviewOperation> operation);
    Task<> LaunchAsync(ReviewInfo info, Ref<ReviewOperation> operation);

    Translator _translate;
};

} // namespace TansyBrook
