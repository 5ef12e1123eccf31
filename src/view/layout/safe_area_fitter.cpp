/*
 * Keeps the anchors of the target nodes inside the screen's safe area, widened by the minimal
 * offsets that other objects register. LateUpdate compares the screen with the values cached at
 * the last layout and asks for a new one when they differ. Adding or removing an offset lays out
 * at once and glides to the new place. LayOut refreshes the cache before it computes the insets,
 * since CurrentInsets reads the cache and not the screen.
 */
#include "view/layout/safe_area_fitter.h"

#include "binding/scene/binding.h"
#include "engine/host/screen.h"
#include "engine/ui/graphics/canvas.h"
#include "runtime/data/json.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

constexpr float GlideSeconds = 0.225f;

/// Registers the bound offset with the fitter on its node, for as long as there is one.
class SafeAreaFitterOffsetBinding final : public PropertyBinding<std::optional<Insets>> {
    void Apply(const std::optional<Insets>& offset) override {
        if (offset)
            _fitter->AddMinimalOffset(this, *offset);
        else
            _fitter->RemoveMinimalOffset(this);
    }

    Sibling<SafeAreaFitter> _fitter{this};
};
DESCRIBE(SafeAreaFitterOffsetBinding, Binding) {}

} // namespace

DESCRIBE(SafeAreaFitter, Component) {
    FIELD(Canvas);
    FIELD(TargetTransforms);
    FIELD(IgnoreVerticalOffsets);
    FIELD(IgnoreNotchOppositeSide);
    FIELD(OffsetFactor);
    FIELD(MinimalOffset);
}

void SafeAreaFitter::AddMinimalOffset(const Ref<Object>& owner, Insets offset) {
    // Dropping the owner's earlier entry first keeps one offset per owner, so adding again
    // replaces it.
    Forget(owner);
    _offsets.emplace_back(owner, offset);
    LayOut(true);
}

void SafeAreaFitter::RemoveMinimalOffset(const Ref<Object>& owner) {
    Forget(owner);
    LayOut(true);
}

void SafeAreaFitter::Forget(const Ref<Object>& owner) {
    std::erase_if(_offsets, [&](const auto& entry) { return entry.first == owner; });
}

void SafeAreaFitter::LateUpdate() {
    if (_screenSize != Screen::Size() || _safeArea != Screen::SafeArea() ||
        _orientation != ScreenUtils::GetScreenOrientation().Orientation)
        UpdateLayout();
}

Insets SafeAreaFitter::CurrentInsets() const {
    // A screen 2400 wide with a safe area from 100 to 2300 has 100 left over on the right as well
    // as on the left.
    const Vector2 beyond = Vector2(_screenSize) - _safeArea.Max();
    Insets insets{_safeArea.x, beyond.y, beyond.x, _safeArea.y};
    // This comes before the minimums are applied, so a side freed here can still be pushed in by
    // them.
    if (IgnoreNotchOppositeSide && _orientation == ScreenOrientation::LandscapeRight)
        insets.Left = 0;
    if (IgnoreNotchOppositeSide && _orientation == ScreenOrientation::LandscapeLeft)
        insets.Right = 0;
    for (const auto side : {&Insets::Left, &Insets::Top, &Insets::Right, &Insets::Bottom}) {
        // The largest demand wins and nothing is summed: a safe area inset of 100, a minimum of 50
        // and a registered offset of 120 give 120.
        insets.*side = std::max(insets.*side, MinimalOffset.*side);
        for (const auto& [owner, offset] : _offsets)
            insets.*side = std::max(insets.*side, offset.*side);
    }
    // Coming last, this overrides the registered offsets too.
    if (IgnoreVerticalOffsets)
        insets.Top = insets.Bottom = 0;
    return insets;
}

void SafeAreaFitter::LayOut(bool isAnimated) {
    _orientation = ScreenUtils::GetScreenOrientation().Orientation;
    _safeArea = Screen::SafeArea();
    _screenSize = Screen::Size();
    if (!Canvas)
        return;
    const Insets insets = CurrentInsets();
    const Vector2 share = OffsetFactor / Vector2(_screenSize);
    // Anchors are shares of the screen, the low corner first and then the high one. With a factor
    // of 1, insets of 100 on both sides of a screen 2000 wide give 0.05 and 0.95.
    const Vector4 wanted(Vector2(insets.Left, insets.Bottom) * share, 1.0f - Vector2(insets.Right, insets.Top) * share);
    // A glide still running towards an older layout would otherwise go on overwriting the new
    // anchors.
    Tweens::KillAll(this);
    for (const Weak<SceneObject>& target : TargetTransforms) {
        const auto place = [target](Vector4 anchors) {
            // The glide outlives this call, so the target may be gone by the time a step arrives.
            if (target)
                target->SetAnchors({anchors.x, anchors.y}, {anchors.z, anchors.w});
        };
        const Vector4 current(target->AnchorMin(), target->AnchorMax());
        if (!isAnimated)
            place(wanted);
        else if (current != wanted)
            Tweens::Value(this, current, wanted, GlideSeconds, place).SetEase(Ease::OutCubic).SetUnscaled();
    }
}

} // namespace TansyBrook
