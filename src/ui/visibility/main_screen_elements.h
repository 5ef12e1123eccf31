#pragma once

#include "binding/scene/boolean_binding.h"
#include "ui/flow/tween_target.h"
#include "ui/visibility/element_type.h"

namespace TansyBrook {

class IVisibilityComponent;

class IMainScreenElement : public virtual Object {
public:
    virtual MainScreenElementType GetElementType() const = 0;
    virtual void SetVisible(bool isVisible) = 0;
};

/// Every element that exists, on whatever screen. A filter takes in those whose type lies wholly within it.
namespace MainScreenElements {

/// The element catches up with the last SetVisible.
void Register(const Ref<IMainScreenElement>& element);
void Unregister(const Ref<IMainScreenElement>& element);
/// The elements of exactly this type.
std::vector<Ref<IMainScreenElement>> Find(MainScreenElementType type);
void SetVisible(bool isVisible, MainScreenElementType filter);

} // namespace MainScreenElements

/// Runs a callback the first time it is disposed.
class DelegateScope final : public virtual Object {
public:
    explicit DelegateScope(Callback<void()> onDispose) : _onDispose(std::move(onDispose)) {}

    bool IsDisposed() const { return _isDisposed; }
    void Dispose() override;

private:
    Callback<void()> _onDispose;
    bool _isDisposed = false;
};

/// Shows and hides through the visibility component on or below its node.
class MainScreenElement : public Component, public IMainScreenElement {
public:
    MainScreenElementType GetElementType() const final { return Type; }
    void SetVisible(bool isVisible) override;

    MainScreenElementType Type = MainScreenElementType::None;

private:
    void OnCreate() final { MainScreenElements::Register(this); }
    void OnDestroy() final { MainScreenElements::Unregister(this); }
};

/// An element that can be held on screen, whatever the requests say.
class RequiredMainScreenElement final : public MainScreenElement {
public:
    void SetVisible(bool isVisible) override;
    /// Keeps it shown until the scope is disposed.
    Ref<DelegateScope> Require();

private:
    int _requirements = 0;
    bool _expectedVisible = false;
};

class ResourceMainScreenElement final : public MainScreenElement {
public:
    Weak<SceneObject> PlusElement;
};

/// Beside an element, names the button for buying more of its resource.
class ResourcePlusElement final : public Component {
public:
    void SetVisible(bool isVisible);

    Weak<SceneObject> PlusElement;
};

/// An element that is shown only while its bound condition holds too.
class BoolActivityBoundMainScreenElement final : public BooleanBinding, public IMainScreenElement {
public:
    MainScreenElementType GetElementType() const override { return Type; }
    void SetVisible(bool isVisible) override;

    MainScreenElementType Type = MainScreenElementType::None;
    bool BoundPropertyVisibility = false;
    bool ElementVisibility = false;

private:
    void OnCreate() override { MainScreenElements::Register(this); }
    void OnDestroy() override;
    void ApplyNewValue(bool value) override;
};

/// A place to fly to that can bring the elements around it on screen.
class RequiredTweenTarget final : public TweenTarget {
public:
    /// None when it lists no element.
    Ref<DelegateScope> Require();

    std::vector<Weak<RequiredMainScreenElement>> RequireScreenElements;
};

/// Hides the plus buttons of the elements of one type until it is disposed or goes out of scope.
class [[nodiscard]] HidePlusFromMainScreenElementScope {
public:
    explicit HidePlusFromMainScreenElementScope(MainScreenElementType elementType);
    HidePlusFromMainScreenElementScope(const HidePlusFromMainScreenElementScope&) = delete;
    ~HidePlusFromMainScreenElementScope();

    void Dispose();

private:
    std::vector<Weak<ResourcePlusElement>> _elements;
};

} // namespace TansyBrook
