#pragma once

#include "engine/ui/layout/layout_component.h"

namespace Engine {

enum class FitMode { Unconstrained, Min, Preferred };

/// Gives its object the size that its text or its layout group asks for; unless told otherwise, only the height.
class ContentSizeFitter : public LayoutController {
public:
    FitMode Width() const { return _modes[Horizontal]; }
    void SetWidth(FitMode mode) { Change(_modes[Horizontal], mode); }
    FitMode Height() const { return _modes[Vertical]; }
    void SetHeight(FitMode mode) { Change(_modes[Vertical], mode); }

    /// The size it gives its object along the axis.
    float FittedSize(LayoutAxis axis) const;
    void Arrange(LayoutAxis axis) override { Layout::SetSize(*Node(), axis, FittedSize(axis)); }

private:
    FitMode _modes[2] = {FitMode::Unconstrained, FitMode::Preferred};
};

enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

/// Keeps its object's width at `AspectRatio` times its height.
class AspectRatioFitter : public LayoutController {
public:
    AspectMode Mode() const { return _mode; }
    void SetMode(AspectMode mode) { Change(_mode, mode); }
    float AspectRatio() const { return _aspectRatio; }
    void SetAspectRatio(float ratio);

    void Arrange(LayoutAxis axis) override;

private:
    AspectMode _mode = AspectMode::FitInParent;
    float _aspectRatio = 1;
};

} // namespace Engine
