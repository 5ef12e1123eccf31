// Effects that animate the shader values of one renderer and leave its material alone. Configure comes first.
#pragma once

#include "engine/scene/component.h"
#include "runtime/values/math.h"

namespace Engine {
class Renderer;
}

namespace TansyBrook {

/// Holds the renderer of an effect.
class RendererEffect : public Component {
protected:
    /// Drops the values that the renderer had.
    void Adopt(const Ref<Renderer>& renderer);

    Weak<Renderer> _renderer;
};

/// Blends `_Color` to another.
class TweenColorEffect final : public RendererEffect {
public:
    Ref<TweenColorEffect> Configure(const Ref<Renderer>& renderer, Color startColor);
    void SetColor(Color color);
    void TweenColor(Color target, float duration);

private:
    Color _currentColor;
};

/// Spreads a new colour over the old one from a point; for the material ColorFill.
class FillColorEffect final : public RendererEffect {
public:
    /// With overflow the fill runs on past the far edge.
    Ref<FillColorEffect> Configure(const Ref<Renderer>& renderer, Color startColor, bool needsOverflow);
    void SetColor(Color color, float selected = 0);
    /// Starts from the colour last set or aimed at.
    void TweenColor(Color target, float duration, Vector2 centerUv);
    /// Does not change the colour that the next tween starts from.
    void SetFillImmediate(Color color, bool isFilled);

private:
    void SetColors(Color before, Color after);
    void SetProgress(float progress);

    Color _currentColor;
    bool _needsOverflow = false;
};

/// Reveals its renderer outwards from a point; for the material StrokePaint.
class StrokePaintEffect final : public RendererEffect {
public:
    Ref<StrokePaintEffect> Configure(const Ref<Renderer>& renderer, float startProgress);
    void SetProgress(float progress);
    void TweenProgress(float progress, float duration, Vector2 centerUv);

private:
    float _currentProgress = 0;
};

} // namespace TansyBrook
