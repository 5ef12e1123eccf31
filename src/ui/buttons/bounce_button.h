#pragma once

#include "engine/animation/tweener.h"
#include "engine/scene/action_list.h"
#include "ui/buttons/base_button.h"

namespace Engine {
class Graphic;
class Material;
} // namespace Engine

namespace TansyBrook {

/// Shrinks and brightens under the finger, and overshoots when it is let go.
class BounceButton : public BaseButton {
public:
    /// A press and a release in one, to draw the player's eye; it plays on a locked button too.
    void PlayBounceOnce();
    void Validate() const override { ValidateActions(OnStartBounce, *this); }

    float DownScale = 0.9f;
    float DownDuration = 0.2f;
    float UpScale = 1.1f;
    float UpDuration = 0.3f;
    /// The light added to `Target`; its alpha is the strength.
    Color BrightnessColor{1, 0.9f, 0, 0.1f};
    /// The graphic that flashes, if any.
    Weak<Graphic> Target;
    /// By default its own object.
    Weak<SceneObject> ScaleTarget;
    bool BrightnessEffect = true;
    /// Run by PlayBounceOnce.
    ActionList OnStartBounce;

private:
    void Setup() override;
    void ShowPress() override;
    void ShowRelease(bool wasDragged) override;

    void RestartSequences();
    void AppendRelease(bool overshoots);
    void BeginFlash();
    void EndFlash();

    Sequence _scaling;
    Sequence _flashing;
    /// The light is a value of the material, which leaves the graphic's own colour alone.
    Ref<Material> _flashMaterial;
    Ref<Material> _originalMaterial;
};

} // namespace TansyBrook
