/*
 * Lifts highlighted objects above a shared dim by giving them a canvas with an overriding sort
 * order, and takes that back when the highlight ends. ButtonHighlighter and BoosterHighlighter
 * read their settings in OnStart, so these must be set right after the component is added. Each
 * notes in _usesFade whether it took the dim, which pairs its Use with one Unuse. The dim and its
 * use count are kept in GameLocal state, and the count decides when it fades in and out.
 */
#include "ui/elements/highlighter.h"

#include "engine/animation/tweens.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scene_tag.h"
#include "engine/scene/template.h"
#include "engine/ui/graphics/canvas.h"
#include "engine/ui/graphics/image.h"
#include "runtime/objects/game_local.h"
#include "runtime/types/describe.h"

namespace TansyBrook {
namespace {

struct FadeState {
    Weak<HighlighterFadeScreen> Instance;
    int RefCount = 0;
};

FadeState& Fade() {
    return GameLocal<FadeState>();
}

/// How many highlights hold the object, its own and those of the objects around it.
int HighlightDepth(const SceneObject& node) {
    // Nested highlights get rising orders: a lone highlighted button has depth 1 and sorts at
    // 1001, while one inside a highlighted panel has depth 2 and sorts at 1002, above the panel.
    int depth = 0;
    for (const SceneObject* at = &node; at; at = at->Parent().Get())
        depth += static_cast<int>(at->GetComponents<ButtonHighlighter>().size());
    return depth;
}

// Reuses a canvas the object already has and overwrites its sorting, so a caller that wants to
// restore it must read it first.
Ref<Canvas> LiftAboveFade(const Ref<SceneObject>& node, int order) {
    const Ref<Canvas> canvas = node->GetOrAddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
    return canvas;
}

} // namespace

DESCRIBE(HighlighterFadeScreen, Component) {
    FIELD(Image);
}

DESCRIBE(ButtonHighlighter, Component) {
    FIELD(Alignment);
    FIELD(FadeBackground);
    FIELD(ShowArrow);
    FIELD(ShowEffect);
}

DESCRIBE(BoosterHighlighter, Component) {
    FIELD(Alignment);
    FIELD(FadeBackground);
    FIELD(ShowEffect);
}

DESCRIBE(HighlighterArrow, Component) {
    FIELD(OffsetTransform);
}

DESCRIBE(HighlighterTest, Component) {
    FIELD(Alignment);
    COMMAND(Test);
}

void HighlighterFadeScreen::Use() {
    FadeState& fade = Fade();
    if (!fade.Instance)
        fade.Instance = Template::Load(TemplateKey)->Instantiate()->GetComponent<HighlighterFadeScreen>();
    if (fade.RefCount == 0)
        fade.Instance->SetVisible(true);
    ++fade.RefCount;
}

void HighlighterFadeScreen::Unuse() {
    FadeState& fade = Fade();
    // A release too many is ignored, so the count cannot go negative and the next Use still starts
    // from 0 and shows the dim.
    if (fade.RefCount == 0)
        return;
    if (--fade.RefCount == 0 && fade.Instance)
        fade.Instance->SetVisible(false);
}

int HighlighterFadeScreen::RefCount() {
    return Fade().RefCount;
}

Ref<HighlighterFadeScreen> HighlighterFadeScreen::Instance() {
    return Fade().Instance;
}

// Follows the tap blocking, which switches at once, and not the alpha, which takes FadeSeconds. It
// is therefore true from the start of the fade in and false from the start of the fade out.
bool HighlighterFadeScreen::IsVisible() const {
    return Image->RaycastTarget();
}

void HighlighterFadeScreen::OnCreate() {
    // Seen by the camera of the windows, among which it sorts; without one it lies over the whole screen.
    if (const Ref<SceneObject> camera = SceneTag::Find("UiCamera"); camera && camera->GetComponent<Camera>()) {
        const Ref<Canvas> canvas = Node()->GetComponent<Canvas>();
        canvas->SetMode(CanvasMode::Camera);
        canvas->SetWorldCamera(camera->GetComponent<Camera>());
    }
    // Starts transparent and lets taps through, so the first fade begins from nothing.
    Image->SetColor(Image->Color().WithAlpha(0));
    Image->SetRaycastTarget(false);
}

void HighlighterFadeScreen::SetVisible(bool visible) {
    // A fade still under way would compete with the new one for the same alpha.
    _tweener.Kill();
    Image->SetRaycastTarget(visible);
    _tweener = Tweens::Fade(Image.Get(), visible ? VisibleAlpha : 0, FadeSeconds);
}

void ButtonHighlighter::OnStart() {
    ShowEffect = false;
    // Must be read before LiftAboveFade changes it. If it stays empty, Undo knows that the canvas
    // was added here.
    if (const Ref<Canvas> own = Node()->GetComponent<Canvas>())
        InitialSettings =
            CanvasSettings{.OverrideSorting = own->OverrideSorting(), .SortingOrder = own->SortingOrder()};
    // Every canvas takes part in finding what a finger touches, so its own canvas is all the object needs to take taps
    // above the dim.
    _canvas = LiftAboveFade(Node(), CanvasOrder + HighlightDepth(*Node()));
    // Until this is set Undo does nothing, so a highlighter that goes before it has started leaves
    // the object alone. It is set before the arrow and the dim, so that Undo covers those as well.
    _isApplied = true;

    if (ShowArrow) {
        const Vector2 size = Node()->Size();
        // The arrow starts from the edge on its side: for a control of 200 by 80, Top gives a
        // radius of 40 and an angle of 90, Right a radius of 100 and an angle of 0.
        const bool upright = Alignment == ArrowAlignment::Top || Alignment == ArrowAlignment::Bottom;
        const Ref<SceneObject> arrow = Template::Load(ArrowTemplateKey)->Instantiate();
        _arrow = arrow;
        arrow->GetComponent<HighlighterArrow>()->Initialize((upright ? size.y : size.x) / 2,
                                                            static_cast<float>(Alignment), Node());
    }
    if (FadeBackground) {
        HighlighterFadeScreen::Use();
        _usesFade = true;
    }
}

void ButtonHighlighter::Remove() {
    Undo();
    Destroy();
}

void ButtonHighlighter::Undo() {
    // Remove gets here first and OnDestroy again later; only the first call has an effect.
    if (!std::exchange(_isApplied, false))
        return;
    if (std::exchange(_usesFade, false))
        HighlighterFadeScreen::Unuse();
    // A canvas that was the object's own stays and gets its old sorting back; one that was added
    // here is destroyed.
    if (InitialSettings) {
        if (_canvas) {
            _canvas->SetOverrideSorting(InitialSettings->OverrideSorting);
            _canvas->SetSortingOrder(InitialSettings->SortingOrder);
        }
    } else if (const Ref<Canvas> added = std::exchange(_canvas, nullptr)) {
        added->Destroy();
        // Until the end of the frame it still sorts; like the rest, the object's drawing goes back at once.
        added->SetOverrideSorting(false);
    }
    if (const Ref<SceneObject> arrow = std::exchange(_arrow, nullptr))
        arrow->Destroy();
}

void BoosterHighlighter::OnStart() {
    ShowEffect = false;
    _canvas = Node()->AddComponent<Canvas>();
    _canvas->SetOverrideSorting(true);
    // Uses the bare base order, so a ButtonHighlighter, which starts at 1001, sorts above it.
    _canvas->SetSortingOrder(ButtonHighlighter::CanvasOrder);
    if (FadeBackground) {
        HighlighterFadeScreen::Use();
        _usesFade = true;
    }
}

void BoosterHighlighter::OnDestroy() {
    // If OnStart never ran, the flag and the canvas are still at their defaults and nothing is
    // undone.
    if (std::exchange(_usesFade, false))
        HighlighterFadeScreen::Unuse();
    if (const Ref<Canvas> added = std::exchange(_canvas, nullptr))
        added->Destroy();
}

void HighlighterArrow::Initialize(float radius, float degree, const Ref<SceneObject>& parent) {
    // The parent comes first because the placement below is relative to it. Turning this node by
    // 90 degrees then swings the child's offset along x, say 40, to 40 above the middle.
    Node()->SetParent(parent);
    Node()->SetLocalPosition(Vector3(0));
    Node()->SetRotation(RotationFromEuler({0, 0, degree}));
    Node()->SetLocalScale(Vector3(1));
    Node()->SetAnchoredPosition({0, 0});
    OffsetTransform->SetAnchoredPosition({radius, 0});
    PosY = Node()->Position().y;
}

void HighlighterTest::Test() {
    // FadeBackground keeps its default of false, so trying a highlight does not bring up the dim.
    const Ref<ButtonHighlighter> highlighter = Node()->AddComponent<ButtonHighlighter>();
    highlighter->Alignment = Alignment;
    highlighter->ShowArrow = true;
}

} // namespace TansyBrook
