/*
 * Runs tweens as shared states that a per-frame runner steps, while the handles given to callers
 * refer to them weakly. A step adds the frame's time to Elapsed and calls Seek, which works out
 * loop and progress, applies the value and notifies the handlers. A sequence is a tween that seeks
 * its parts in turn, and it owns them once the runner has let them go. Handlers may restart,
 * complete or kill a tween in the middle of a step, so Seek compares Run before going on. Kill
 * only marks a state; the runner removes it after its loop.
 */
#include "engine/animation/tweener.h"

#include <algorithm>
#include <limits>
#include <ranges>

#include "engine/game.h"
#include "runtime/objects/game_local.h"
#include "runtime/tasks/time.h"
#include "runtime/types/describe.h"

namespace Engine {
namespace Detail {

struct TweenState {
    using Moment = Tweener::Moment;
    struct Part {
        double At;
        std::shared_ptr<TweenState> Tween;
    };

    // Early enough that a part starting at 0 gets a negative time of its own, which makes its Seek
    // rewind it.
    static constexpr double BeforeStart = -1;

    bool IsActive() const { return !IsKilled && Owner; }
    bool IsEndless() const { return Loops < 0 && Duration > 0; }
    double TotalDuration() const {
        // The delay counts once, not for each loop: a delay of 1, a duration of 2 and 3 loops make
        // 7. Loops of 0 count as one.
        return IsEndless() ? std::numeric_limits<double>::infinity() : Delay + Duration * std::max(Loops, 1);
    }

    /// Shows the tween as it is `time` seconds after it was made.
    void Seek(double time) {
        Elapsed = time;
        if (!IsActive())
            return;
        if (time < Delay - TimeTolerance) {
            Rewind();
            return;
        }
        const uint32_t run = Run;
        const auto isOvertaken = [&] { return Run != run || !IsActive(); };
        // Rewind leaves HasBegun set, so a restarted tween runs neither Begin nor its Start
        // handlers again.
        if (!std::exchange(HasBegun, true)) {
            if (Begin)
                Begin();
            Notify(Moment::Start);
            if (isOvertaken())
                return;
        }

        const bool isOver = time >= TotalDuration() - TimeTolerance;
        // With a duration of 2, 3 loops and no delay, time 3 gives 1.5 loops done: loop 1,
        // progress 0.5. Time 6 gives 3, and taking one off makes it loop 2 at progress 1 instead
        // of loop 3 at 0. A duration of 0 is over as soon as the delay is, so it does not divide.
        const double loopsDone = isOver ? std::max(Loops, 1) : std::max(time - Delay, 0.0) / Duration;
        const auto loop = static_cast<int64_t>(loopsDone) - isOver;
        // Must come before Loop is updated, as FinishLoop reads the direction of the loop that
        // ended.
        if (loop > Loop && !Parts.empty())
            FinishLoop();
        Loop = loop;
        const auto progress = static_cast<float>(loopsDone - static_cast<double>(loop));
        Show(Curve.Evaluate(IsGoingBack() ? 1 - progress : progress));
        if (!isOvertaken())
            Notify(Moment::Update);
        if (isOvertaken() || std::exchange(IsComplete, isOver) || !isOver)
            return;

        // Taken out first, so that the Kill below does not settle them too, and a handler that
        // restarts the tween gets new ones.
        const auto waiters = std::exchange(Waiters, std::nullopt);
        Notify(Moment::Complete);
        if (AutoKill && Run == run)
            Kill();
        if (waiters)
            waiters->SetResult();
    }

    void Rewind() {
        IsComplete = false;
        Loop = 0;
        // A tween not yet shown leaves its target alone, so rewinding a sequence does not apply
        // the start values of parts it has not reached.
        if (!std::exchange(IsShown, false))
            return;
        if (Apply)
            Apply(Curve.Evaluate(0));
        SeekParts(BeforeStart);
    }

    void Kill() {
        if (std::exchange(IsKilled, true))
            return;
        for (const Part& part : Parts)
            part.Tween->Kill();
        Notify(Moment::Kill);
        // A kill before the end still counts as finished for those who wait; only a lost owner
        // cancels them.
        if (const auto waiters = std::exchange(Waiters, std::nullopt))
            Owner ? waiters->SetResult() : waiters->SetCancelled();
    }

    Weak<Object> Owner;
    std::function<void(float)> Apply;
    std::function<void()> Begin;
    AnimationCurve Curve = DefaultEase;
    double Duration = 0;
    double Delay = 0;
    int Loops = 1;
    LoopType Looping = LoopType::Restart;
    bool IsUnscaled = false;
    bool AutoKill = true;
    std::vector<std::pair<Moment, Callback<void()>>> Handlers;
    std::optional<TaskSource<>> Waiters;

    double Elapsed = 0;
    int64_t Loop = 0;
    /// Counts jumps, so that a step can tell that one of its handlers restarted or completed the tween.
    uint32_t Run = 0;
    bool HasBegun = false;
    bool IsShown = false;
    bool IsPaused = false;
    bool IsComplete = false;
    bool IsKilled = false;
    bool IsPart = false;

    // Sequences only. The parts are in the order of their starts.
    std::vector<Part> Parts;
    double LastAppendedAt = 0;
    double Cursor = BeforeStart;

private:
    bool IsGoingBack() const { return Looping == LoopType::Yoyo && Loop % 2 == 1; }

    void Show(float progress) {
        IsShown = true;
        if (Apply)
            Apply(progress);
        // The curve may overshoot 0 to 1, but the parts are kept within the sequence.
        SeekParts(Clamp01(progress) * Duration);
    }

    /// A frame seldom ends exactly where a loop does, and the last parts must not be cut short.
    void FinishLoop() {
        SeekParts(IsGoingBack() ? BeforeStart : Duration);
        // Rewinds the parts for the next pass. A Yoyo goes on from where they stand.
        if (Looping == LoopType::Restart)
            SeekParts(BeforeStart);
    }

    void SeekParts(double time) {
        // Parts are visited in the direction of time, so that where several set the same value,
        // the one reached last wins.
        const bool forwards = time >= std::exchange(Cursor, time);
        const uint32_t run = Run;
        for (size_t step = 0; step < Parts.size() && Run == run && IsActive(); ++step) {
            // A copy, because a handler may insert a part and move the vector's contents.
            const Part part = Parts[forwards ? step : Parts.size() - 1 - step];
            const double own = time - part.At;
            // A finished part is passed over while time is beyond its end; otherwise it would keep
            // writing its final value and firing Update.
            if (!part.Tween->IsComplete || own < part.Tween->TotalDuration() - TimeTolerance)
                part.Tween->Seek(own);
        }
    }

    void Notify(Moment moment) {
        for (size_t index = 0; index < Handlers.size(); ++index) {
            // The handler is copied because it may add others, which can reallocate the list while
            // it runs.
            if (Handlers[index].first == moment)
                Console::Guard(Callback<void()>(Handlers[index].second));
        }
    }
};

} // namespace Detail

namespace {

using Detail::TweenState;

/// A tween whose setter fails is killed, so that the error is logged once.
void SeekOrKill(TweenState& tween, double time) {
    if (!Console::Guard([&] { tween.Seek(time); }))
        tween.Kill();
}

/// Owns the tweens that are not part of a sequence, and steps them in the order they were made.
class TweenRunner final : public virtual Object {
public:
    std::vector<std::shared_ptr<TweenState>> All;

private:
    void Setup() override { Game::Current().AnimationPhase.Subscribe(this, &TweenRunner::Step); }

    void Step() {
        // Those made by a handler take their first step in the next frame.
        for (size_t index = 0, count = All.size(); index < count; ++index) {
            // The reference outlasts additions to All, since the vector holds pointers and nothing
            // is erased until the loop is over.
            TweenState& tween = *All[index];
            if (tween.IsPart)
                continue;
            if (!tween.Owner)
                tween.Kill();
            else if (!tween.IsPaused && !tween.IsComplete)
                SeekOrKill(tween, tween.Elapsed + (tween.IsUnscaled ? Time::UnscaledDelta() : Time::Delta()));
        }
        std::erase_if(All, [](const auto& tween) { return tween->IsKilled || tween->IsPart; });
    }
};

std::vector<std::shared_ptr<TweenState>>& AllTweens() {
    struct Holder {
        Ref<TweenRunner> Runner = New<TweenRunner>();
    };
    return GameLocal<Holder>().Runner->All;
}

void CompleteNow(TweenState& tween) {
    if (tween.IsEndless() || tween.IsComplete)
        return;
    // Tells a Seek that is running further up the stack, through a handler, to stop instead of
    // carrying on with its older time.
    ++tween.Run;
    SeekOrKill(tween, tween.TotalDuration());
}

} // namespace

DESCRIBE_ENUM(LoopType, Restart, Yoyo);

Tweener::Tweener(const Ref<Object>& owner, float duration, std::function<void(float)> apply,
                 std::function<void()> begin) {
    const auto tween = std::make_shared<TweenState>();
    tween->Owner = owner;
    tween->Duration = duration > 0 ? duration : 0;
    tween->Apply = std::move(apply);
    tween->Begin = std::move(begin);
    // The list holds the only lasting strong reference. Nothing is applied yet, so settings
    // chained after construction are in place for the first step.
    AllTweens().push_back(tween);
    _state = tween;
}

template <class Change>
Tweener Tweener::With(Change change) const {
    // The change may run handlers, and one of them may assign to this very handle.
    const Tweener self = *this;
    if (const auto tween = _state.lock(); tween && tween->IsActive())
        change(*tween);
    return self;
}

Tweener Tweener::SetEase(AnimationCurve ease) const {
    return With([&](TweenState& tween) { tween.Curve = std::move(ease); });
}

Tweener Tweener::SetDelay(float seconds) const {
    return With([&](TweenState& tween) { tween.Delay = seconds > 0 ? seconds : 0; });
}

Tweener Tweener::SetLoops(int loops, LoopType type) const {
    return With([&](TweenState& tween) {
        tween.Loops = loops;
        tween.Looping = type;
    });
}

Tweener Tweener::SetUnscaled(bool unscaled) const {
    return With([&](TweenState& tween) { tween.IsUnscaled = unscaled; });
}

Tweener Tweener::SetAutoKill(bool autoKill) const {
    return With([&](TweenState& tween) { tween.AutoKill = autoKill; });
}

Tweener Tweener::On(Moment moment, Callback<void()> handler) const {
    return With([&](TweenState& tween) { tween.Handlers.emplace_back(moment, std::move(handler)); });
}

bool Tweener::IsActive() const {
    const auto tween = _state.lock();
    return tween && tween->IsActive();
}

bool Tweener::IsPlaying() const {
    const auto tween = _state.lock();
    return tween && tween->IsActive() && !tween->IsPaused && !tween->IsComplete;
}

float Tweener::TotalDuration() const {
    const auto tween = _state.lock();
    return tween ? static_cast<float>(tween->TotalDuration()) : 0;
}

void Tweener::Pause() const {
    With([](TweenState& tween) { tween.IsPaused = true; });
}

void Tweener::Play() const {
    With([](TweenState& tween) { tween.IsPaused = false; });
}

void Tweener::Restart() const {
    With([](TweenState& tween) {
        // Raised before the rewind so that a Seek in progress gives up. With Elapsed at 0 the
        // delay runs again.
        ++tween.Run;
        tween.IsPaused = false;
        tween.Elapsed = 0;
        tween.Rewind();
    });
}

void Tweener::Complete() const {
    With(CompleteNow);
}

void Tweener::Kill(bool complete) const {
    With([&](TweenState& tween) {
        if (complete)
            CompleteNow(tween);
        tween.Kill();
    });
}

Task<> Tweener::Finished() const {
    Task<> finished;
    With([&](TweenState& tween) {
        if (!tween.IsComplete)
            finished = (tween.Waiters ? *tween.Waiters : tween.Waiters.emplace()).GetTask();
    });
    return finished;
}

Sequence::Sequence(const Ref<Object>& owner) : Tweener(owner, 0, {}) {
    // Linear progress times Duration is the elapsed time, so the parts run at their own pace;
    // another ease warps them all.
    SetEase(Ease::Linear);
}

Sequence Sequence::Append(const Tweener& tween) const {
    // Remembers the old end as the start that Join shares. Appending 2 s and 1 s, then joining 3
    // s, starts them at 0, 2 and 2 and makes the sequence 5 s long.
    With([](TweenState& sequence) { sequence.LastAppendedAt = sequence.Duration; });
    return Join(tween);
}

Sequence Sequence::Join(const Tweener& tween) const {
    With([&](TweenState& sequence) { Insert(static_cast<float>(sequence.LastAppendedAt), tween); });
    return *this;
}

Sequence Sequence::Insert(float atSeconds, const Tweener& tween) const {
    With([&](TweenState& sequence) {
        const auto part = tween._state.lock();
        if (!part)
            return;
        if (part->IsEndless() || part->IsPart || part.get() == &sequence)
            throw std::invalid_argument("A part of a sequence must have an end, and belong to no other sequence");
        part->IsPart = true;
        // A loop or a rewind needs the part again after it has completed.
        part->AutoKill = false;
        // Parts with equal starts stay in the order they were added.
        const auto later = std::ranges::upper_bound(sequence.Parts, atSeconds, {}, &TweenState::Part::At);
        sequence.Parts.insert(later, {atSeconds, part});
        // The part's length is read once, so a delay or loops set on it later do not lengthen the
        // sequence.
        sequence.Duration = std::max(sequence.Duration, atSeconds + part->TotalDuration());
    });
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    With([&](TweenState& sequence) {
        // A Join after the interval starts where the interval does, not at its end.
        sequence.LastAppendedAt = sequence.Duration;
        sequence.Duration += std::max(seconds, 0.0f);
    });
    return *this;
}

void Tweens::KillAll(const Ref<Object>& owner, bool complete) {
    const auto& all = AllTweens();
    for (size_t index = 0, count = all.size(); index < count; ++index) {
        TweenState& tween = *all[index];
        // Parts are left to their sequence, whose Kill reaches them.
        if (tween.IsPart || tween.Owner != owner)
            continue;
        if (complete)
            CompleteNow(tween);
        tween.Kill();
    }
}

bool Tweens::IsTweening(const Ref<Object>& owner) {
    return std::ranges::any_of(AllTweens(), [&](const auto& tween) {
        // Paused and delayed tweens count too; a part does not, even if its own owner is asked
        // about.
        return tween->Owner == owner && tween->IsActive() && !tween->IsComplete && !tween->IsPart;
    });
}

} // namespace Engine
