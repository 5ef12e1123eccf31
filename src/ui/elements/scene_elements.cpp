/*
 * Connects scene components to the ElementManager, so that they can be locked, hidden, highlighted
 * and clicked by id. The base class calls the subclass's OnStarted, then registers, and on
 * destruction unregisters before it calls OnDestroyed. Subclasses turn changes of lock and
 * visibility into switches on their own nodes and components. The dynamic ones build their id from
 * a format, filled with a node's name or an item's index, and DynamicElementIdBinding fills it
 * with a bound value.
 */
#include "ui/elements/scene_elements.h"

#include "binding/scene/data_context.h"
#include "binding/scene/on_click_binding.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/graphics/image.h"
#include "model/quests/tutorials_interface.h"
#include "runtime/text/format.h"
#include "runtime/types/describe.h"
#include "ui/elements/element_manager.h"
#include "ui/elements/highlighter.h"

namespace TansyBrook {
namespace {

void SetEnabled(const std::vector<Weak<Component>>& components, bool enabled) {
    for (const Weak<Component>& component : components) {
        if (component)
            component->SetEnabled(enabled);
    }
}

// Without a provider the element's own node supplies the name.
std::string IdFromName(const std::string& format, const Weak<SceneObject>& provider, const Component& element) {
    return Format(format, (provider ? provider : element.Node())->Name());
}

} // namespace

DESCRIBE(SceneComponentElement, Component) {
    ABSTRACT();
    ACCESSOR(Id);
}

DESCRIBE(WindowElement, SceneComponentElement) {}

DESCRIBE(ButtonElement, SceneComponentElement) {
    FIELD(LockedMark);
}

DESCRIBE(PanelElement, SceneComponentElement) {
    FIELD(ControlChildren);
    FIELD(ComponentsToDisable);
}

DESCRIBE(GenericElement, SceneComponentElement) {
    FIELD(RenderableComponents);
    FIELD(LockableComponents);
}

DESCRIBE(ColliderElement, WindowElement) {}
DESCRIBE(BrushProgressElement, SceneComponentElement) {
    FIELD(Image);
}

DESCRIBE(DynamicButtonElement, ButtonElement) {
    FIELD(Format);
    FIELD(IdProvider);
}

DESCRIBE(DynamicBoosterElement, ButtonElement) {
    FIELD(Format);
    FIELD(IdProvider);
}

DESCRIBE(DynamicPanelElement, PanelElement) {
    FIELD(Format);
    FIELD(IdProvder);
}

DESCRIBE(DynamicElementIdBinding, Binding) {
    FIELD(Format);
    FIELD(Element);
}

void SceneComponentElement::OnStart() {
    _isStarted = true;
    // Comes before registering because groups test the id at once and may lock the element there
    // and then: the dynamic elements set their id in OnStarted, and buttons and colliders look up
    // the component that a lock switches off.
    OnStarted();
    _elementManager->RegisterElement(this);
}

void SceneComponentElement::OnDestroy() {
    // An element that never started was never registered, so there is nothing to take back.
    if (!_isStarted)
        return;
    // Set before unregistering, since that calls the groups' OnRemove while this component is
    // already going away.
    _isDestroyed = true;
    if (_elementManager)
        _elementManager->UnregisterElement(this);
    OnDestroyed();
}

void RenderableElement::SetVisible(bool visible) {
    // The exchange stores the new state and yields the old one, so Show runs only on a real
    // change. The state is remembered even when Show is skipped.
    if (std::exchange(_isVisible, visible) != visible && !IsDestroyed())
        Show(visible);
}

void HighlightableElement::SetHighlighted(bool on, const HighlightSettings& settings) {
    // A repeated call is ignored even if its settings differ; new settings take effect only after
    // the highlight has been switched off.
    if (std::exchange(_isHighlighted, on) == on)
        return;
    if (!on) {
        // Switching off comes before the check for destruction, so the highlighter is removed in
        // either case.
        if (const Ref<ButtonHighlighter> highlighter = std::exchange(_buttonHighlighter, nullptr))
            highlighter->Remove();
        return;
    }
    if (IsDestroyed())
        return;
    const Ref<ButtonHighlighter> highlighter = Node()->AddComponent<ButtonHighlighter>();
    highlighter->Alignment = settings.ArrowAlignment;
    highlighter->FadeBackground = settings.FadeBackground;
    highlighter->ShowArrow = settings.ShowArrow;
    highlighter->ShowEffect = settings.ShowEffect;
    _buttonHighlighter = highlighter;
}

void ButtonElement::OnStarted() {
    if (LockedMark)
        LockedMark->SetActive(IsLocked());
    _clickBinding = Node()->GetComponent<OnClickBinding>();
    // Passes the binding's click on, so listeners of this element hear of real taps and of Click
    // alike.
    if (_clickBinding)
        _clickBinding->OnClick.Subscribe(this, [this] { OnClick.Raise(); });
}

void ButtonElement::Click() {
    // Goes through the binding's own handler, so whatever else is bound to the button reacts too.
    // Without a binding nothing happens, and OnClick is not raised.
    if (_clickBinding)
        _clickBinding->OnPointerClick(nullptr);
}

void ButtonElement::OnLockChanged(bool isLocked) {
    if (LockedMark)
        LockedMark->SetActive(isLocked);
    if (_clickBinding)
        _clickBinding->SetEnabled(!isLocked);
}

void PanelElement::Show(bool visible) {
    // Qualified because the SetEnabled that Component has would hide the free function.
    TansyBrook::SetEnabled(ComponentsToDisable, visible);
    if (ControlChildren) {
        // Walks a copy, because switching a child may run code that changes the list of children.
        for (const Ref<SceneObject>& child : std::vector(Node()->Children()))
            child->SetActive(visible);
    }
    Node()->SetActive(visible);
}

void GenericElement::Show(bool visible) {
    // Only the listed nodes are switched; the element's own node stays as it is unless it is among
    // them.
    for (const Weak<SceneObject>& node : RenderableComponents) {
        if (node)
            node->SetActive(visible);
    }
}

void GenericElement::OnLockChanged(bool isLocked) {
    TansyBrook::SetEnabled(LockableComponents, !isLocked);
}

void ColliderElement::OnStarted() {
    _collider = Node()->GetComponent<BoxCollider>();
}

void ColliderElement::OnLockChanged(bool isLocked) {
    // Without a collider the lock is still counted but switches nothing.
    if (_collider)
        _collider->SetEnabled(!isLocked);
}

void BrushProgressElement::OnLockChanged(bool isLocked) {
    // Unlocking sets plain white, so the lock state alone decides this colour.
    Image->SetColor(isLocked ? Color{0.5f, 0.5f, 0.5f, 1} : Color::White());
}

void DynamicButtonElement::OnStarted() {
    ButtonElement::OnStarted();
    // In a list the id follows the item's index; without an item context it is taken once from the
    // node's name.
    _itemDataContext = (IdProvider ? IdProvider : Node())->GetComponent<ItemDataContext>();
    if (!_itemDataContext) {
        SetId(IdFromName(Format, IdProvider, *this));
        return;
    }
    _itemDataContext->IndexProperty->OnChange.Subscribe(this, &DynamicButtonElement::FollowIndex);
    // The subscription reports only later changes, so the first id is set by hand, in time for the
    // registration.
    FollowIndex();
}

void DynamicButtonElement::FollowIndex() {
    // Qualified because the field Format hides the function of that name.
    SetId(Engine::Format(Format, _itemDataContext->Index()));
}

void DynamicButtonElement::UpdateId(const std::string& text) {
    SetId(Engine::Format(Format, text));
}

void DynamicBoosterElement::OnStarted() {
    ButtonElement::OnStarted();
    SetId(IdFromName(Format, IdProvider, *this));
}

void DynamicBoosterElement::SetHighlighted(bool on, const HighlightSettings& settings) {
    HighlightSettings shown = settings;
    // The arrow appears only while a tutorial is playing, even if it is asked for; without a
    // tutorials service it never does. The other settings pass through unchanged.
    shown.ShowArrow = settings.ShowArrow && _tutorials && _tutorials->IsPlaying();
    ButtonElement::SetHighlighted(on, shown);
}

void DynamicPanelElement::OnStarted() {
    SetId(IdFromName(Format, IdProvder, *this));
}

void DynamicElementIdBinding::Apply(const PropertyBase& property) {
    // The value is taken as text, so the format is filled with a string whatever type the property
    // has.
    if (Element)
        Element->SetId(Engine::Format(Format, property.GetStringValue()));
}

} // namespace TansyBrook
