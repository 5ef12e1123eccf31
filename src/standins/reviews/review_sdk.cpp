/*
 * Plays both steps of a store review: a request hands out a random token, and a launch spends it,
 * shows the star sheet and appends the player's answer to a file. Each public call returns its
 * operation and leaves a coroutine to finish it, so the caller watches IsDone. The used tokens are
 * kept outside the manager, so a second manager refuses them too.
 */
#include "standins/reviews/review_sdk.h"

#include "engine/game.h"
#include "engine/scene/scene_object.h"
#include "runtime/data/files.h"
#include "runtime/data/json.h"
#include "runtime/data/json_stream.h"
#include "runtime/objects/console.h"
#include "runtime/objects/game_local.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"
#include "runtime/values/guid.h"
#include "standins/ads/sdk_overlay.h"

namespace TansyBrook {
namespace {

constexpr int MaxStars = 5;

struct ReviewsState {
    /// The tokens of review information that a sheet has used.
    std::vector<std::string> Used;
};

ReviewsState& State() {
    return GameLocal<ReviewsState>();
}

bool FailAnswers() {
    const Json settings = Game::Current().Config("Reviews", Json::Object());
    const Json* fail = settings.IsObject() ? settings.Find("Fail") : nullptr;
    // Only a real `true` switches failures on; the text "true" does not.
    return fail && fail->IsBool() && fail->AsBool();
}

// With 3, Star1 to Star3 are filled and the rest cleared. At 0 the Submit button is hidden, so an
// empty rating cannot be sent.
void ShowStars(const SdkOverlay& sheet, int stars) {
    for (int i = 1; i <= MaxStars; ++i) {
        sheet.Find("Card/Stars/Star" + std::to_string(i) + "/Full")->SetActive(i <= stars);
    }
    sheet.Find("Submit")->SetActive(stars > 0);
}

} // namespace

DESCRIBE_ENUM(ReviewErrorCode, NoError, StoreUnavailable, InvalidRequest, SubmissionFailed, InternalError);

void ReviewOperation::Finish(ReviewErrorCode error, ReviewInfo info) {
    _error = error;
    _info = std::move(info);
    _isDone = true;
}

Ref<ReviewOperation> ReviewManager::RequestReviewFlow() {
    const auto operation = New<ReviewOperation>();
    RequestAsync(operation);
    return operation;
}

Task<> ReviewManager::RequestAsync(Ref<ReviewOperation> operation) {
    // Without this wait the operation could be finished before the caller has it in hand.
    co_await NextFrame();
    operation->Finish(ReviewErrorCode::NoError, {Guid::NewGuid().ToString()});
}

Ref<ReviewOperation> ReviewManager::LaunchReviewFlow(ReviewInfo info) {
    const auto operation = New<ReviewOperation>();
    LaunchAsync(std::move(info), operation);
    return operation;
}

Task<> ReviewManager::LaunchAsync(ReviewInfo info, Ref<ReviewOperation> operation) {
    std::vector<std::string>& used = State().Used;
    // An operation that is still under way has an empty token in its Result, so launching with it
    // too early ends here.
    if (info.Token.empty() || std::ranges::find(used, info.Token) != used.end()) {
        operation->Finish(ReviewErrorCode::InvalidRequest);
        co_return;
    }
    // Spent before the sheet opens, so a second launch with this token is refused even while the
    // first waits. A dismissal does not give it back.
    used.push_back(info.Token);
    const auto sheet = New<SdkOverlay>("Standins/ReviewSheet", _translate);
    // Closes the sheet on every way out of the coroutine, exceptions included.
    const Finally close([sheet] { sheet->Dispose(); });
    const auto stars = std::make_shared<int>(0);
    const TaskSource<bool> answer;
    ShowStars(*sheet, 0);
    // The sheet's own event keeps this handler, so a strong reference to the sheet would tie the
    // two in a ring.
    sheet->Tapped.Subscribe(this, [sheet = Weak<SdkOverlay>(sheet), stars, answer](const std::string& button) {
        // "Star4" gives '4' - '0' = 4, while "Star0", "Star6" and "Star10" match nothing.
        if (button.starts_with("Star") && button.size() == 5 && button[4] >= '1' && button[4] <= '0' + MaxStars) {
            *stars = button[4] - '0';
            ShowStars(*Ref<SdkOverlay>(sheet), *stars);
        } else if (button == "Submit" && *stars > 0) {
            answer.SetResult(true);
        } else if (button == "Close" || button == "NotNow") {
            answer.SetResult(false);
        }
    });
    const bool submitted = co_await answer.GetTask();
    if (submitted && FailAnswers()) {
        operation->Finish(ReviewErrorCode::SubmissionFailed);
        co_return;
    }
    JsonWriter writer;
    writer.BeginObject()
        .Member("Time", static_cast<int64_t>(Time::DeviceClock().UnixSeconds()))
        .Member("Answer", submitted ? "Rated" : "Dismissed");
    // A dismissal carries no Stars, even when the player had picked some before closing.
    if (submitted)
        writer.Member("Stars", *stars);
    const bool written = Console::Guard(
        [&] { AppendToFile(Game::Current().DataFolder() / AnswersFile, writer.EndObject().Take() + "\n"); });
    // The store does not tell the game whether the player rated; only a failure to take the answer is an error.
    operation->Finish(written ? ReviewErrorCode::NoError : ReviewErrorCode::SubmissionFailed);
}

} // namespace TansyBrook
