// Boolean bindings that choose between two looks.
#include "binding/scene/boolean_binding.h"
#include "engine/animation/tweener.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout_component.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

/// Fades the node's canvas group or, when it has none, its graphic.
class BoolAlphaBinding final : public BooleanBinding {
public:
    float TrueAlpha = 1;
    float FalseAlpha = 0;

private:
    void ApplyNewValue(bool value) override {
        const float alpha = value ? TrueAlpha : FalseAlpha;
        // The group takes precedence: when the node has both, the graphic's own alpha is left as
        // it was.
        if (_group)
            _group->SetAlpha(alpha);
        else
            _graphic->SetAlpha(alpha);
    }

    OptionalSibling<CanvasGroup> _group{this};
    OptionalSibling<Graphic> _graphic{this};
};
DESCRIBE(BoolAlphaBinding, BooleanBinding) {
    FIELD(TrueAlpha);
    FIELD(FalseAlpha);
}

class BoolColorBinding final : public BooleanBinding {
public:
    Color TrueColor;
    Color FalseColor;

private:
    void ApplyNewValue(bool value) override { _graphic->SetColor(value ? TrueColor : FalseColor); }

    Sibling<Graphic> _graphic{this};
};
DESCRIBE(BoolColorBinding, BooleanBinding) {
    FIELD(TrueColor);
    FIELD(FalseColor);
}

// Both sizes start at 0, so each has to be set for the text to keep a usable size.
class BoolFontSizeBinding final : public BooleanBinding {
public:
    float TrueFontSize = 0;
    float FalseFontSize = 0;

private:
    void ApplyNewValue(bool value) override { _text->SetFontSize(value ? TrueFontSize : FalseFontSize); }

    Sibling<Text> _text{this};
};
DESCRIBE(BoolFontSizeBinding, BooleanBinding) {
    FIELD(TrueFontSize);
    FIELD(FalseFontSize);
}

class BoolImageBinding final : public BooleanBinding {
public:
    Ref<Sprite> TrueSprite;
    Ref<Sprite> FalseSprite;
    // When false, a sprite swap leaves the size of the image alone.
    bool NativeSize = false;

private:
    void ApplyNewValue(bool value) override {
        _image->SetSprite(value ? TrueSprite : FalseSprite);
        // Has to follow SetSprite, because the native size is that of the sprite being shown.
        if (NativeSize)
            _image->SetNativeSize();
    }

    Sibling<Image> _image{this};
};
DESCRIBE(BoolImageBinding, BooleanBinding) {
    FIELD(TrueSprite);
    FIELD(FalseSprite);
    FIELD(NativeSize);
}

/// Reaches every graphic on the node and below it, active or not.
struct BoolMaterialRecursiveBinding final : BooleanBinding {
    void ApplyNewValue(bool value) override {
        // The graphics are looked up afresh for each value, so one added below the node later
        // keeps its own material until the next value is applied. The same material object is
        // handed to all of them.
        for (const Ref<Graphic>& graphic : Node()->GetComponentsInChildren<Graphic>(true))
            graphic->SetMaterial(value ? TrueMaterial : FalseMaterial);
    }

    Ref<Material> TrueMaterial;
    Ref<Material> FalseMaterial;
};
DESCRIBE(BoolMaterialRecursiveBinding, BooleanBinding) {
    FIELD(TrueMaterial);
    FIELD(FalseMaterial);
}

struct BoolScaleBinding final : BooleanBinding {
    // One number scales all the axes alike. Both fields start at 0, so a side left unset collapses
    // the node.
    void ApplyNewValue(bool value) override { Node()->SetLocalScale(Vector3(value ? TrueScale : FalseScale)); }

    float TrueScale = 0;
    float FalseScale = 0;
};
DESCRIBE(BoolScaleBinding, BooleanBinding) {
    FIELD(TrueScale);
    FIELD(FalseScale);
}

/// Moves the preferred size of the node's layout element; the first value is set at once.
class BoolTweenSizeBinding final : public BooleanBinding {
public:
    Vector2 TrueSize{0};
    Vector2 FalseSize{0};
    // Seconds for a whole change. A change that starts halfway, after a reversal, still takes the
    // full time.
    float Duration = 0;

private:
    void ApplyNewValue(bool value) override {
        const Vector2 size = value ? TrueSize : FalseSize;
        // The running tween must end first, or it would go on writing its own sizes over the new
        // ones. This also holds for the first value, when there is nothing to end yet.
        _tween.Kill();
        // The flag is cleared by the first value and never set again, so later values are tweened
        // even after the component has been disabled and enabled.
        if (std::exchange(_isFirst, false))
            SetSize(size);
        else
            _tween = Tweens::Value(this, Size(), size, Duration, &BoolTweenSizeBinding::SetSize);
    }
    // Read from the layout element rather than remembered, so a tween starts from the size reached
    // so far. With widths of 200 for true and 100 for false, a switch to false when the width is
    // 150 runs from 150 to 100, without a jump.
    Vector2 Size() const { return {_element->PreferredWidth(), _element->PreferredHeight()}; }
    // Serves both as the direct setter for the first value and as the callback that the tween
    // calls with each intermediate size.
    void SetSize(Vector2 size) {
        _element->SetPreferredWidth(size.x);
        _element->SetPreferredHeight(size.y);
    }

    Sibling<LayoutElement> _element{this};
    Tweener _tween;
    bool _isFirst = true;
};
DESCRIBE(BoolTweenSizeBinding, BooleanBinding) {
    FIELD(TrueSize);
    FIELD(FalseSize);
    FIELD(Duration);
}

} // namespace
} // namespace TansyBrook
