/*
 * Draws a path as a row of pooled dots that appear one after another and later shrink away in
 * turn. DisplayPath clears the previous dots, walks the path from its end and gives each dot a
 * delay; from there every dot runs its own animation. Hide waits, lets the dots shrink and then
 * removes the whole effect. Two cancellation sources in a dot keep these overlapping tasks apart:
 * one stops a pending show, the other marks the end of one use of the dot.
 */
#include "camera/effects/path_dotted_line_effect.h"

#include <cmath>
#include <limits>

#include "core/logging/log.h"
#include "engine/animation/tweens.h"
#include "engine/scene/scene_object.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

constexpr float Tiny = 1e-5f;

} // namespace

DESCRIBE(PathDottedLineEffect, Effect) {
    FIELD(DotTemplate);
    FIELD(DistanceBetweenDots);
    FIELD(ShowingDuration);
    FIELD(ShowingSpeed);
    FIELD(HidingDelay);
    FIELD(HidingDuration);
}

DESCRIBE(PathDot, Component) {}

void PathDottedLineEffect::Setup() {
    DotsPool = New<TemplateInstancesPool<PathDot>>(DotTemplate, Node(), Weak<Container>(&*_container));
}

void PathDottedLineEffect::InitializeInternal() {
    Node()->SetActive(true);
}

void PathDottedLineEffect::RemoveInternal() {
    Node()->SetActive(false);
}

float PathDottedLineEffect::CalculateShowingDuration(float pathLength) const {
    // Short paths still take half a second: at a speed of 10, a length of 3 gives 0.5 and not 0.3,
    // while a length of 20 gives 2.
    return std::max(pathLength / ShowingSpeed, 0.5f);
}

void PathDottedLineEffect::DisplayPath(std::span<const Vector3> points, float duration) {
    // With a spacing of 0 the walk below would place dots on one spot without end.
    if (DistanceBetweenDots <= 0)
        throw std::invalid_argument("The dots of a path line need a distance between them");
    // An empty path leaves the dots of the previous one standing.
    if (points.empty())
        return;
    if (duration <= std::numeric_limits<float>::min())
        duration = ShowingDuration;
    ReleaseDotsImmediately();

    float length = 0;
    for (size_t point = 1; point < points.size(); ++point)
        length += glm::distance(points[point - 1], points[point]);
    const int count = static_cast<int>(std::floor(length / DistanceBetweenDots));
    // For a straight path from 0 to 10 with a spacing of 3 and a duration of 3, the count is 3 and
    // the step 1. The dots stand at 10, 7, 4 and 1 with delays of 3, 2, 1 and 0.
    const float delayStep = duration / static_cast<float>(count);

    // Walked back from the end, so the dots stand a whole spacing apart from there and the start shows first.
    size_t index = points.size() - 1;
    Vector3 position = points[index];
    float delay = duration;
    PlaceDot(position, delay);
    if (points.size() < 2)
        return;
    float remaining = DistanceBetweenDots;
    float walked = 0;
    while (true) {
        delay -= delayStep;
        bool isDotDue = false;
        while (!isDotDue) {
            const Vector3 next = points[index - 1];
            const float distance = glm::distance(position, next);
            // The next point is nearer than the next dot, so the walk moves on to it and carries
            // the rest over, which keeps the spacing true along the path and round corners. With
            // points at 0, 2 and 10 and a spacing of 3, the dot after 4 uses 2 units to reach the
            // middle point and 1 more beyond it, and stands at 1.
            if (distance < remaining) {
                position = next;
                if (index - 1 < 1)
                    return;
                walked += distance;
                remaining -= distance;
                --index;
                if (walked > length)
                    return;
                continue;
            }
            const Vector3 way = next - position;
            const float wayLength = glm::length(way);
            // A stretch of almost no length has no usable direction, and dividing by its length
            // could give invalid coordinates.
            position += (wayLength > Tiny ? way / wayLength : Vector3(0)) * remaining;
            PlaceDot(position, delay);
            walked += remaining;
            remaining = DistanceBetweenDots;
            if (walked > length)
                return;
            isDotDue = true;
        }
    }
}

void PathDottedLineEffect::PlaceDot(Vector3 position, float delay) {
    const Ref<PathDot> dot = DotsPool->GetInstance();
    // Take must come before ShowAsync, which links its wait to the lifetime source that Take
    // renews.
    dot->Take(DotsPool);
    dot->Node()->SetPosition(position);
    dot->ShowAsync(delay);
}

void PathDottedLineEffect::ReleaseDotsImmediately() {
    // The loop runs over a copy, so that releasing dots cannot disturb it by changing the pool's
    // own list.
    for (const Weak<PathDot>& dot : std::vector(DotsPool->UsedItems()))
        if (const Ref<PathDot> alive = dot)
            alive->ReleaseImmediately();
}

void PathDottedLineEffect::Hide() {
    HideAsync();
}

Task<> PathDottedLineEffect::HideAsync() {
    try {
        co_await Delay(HidingDelay, DestroyToken());
        // Strong references keep the dots alive through the waits below.
        std::vector<Ref<PathDot>> dots;
        for (const Weak<PathDot>& dot : DotsPool->UsedItems())
            if (const Ref<PathDot> alive = dot)
                dots.push_back(alive);
        std::vector<Task<>> hides;
        // The starts are spread over HidingDuration: 4 dots and 1 second give delays of 0, 0.25,
        // 0.5 and 0.75.
        for (size_t dot = 0; dot < dots.size(); ++dot)
            hides.push_back(dots[dot]->HideAsync(static_cast<float>(dot) * (HidingDuration / dots.size())));
        co_await WhenAll(std::move(hides));
        if (IsAlive())
            RemoveImmediate();
    } catch (const OperationCancelled&) {
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void PathDot::Take(const Ref<TemplateInstancesPool<PathDot>>& pool) {
    _pool = pool;
    // A new source for each use leaves tasks of the previous use with their old, cancelled token.
    _lifetimeCts = CancellationSource();
}

Task<> PathDot::ShowAsync(float delay) {
    try {
        _showingCts = CancellationSource();
        const CancellationSource linked = CancellationSource::Linked({_showingCts.Token(), _lifetimeCts.Token()});
        if (delay > 0 && co_await WasCancelled(Delay(delay, linked.Token())))
            co_return;
        if (linked.IsCancelled() || !IsAlive())
            co_return;
        Node()->SetActive(true);
        // The resting place is read before the dot is shifted, since the move tween has to bring
        // it back there. OutBack overshoots a little before it settles.
        const Vector3 position = Node()->Position();
        Node()->SetLocalScale(Vector3(0));
        Node()->SetPosition(position + Vector3(0.6f));
        StopTweens();
        _move = Engine::Tweens::Move(Node(), position, ShowAnimationDuration).SetEase(Ease::OutBack);
        _scale = Engine::Tweens::Scale(Node(), _defaultScale, ShowAnimationDuration).SetEase(Ease::OutBack);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> PathDot::HideAsync(float delay) {
    try {
        // Stops a show that is still waiting, which would otherwise bring the dot up while it is
        // being hidden.
        _showingCts.Cancel();
        // The token is taken before the waits, because Take replaces the source when the dot is
        // reused. Reading it afterwards would test the next use instead of this one.
        const CancellationToken lifetime = _lifetimeCts.Token();
        if (delay > 0)
            co_await Delay(delay, DestroyToken());
        if (lifetime.IsCancelled() || !IsAlive())
            co_return;
        StopTweens();
        _scale = Engine::Tweens::Scale(Node(), Vector3(0), HideAnimationDuration).SetEase(Ease::OutQuart);
        // This timer is separate from the tween, so both must use the same duration.
        co_await DelayRealtime(HideAnimationDuration, DestroyToken());
        if (lifetime.IsCancelled() || !IsAlive())
            co_return;
        Node()->SetLocalScale(_defaultScale);
        if (const Ref<TemplateInstancesPool<PathDot>> pool = _pool)
            pool->Release(this);
    } catch (const OperationCancelled&) {
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

void PathDot::ReleaseImmediately() {
    // Cancelling first keeps a waiting show or hide from touching the dot once it is back in the
    // pool.
    _lifetimeCts.Cancel();
    if (const Ref<TemplateInstancesPool<PathDot>> pool = _pool)
        pool->Release(this);
}

void PathDot::Release() {
    // The tweens stop before the reset, as a running one would go on changing the scale.
    StopTweens();
    Node()->SetLocalScale(_defaultScale);
    Node()->SetActive(false);
    // Without a pool, a second ReleaseImmediately does not return the dot twice.
    _pool = nullptr;
}

void PathDot::StopTweens() {
    _move.Kill();
    _scale.Kill();
}

} // namespace TansyBrook
