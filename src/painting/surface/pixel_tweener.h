#pragma once

#include <list>
#include <unordered_map>

#include "catalogue/formats/dynamic_texture.h"
#include "engine/animation/animation_curve.h"
#include "runtime/objects/event.h"

namespace TansyBrook {

/// Runs one number for each of many texels from a start value to an end value, each on its own clock of game time. A
/// texel that is still waiting out its delay costs nothing in a frame.
class DynamicTexturePixelTweener : public virtual Object {
public:
    using PixelTweenDelegate = std::function<void(DynamicTexture& texture, Vector2Int position, float value)>;
    using Easing = std::function<float(float start, float end, float progress)>;

    DynamicTexturePixelTweener(Ref<DynamicTexture> target, float duration, float startValue, float endValue);

    /// For the texels that are added from now on.
    DynamicTexturePixelTweener& SetDelay(float seconds);
    DynamicTexturePixelTweener& SetTweenFunc(PixelTweenDelegate write);
    DynamicTexturePixelTweener& SetEasing(Easing easing);
    /// The curve's value is kept between 0 and 1.
    DynamicTexturePixelTweener& SetEasing(AnimationCurve curve);
    /// Called for each texel that runs to its end.
    DynamicTexturePixelTweener& TweenFinished(Callback<void(Vector2Int)> callback);

    const Ref<DynamicTexture>& Target() const { return _target; }
    /// A texel that is already waiting or running starts over.
    void Add(Vector2Int position);
    /// The owner calls this once a frame.
    void Update();
    /// Drops every tween, calling nobody.
    void Dispose() override;

private:
    struct TweenItem {
        double StartTime = 0;
        Vector2Int PixelPosition;
    };
    using Items = std::list<TweenItem>;

    int IndexOf(Vector2Int position) const { return position.x + position.y * _target->Size().x; }

    Ref<DynamicTexture> _target;
    float _duration;
    float _startValue;
    float _endValue;
    float _delay = 0;
    PixelTweenDelegate _write;
    Easing _easing = &Lerp<float>;
    Callback<void(Vector2Int)> _finished;
    /// In the order they were added, so the running ones come first.
    Items _items;
    std::unordered_map<int, Items::iterator> _itemsByIndex;
};

} // namespace TansyBrook
