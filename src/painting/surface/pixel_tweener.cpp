/*
 * Keeps the running texels in a list and, beside it, a map from texel index to list entry. Add
 * queues a texel with its start time, and Update walks from the front, writes the eased value
 * through the delegate and retires what has run out. SetTweenFunc has to come before a texel falls
 * due, since calling an empty std::function throws.
 */
#include "painting/surface/pixel_tweener.h"

#include "runtime/tasks/time.h"

namespace TansyBrook {

DynamicTexturePixelTweener::DynamicTexturePixelTweener(Ref<DynamicTexture> target, float duration, float startValue,
                                                       float endValue)
    : _target(std::move(target)), _duration(duration), _startValue(startValue), _endValue(endValue) {
    if (!_target)
        throw std::invalid_argument("target");
}

DynamicTexturePixelTweener& DynamicTexturePixelTweener::SetDelay(float seconds) {
    _delay = seconds;
    return *this;
}

DynamicTexturePixelTweener& DynamicTexturePixelTweener::SetTweenFunc(PixelTweenDelegate write) {
    _write = std::move(write);
    return *this;
}

DynamicTexturePixelTweener& DynamicTexturePixelTweener::SetEasing(Easing easing) {
    _easing = std::move(easing);
    return *this;
}

DynamicTexturePixelTweener& DynamicTexturePixelTweener::SetEasing(AnimationCurve curve) {
    return SetEasing([curve = std::move(curve)](float start, float end, float progress) {
        return Lerp(start, end, curve.Evaluate(progress));
    });
}

DynamicTexturePixelTweener& DynamicTexturePixelTweener::TweenFinished(Callback<void(Vector2Int)> callback) {
    _finished = std::move(callback);
    return *this;
}

// Splicing moves the node without invalidating the iterator in the map. Update stops at the first
// texel not yet due, so the list must stay sorted by start time, which holds as long as the delay
// is not shortened while texels wait.
void DynamicTexturePixelTweener::Add(Vector2Int position) {
    const auto [entry, isNew] = _itemsByIndex.try_emplace(IndexOf(position));
    if (isNew)
        entry->second = _items.emplace(_items.end());
    else
        _items.splice(_items.end(), _items, entry->second);
    *entry->second = {Time::Now() + _delay, position};
}

void DynamicTexturePixelTweener::Update() {
    const double now = Time::Now();
    std::vector<Vector2Int> finished;
    for (auto item = _items.begin(); item != _items.end() && item->StartTime <= now;) {
        const Vector2Int position = item->PixelPosition;
        const auto elapsed = static_cast<float>(now - item->StartTime);
        // With a duration of 1, a texel is at 0.25 after 0.25 seconds and at exactly 1 after 1.1.
        // A duration of 0 is over at once, so nothing is divided by it.
        const bool isOver = elapsed >= _duration;
        _write(*_target, position, _easing(_startValue, _endValue, isOver ? 1 : elapsed / _duration));
        if (isOver) {
            finished.push_back(position);
            _itemsByIndex.erase(IndexOf(position));
            item = _items.erase(item);
        } else {
            ++item;
        }
    }
    // After the walk, since a callback may add texels.
    for (const Vector2Int& position : finished)
        _finished(position);
}

void DynamicTexturePixelTweener::Dispose() {
    _items.clear();
    _itemsByIndex.clear();
}

} // namespace TansyBrook
