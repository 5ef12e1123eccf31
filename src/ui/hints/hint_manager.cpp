/*
 * Shows hint bubbles and takes them away again. A click on a bound element reaches
 * HintOnClickBinding, which passes its current hint to the manager; the manager instantiates the
 * hint's template, gives it the data and lets HintView arrange the body and tail. A click on the
 * background hides it.
 */
#include "ui/hints/hint_manager.h"

#include "binding/scene/binding.h"
#include "binding/scene/data_context.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/selectable.h"
#include "runtime/types/describe.h"
#include "runtime/values/numbers.h"
#include "ui/hints/hint_data.h"

namespace TansyBrook {

DESCRIBE_ENUM(HintAlignment, Top, Bottom, Left, Right);

DESCRIBE(HintView, Component) {
    FIELD(Body);
    FIELD(Tail);
    FIELD(TailOffset);
}

void HintView::SetAlignment(HintAlignment alignment) {
    struct Side {
        Vector2 Outwards;
        float TailAngle;
    };
    // The rows follow the order of HintAlignment and must be changed together with it.
    const Side sides[] = {{{0, 1}, 180}, {{0, -1}, 0}, {{-1, 0}, 90}, {{1, 0}, -90}};
    const Side& side = CheckedAt(sides, static_cast<int>(alignment));
    // Maps a direction from -1..1 to pivot and anchor fractions from 0..1. Top is (0, 1) and gives
    // (0.5, 1), the middle of the upper edge; Left is (-1, 0) and gives (0, 0.5).
    const Vector2 edge = (side.Outwards + 1.0f) / 2.0f;
    Body->SetPivot(edge);
    Tail->SetAnchors(edge, edge);
    Tail->SetAnchoredPosition(side.Outwards * TailOffset);
    Tail->SetLocalEulerAngles({0, 0, side.TailAngle});
}

DESCRIBE(HintManager, Component) {
    FIELD(BackgroundCollider);
    FIELD(HintParent);
}

void HintManager::OnCreate() {
    BackgroundCollider->GetComponent<Button>()->Clicked.Subscribe(this, &HintManager::HideHint);
    // Starts with the background off, whatever state it was saved in, so it does not catch clicks
    // while no hint is open.
    HideHint();
}

void HintManager::ShowHint(const Ref<HintData>& hint, Vector3 worldPosition, HintAlignment alignment) {
    // Removes the former bubble first, which keeps it to one at a time. This also turns the
    // background off, so it has to be turned on again at the end.
    HideHint();
    _currentHint = Template::Load(hint->Path)->Instantiate(HintParent);
    _currentHint->GetOrAddComponent<ItemDataContext>()->SetContext(hint);
    _currentHint->GetComponent<HintView>()->SetAlignment(alignment);
    _currentHint->SetPosition(worldPosition);
    BackgroundCollider->SetActive(true);
}

void HintManager::HideHint() {
    if (_currentHint)
        _currentHint->DestroyNow();
    BackgroundCollider->SetActive(false);
}

namespace {

/// Shows the hint at its path when its node is clicked.
class HintOnClickBinding final : public Binding, public IPointerClickHandler {
public:
    /// Where the hint points; by default its own node.
    Weak<SceneObject> Pivot;
    HintAlignment Alignment = HintAlignment::Top;

private:
    // Holds the property and not its value, so a click shows the hint that is current at that
    // moment; a null one shows nothing.
    void Bind() override { _hint = FindProperty<Ref<HintData>>(Path); }
    void Unbind() override { _hint = nullptr; }

    void OnPointerClick(const Ref<PointerEventData>&) override {
        if (_hint && _hint->GetValue())
            _hints->ShowHint(_hint->GetValue(), (Pivot ? Pivot : Node())->Position(), Alignment);
    }

    LazyInject<HintManager> _hints;
    Ref<Property<Ref<HintData>>> _hint;
};
DESCRIBE(HintOnClickBinding, Binding) {
    FIELD(Pivot);
    FIELD(Alignment);
}

} // namespace
} // namespace TansyBrook
