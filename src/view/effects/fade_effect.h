#pragma once

#include <vector>

#include "engine/animation/tweener.h"
#include "engine/scene/component.h"

namespace Engine {
class Renderer;
}

namespace TansyBrook {

/// Fades the renderer on its object in and out through its own values: the alpha of "_Color" at `Speed` a second, or,
/// dithered, "_Progress" from 0 (shown) to 1.01 (gone) over `DitherDuration`; or the "_Opacity" of every renderer under
/// it.
class FadeEffect final : public Component {
public:
    /// A fade under way ends at once, without what it was to do at its end.
    void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    bool IsFading() const { return _tweener.IsActive(); }

    /// Alpha a second.
    float Speed = 1;
    bool Dithered = false;
    float DitherDuration = 0.5f;
    /// The object is switched off once it has faded out, and on again when it is shown.
    bool DisableWhenTransparent = false;
    /// Fades every renderer under the object as one, through its "_Opacity", at `Speed`; never dithered. For a
    /// puppet of many cards.
    bool WholeObject = false;

private:
    void Initialize();
    Color CurrentColor() const;
    float Alpha() const;
    void SetAlpha(float alpha);
    void SetProgress(float progress);

    bool IsDithered() const { return Dithered && !WholeObject; }

    Tweener _tweener;
    Weak<Renderer> _renderer;
    /// Those of a whole-object fade.
    std::vector<Weak<Renderer>> _renderers;
    float _originalAlpha = 1;
    bool _isInitialized = false;
    /// Tells the end of the latest fade from the end of one that was cut short.
    int _fade = 0;
};

} // namespace TansyBrook
