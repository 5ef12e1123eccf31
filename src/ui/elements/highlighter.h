// What a tutorial puts over the screen to point at a control: one shared dim, and the control lifted above it.
#pragma once

#include <optional>
#include <string_view>

#include "engine/animation/tweener.h"
#include "engine/scene/component.h"
#include "ui/elements/element.h"

namespace Engine {
class Canvas;
class Image;
} // namespace Engine

namespace TansyBrook {

/// Everything below the highlighted controls. One dim serves every highlight: it shows while anybody uses it, and while
/// it shows its image takes every tap that no control above it takes.
class HighlighterFadeScreen final : public Component {
public:
    static constexpr std::string_view TemplateKey = "UI/TutorialHighlighter/FadeScreen";
    /// Of the dim while it shows.
    static constexpr float VisibleAlpha = 0.6f;
    static constexpr float FadeSeconds = 1;

    /// Makes the dim when there is none yet, and shows it to the first user.
    static void Use();
    /// Hides it from the last user.
    static void Unuse();
    static int RefCount();
    /// None before the first use.
    static Ref<HighlighterFadeScreen> Instance();

    bool IsVisible() const;

    Weak<Engine::Image> Image;

private:
    void OnCreate() override;
    void SetVisible(bool visible);

    Tweener _tweener;
};

/// The sorting a control had of its own before it was highlighted.
struct CanvasSettings {
    bool OverrideSorting = false;
    int SortingOrder = 0;
};

/// Lifts its object above the dim, so that it stays bright and takes taps, and may point an arrow at it. It is added to
/// a highlighted element's object, and everything it did is undone when it goes.
class ButtonHighlighter final : public Component {
public:
    /// Above the dim and everything that can stand in a tutorial's way.
    static constexpr int CanvasOrder = 1000;
    static constexpr std::string_view ArrowTemplateKey = "UI/TutorialHighlighter/ArrowPrefab";

    /// Undoes the highlight now; the component goes at the end of the frame.
    void Remove();

    TansyBrook::ArrowAlignment Alignment = ArrowAlignment::Top;
    bool FadeBackground = false;
    bool ShowArrow = false;
    /// Highlights show no pulse, whatever is asked.
    bool ShowEffect = true;

    /// The sorting the object had, when it had a canvas of its own.
    std::optional<CanvasSettings> InitialSettings;
    const Weak<SceneObject>& Arrow() const { return _arrow; }

private:
    void OnStart() override;
    void OnDestroy() override { Undo(); }
    void Undo();

    Weak<Engine::Canvas> _canvas;
    Weak<SceneObject> _arrow;
    bool _isApplied = false;
    bool _usesFade = false;
};

/// A booster's own highlight, placed on its template: above the dim, with no arrow.
class BoosterHighlighter final : public Component {
public:
    TansyBrook::ArrowAlignment Alignment = ArrowAlignment::Top;
    bool FadeBackground = false;
    bool ShowEffect = true;

private:
    void OnStart() override;
    void OnDestroy() override;

    Weak<Engine::Canvas> _canvas;
    bool _usesFade = false;
};

/// Points at a control from one of its sides. Its offset child carries the picture and its animation, drawn pointing
/// towards its parent's pivot from the right.
class HighlighterArrow final : public Component {
public:
    /// Hangs the arrow on `parent`, `radius` from its middle on the side that `degree` names, turned to face it.
    void Initialize(float radius, float degree, const Ref<SceneObject>& parent);

    Weak<SceneObject> OffsetTransform;
    /// The arrow's height in the world once placed.
    float PosY = 0;
};

/// For trying highlights out on a template: its command highlights its own object.
class HighlighterTest final : public Component {
public:
    void Test();

    TansyBrook::ArrowAlignment Alignment = ArrowAlignment::Top;
};

} // namespace TansyBrook
