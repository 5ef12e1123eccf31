/*
 * Checks which values tweens report and how they end, on a clock whose game time is stopped.
 * Callbacks from Record collect the values, and Take hands them over and empties the list, so each
 * expectation sees only the tween before it.
 */
#include "view/tween.h"

#include "runtime/tasks/time.h"
#include "support/game_test.h"
#include "view/easing.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;

class TaskTweens : public GameTest {
protected:
    template <class T>
    Callback<void(T)> Record() {
        return {Owner, [this](T value) { Values.push_back(static_cast<float>(value)); }};
    }
    std::vector<float> Take() { return std::exchange(Values, {}); }

    static constexpr float FourFrames = 4 / 60.0f;
    Weak<SceneObject> Owner = SceneObject::Create("Owner");
    std::vector<float> Values;
};

TEST_F(TaskTweens, RunOnRealTimeAndOnlyTheAwaitableSkipsRepeats) {
    Time::SetScale(0);
    Await(Tween::TweenTo(0, 1, FourFrames, Record<int>()));
    // The steps 0.25, 0.5 and 0.75 are cut down to the int 0, and TweenTo reports each of them,
    // while ToAsync below reports a value only when it changes.
    EXPECT_THAT(Take(), ElementsAre(0, 0, 0, 0, 1));
    Await(Tween::ToAsync(0, 1, FourFrames, Record<int>()));
    EXPECT_THAT(Take(), ElementsAre(0, 1));
    Await(Tween::ToAsync(0.0f, 8, FourFrames / 2, Record<float>(), {.Lerp = Easing::EaseOutCubic<float>}));
    // Halfway, the cubic ease gives 1 - 0.5^3 = 0.875, and 0.875 * 8 = 7.
    EXPECT_THAT(Take(), ElementsAre(0, FloatNear(7, 1e-3), 8));
    // A duration of 0 finishes inside the call and reports only the end value.
    EXPECT_TRUE(Tween::TweenTo(0.0f, 5, 0, Record<float>()).IsCompleted());
    EXPECT_THAT(Take(), ElementsAre(5));
}

TEST_F(TaskTweens, CancellationAndFailureEndTheAwaitableSuccessfullyButUnfinished) {
    const CancellationSource source;
    // The token is cancelled before the tween starts, yet the start value is still reported. The
    // Await returns without throwing, and OnComplete must not run.
    source.Cancel();
    const Callback<void()> complete(Owner, [] { ADD_FAILURE(); });
    Await(Tween::ToAsync(2.0f, 5, 1, Record<float>(), {.OnComplete = complete, .Token = source.Token()}));
    EXPECT_THAT(Take(), ElementsAre(2));
    Await(Tween::ToAsync(2.0f, 5, 1, {Owner, [] { throw std::runtime_error("bad step"); }}, {.OnComplete = complete}));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bad step")));
}

} // namespace
} // namespace TansyBrook
