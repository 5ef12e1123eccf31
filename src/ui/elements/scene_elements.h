// The elements that are components of a template.
#pragma once

#include <string>
#include <vector>

#include "binding/scene/binding.h"
#include "engine/scene/scene_object.h"
#include "ui/elements/element.h"

namespace Engine {
class BoxCollider;
class Image;
} // namespace Engine

namespace TansyBrook {

class ButtonHighlighter;
class ElementManager;
class ITutorials;
class ItemDataContext;
class OnClickBinding;

/// Registered from its start to its destruction.
class SceneComponentElement : public Component, public IElement {
public:
    std::string Id() const override { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    bool IsStarted() const { return _isStarted; }
    bool IsDestroyed() const { return _isDestroyed; }

protected:
    /// Runs before the element is registered, so this is where its final id is fixed.
    virtual void OnStarted() {}
    virtual void OnDestroyed() {}

private:
    void OnStart() final;
    void OnDestroy() final;

    LazyInject<ElementManager> _elementManager;
    std::string _id;
    bool _isStarted = false;
    bool _isDestroyed = false;
};

/// Marks a window's object, so that tutorials can find it and wait for it; also the base of the elements with a place.
class WindowElement : public SceneComponentElement, public ITransformProvider {
public:
    Ref<SceneObject> Transform() const override { return Node(); }
};

/// An element that can be hidden; it starts out visible.
class RenderableElement : public WindowElement, public IRenderable {
public:
    void SetVisible(bool visible) final;
    bool IsVisible() const final { return _isVisible; }

protected:
    virtual void Show(bool visible) { Node()->SetActive(visible); }

private:
    bool _isVisible = true;
};

/// Highlighted, its object is lifted above the tutorial's dim by a ButtonHighlighter, which goes when the highlight
/// does.
class HighlightableElement : public RenderableElement, public IHighlightable {
public:
    void SetHighlighted(bool on, const HighlightSettings& settings) override;
    bool IsHighlighted() const final { return _isHighlighted; }

private:
    bool _isHighlighted = false;
    Weak<ButtonHighlighter> _buttonHighlighter;
};

/// Stands for the click binding of its object, which is disabled while the element is locked.
class ButtonElement : public HighlightableElement, public CountedLockable, public IClickable {
public:
    /// Shown while the button is locked, such as a lock over its icon, so that a tap that does nothing is explained.
    Weak<SceneObject> LockedMark;

    void Click() override;

protected:
    void OnStarted() override;

private:
    void OnLockChanged(bool isLocked) override;

    Weak<OnClickBinding> _clickBinding;
};

class PanelElement : public HighlightableElement {
public:
    bool ControlChildren = true;
    std::vector<Weak<Component>> ComponentsToDisable;

private:
    void Show(bool visible) override;
};

/// Hides and locks whatever the template lists.
class GenericElement final : public RenderableElement, public CountedLockable {
public:
    std::vector<Weak<SceneObject>> RenderableComponents;
    std::vector<Weak<Component>> LockableComponents;

private:
    void Show(bool visible) override;
    void OnLockChanged(bool isLocked) override;
};

/// Greys an image while it is locked; it blocks no input.
class BrushProgressElement final : public SceneComponentElement, public CountedLockable {
public:
    Weak<Engine::Image> Image;

private:
    void OnLockChanged(bool isLocked) override;
};

/// A button whose id is `Format` filled with its index in a list, which it follows, or else with a node's name.
class DynamicButtonElement final : public ButtonElement {
public:
    void UpdateId(const std::string& text);

    std::string Format = "{0}";
    /// By default its own object.
    Weak<SceneObject> IdProvider;

private:
    void OnStarted() override;
    void FollowIndex();

    Weak<ItemDataContext> _itemDataContext;
};

/// A booster's button, whose id is `Format` filled with a node's name. It shows an arrow only while a tutorial plays.
class DynamicBoosterElement final : public ButtonElement {
public:
    void SetHighlighted(bool on, const HighlightSettings& settings) override;

    std::string Format = "{0}";
    Weak<SceneObject> IdProvider;

private:
    void OnStarted() override;

    OptionalInject<ITutorials> _tutorials;
};

/// A panel whose id is `Format` filled with a node's name.
class DynamicPanelElement final : public PanelElement {
public:
    std::string Format = "{0}";
    Weak<SceneObject> IdProvder;

private:
    void OnStarted() override;
};

/// Sets an element's id to `Format` filled with the bound value.
class DynamicElementIdBinding final : public AnyPropertyBinding {
public:
    std::string Format = "{0}";
    Weak<SceneComponentElement> Element;

private:
    void Apply(const PropertyBase& property) override;
};

/// Disables the collider of its object while it is locked, so that taps in the scene no longer hit it.
class ColliderElement final : public WindowElement, public CountedLockable {
    void OnStarted() override;
    void OnLockChanged(bool isLocked) override;

    /// Taken from its own object as it starts.
    Weak<BoxCollider> _collider;
};

} // namespace TansyBrook
