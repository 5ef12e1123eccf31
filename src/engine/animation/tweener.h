#pragma once

#include <cmath>
#include <functional>
#include <memory>

#include "engine/animation/animation_curve.h"
#include "runtime/objects/event.h"
#include "runtime/tasks/task.h"
#include "runtime/values/math.h"

namespace Engine {

enum class LoopType { Restart, Yoyo };

namespace Detail {
struct TweenState;
}

/// A handle to a tween (docs/animation.md). The tween plays whether or not a handle is kept, and ends when it
/// completes, is killed or its owner is gone. Every operation on an empty handle, or on a tween that has ended, does
/// nothing.
class Tweener {
public:
    static constexpr int Forever = -1;

    Tweener() = default;
    /// Calls `begin` once, when the delay is over, and then `apply` with the eased progress at every step.
    Tweener(const Ref<Object>& owner, float duration, std::function<void(float)> apply,
            std::function<void()> begin = {});

    Tweener SetEase(AnimationCurve ease) const;
    Tweener SetDelay(float seconds) const;
    /// How many times it plays; each way of a yoyo counts as one.
    Tweener SetLoops(int loops, LoopType type = LoopType::Restart) const;
    /// Runs on real time instead of game time.
    Tweener SetUnscaled(bool unscaled = true) const;
    /// Without auto-kill a completed tween stays, for Restart.
    Tweener SetAutoKill(bool autoKill) const;

    // Handlers are added, and are bound to their owner as an event's are.
    template <class Owner, class Handler>
    Tweener OnStart(const Owner& owner, Handler handler) const {
        return On(Moment::Start, {owner, handler});
    }
    template <class Owner, class Handler>
    Tweener OnUpdate(const Owner& owner, Handler handler) const {
        return On(Moment::Update, {owner, handler});
    }
    template <class Owner, class Handler>
    Tweener OnComplete(const Owner& owner, Handler handler) const {
        return On(Moment::Complete, {owner, handler});
    }
    /// However the tween ends, after completion too.
    template <class Owner, class Handler>
    Tweener OnKill(const Owner& owner, Handler handler) const {
        return On(Moment::Kill, {owner, handler});
    }

    /// Not ended yet.
    bool IsActive() const;
    bool IsPlaying() const;
    /// Of all loops and the delay together.
    float TotalDuration() const;

    void Pause() const;
    void Play() const;
    /// Goes back to the start values that were read the first time, and plays.
    void Restart() const;
    /// Jumps to the end and calls the completion handlers; an endless tween has no end to jump to.
    void Complete() const;
    void Kill(bool complete = false) const;

    /// Ends when the tween completes or is killed, and is cancelled when its owner is gone.
    Task<> Finished() const;
    Task<> operator co_await() const { return Finished(); }

private:
    friend class Sequence;
    friend struct Detail::TweenState;

    enum class Moment { Start, Update, Complete, Kill };

    Tweener On(Moment moment, Callback<void()> handler) const;
    template <class Change>
    Tweener With(Change change) const;

    std::weak_ptr<Detail::TweenState> _state;
};

/// Tweens played as one. Build it in the frame that made it and its parts, which then follow its clock and its
/// controls. Its own ease is linear unless it is given another.
class Sequence : public Tweener {
public:
    Sequence() = default;
    explicit Sequence(const Ref<Object>& owner);

    /// After everything so far.
    Sequence Append(const Tweener& tween) const;
    /// Beside what was appended last.
    Sequence Join(const Tweener& tween) const;
    Sequence Insert(float atSeconds, const Tweener& tween) const;
    Sequence AppendInterval(float seconds) const;
    template <class Owner, class Handler>
    Sequence AppendCallback(const Owner& owner, Handler handler) const {
        return Append(Tweener(owner, 0, {}).OnComplete(owner, handler));
    }
};

namespace Tweens {

/// Unclamped; integers round to the nearest and rotations take the short way round.
template <class T>
T Interpolate(const T& from, const T& to, float progress) {
    if (progress == 1)
        return to;
    if constexpr (std::is_integral_v<T>)
        return static_cast<T>(std::llrint(LerpUnclamped<double>(from, to, progress)));
    else if constexpr (std::is_same_v<T, Quaternion>)
        return glm::slerp(from, to, progress);
    else
        return LerpUnclamped(from, to, progress);
}

/// From what `get` gives when the tween begins. `get` and `set` are lambdas or methods of the owner.
template <class Owner, class Get, class Set, class End>
Tweener To(const Owner& owner, Get get, Set set, End to, float duration) {
    auto* target = Detail::OwnerPointer(owner);
    using T = std::remove_cvref_t<decltype(Detail::CallHandler(target, get))>;
    const auto from = std::make_shared<T>();
    return Tweener(
        target, duration,
        [=, end = static_cast<T>(to)](float progress) mutable {
            Detail::CallHandler(target, set, Interpolate(*from, end, progress));
        },
        [=]() mutable { *from = Detail::CallHandler(target, get); });
}

/// Hands `set`, a lambda or a method of the owner, the values from `from` to `to`.
template <class Owner, class T, class Set>
Tweener Value(const Owner& owner, T from, std::type_identity_t<T> to, float duration, Set set) {
    auto* target = Detail::OwnerPointer(owner);
    return Tweener(target, duration,
                   [=](float progress) mutable { Detail::CallHandler(target, set, Interpolate(from, to, progress)); });
}

/// A timer that can be killed.
template <class Owner, class Handler>
Tweener After(const Owner& owner, float seconds, Handler handler) {
    return Tweener(owner, seconds, {}).OnComplete(owner, handler);
}

/// Kills the tweens and sequences of this owner.
void KillAll(const Ref<Object>& owner, bool complete = false);
bool IsTweening(const Ref<Object>& owner);

} // namespace Tweens
} // namespace Engine
