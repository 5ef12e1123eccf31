/*
 * Keeps a registry of main screen elements and applies a visibility to those whose type matches a
 * filter. Elements register when they are created and unregister when they are destroyed; the
 * registry holds them weakly and remembers the last filter and visibility for late arrivals. Each
 * kind of element then combines the value it is given with its own conditions, such as a held
 * requirement or a bound property. Scopes returned from here undo a requirement when they are
 * disposed.
 */
#include "ui/visibility/main_screen_elements.h"

#include "defs/ab_tests/ab_tests_data.h"
#include "engine/scene/scene_object.h"
#include "runtime/objects/game_local.h"
#include "runtime/tasks/task.h"
#include "runtime/types/describe.h"
#include "ui/visibility/visibility_component.h"

namespace TansyBrook {

namespace {

struct ElementRegistry {
    void Apply(IMainScreenElement& element) const {
        // All bits of the type must be in the filter: an element of type Gold | Energy is skipped
        // by a filter of Gold alone.
        if ((element.GetElementType() & Filter) == element.GetElementType())
            element.SetVisible(IsVisible);
    }

    std::vector<Weak<IMainScreenElement>> All;
    MainScreenElementType Filter = MainScreenElementType::None;
    bool IsVisible = false;
};

// An element that is shown through here needs a visibility component on its node or below it.
void Show(const Component& element, bool isVisible, bool immediately = false) {
    element.Node()->GetComponentInChildren<IVisibilityComponent>(true)->SetVisible(isVisible, immediately);
}

} // namespace

DESCRIBE_ENUM(MainScreenElementType, None, All, Gold, Energy, Star, Settings, LevelsFeed, Quests, Other, HappyHours,
              PixelBucks, Play, Leagues, PiggyBank, Exit, GameplayEnergy);

void MainScreenElements::Register(const Ref<IMainScreenElement>& element) {
    ElementRegistry& registry = GameLocal<ElementRegistry>();
    registry.All.push_back(element);
    // Until the first SetVisible the filter is None, so an element with a type is left as it is.
    registry.Apply(*element);
}

void MainScreenElements::Unregister(const Ref<IMainScreenElement>& element) {
    std::erase(GameLocal<ElementRegistry>().All, element);
}

std::vector<Ref<IMainScreenElement>> MainScreenElements::Find(MainScreenElementType type) {
    std::vector<Ref<IMainScreenElement>> found;
    for (const Weak<IMainScreenElement>& element : GameLocal<ElementRegistry>().All) {
        if (element && element->GetElementType() == type)
            found.push_back(element);
    }
    return found;
}

void MainScreenElements::SetVisible(bool isVisible, MainScreenElementType filter) {
    ElementRegistry& registry = GameLocal<ElementRegistry>();
    registry.Filter = filter;
    registry.IsVisible = isVisible;
    // Loops over a copy, because showing or hiding an object can create or destroy elements, which
    // changes the list. An element destroyed meanwhile is skipped through its weak reference.
    for (const Weak<IMainScreenElement>& element : std::vector(registry.All)) {
        if (element)
            registry.Apply(*element);
    }
}

void DelegateScope::Dispose() {
    // The flag is set before the call, so a callback that disposes the scope again does not run
    // twice.
    if (!std::exchange(_isDisposed, true))
        _onDispose();
}

DESCRIBE(MainScreenElement, Component) {
    FIELD(Type);
}

void MainScreenElement::SetVisible(bool isVisible) {
    // With the experiment off, GameplayEnergy stays hidden whatever is asked, and goes at once
    // instead of fading.
    const bool isSwitchedOff = Type == MainScreenElementType::GameplayEnergy && !AbTestsData::ENERGY();
    Show(*this, isVisible && !isSwitchedOff, isSwitchedOff);
}

DESCRIBE(RequiredMainScreenElement, MainScreenElement) {}

void RequiredMainScreenElement::SetVisible(bool isVisible) {
    // The wish is stored even while a requirement overrules it, so that the last release can
    // return to it.
    _expectedVisible = isVisible;
    MainScreenElement::SetVisible(isVisible || _requirements > 0);
}

Ref<DelegateScope> RequiredMainScreenElement::Require() {
    // Calls the base directly, since the override would record this forced show as the wish. Later
    // requirements find the element already held.
    if (++_requirements == 1)
        MainScreenElement::SetVisible(true);
    return New<DelegateScope>(Callback<void()>(this, [this] {
        // The count drops before the wish is applied again. With two scopes on an element that
        // should be hidden, the first release goes from 2 to 1 and keeps it shown; the second
        // reaches 0 and hides it.
        --_requirements;
        SetVisible(_expectedVisible);
    }));
}

DESCRIBE(ResourceMainScreenElement, MainScreenElement) {
    FIELD(PlusElement);
}

DESCRIBE(ResourcePlusElement, Component) {
    FIELD(PlusElement);
}

void ResourcePlusElement::SetVisible(bool isVisible) {
    if (PlusElement)
        PlusElement->SetActive(isVisible);
}

DESCRIBE(BoolActivityBoundMainScreenElement, BooleanBinding) {
    FIELD(Type);
    FIELD(BoundPropertyVisibility);
    FIELD(ElementVisibility);
}

void BoolActivityBoundMainScreenElement::SetVisible(bool isVisible) {
    // Both inputs are stored separately, so either can change first and the element shows once
    // both are true.
    ElementVisibility = isVisible;
    Show(*this, ElementVisibility && BoundPropertyVisibility);
}

void BoolActivityBoundMainScreenElement::ApplyNewValue(bool value) {
    BoundPropertyVisibility = value;
    SetVisible(ElementVisibility);
}

void BoolActivityBoundMainScreenElement::OnDestroy() {
    BooleanBinding::OnDestroy();
    MainScreenElements::Unregister(this);
}

DESCRIBE(RequiredTweenTarget, TweenTarget) {
    FIELD(RequireScreenElements);
}

Ref<DelegateScope> RequiredTweenTarget::Require() {
    if (RequireScreenElements.empty())
        return nullptr;
    std::vector<Ref<DelegateScope>> scopes;
    scopes.reserve(RequireScreenElements.size());
    for (const Weak<RequiredMainScreenElement>& element : RequireScreenElements)
        scopes.push_back(element->Require());
    // Bound to a scope that it keeps alive, so that the elements are released even if this target goes first.
    return New<DelegateScope>(Callback<void()>(scopes.front(), [scopes] {
        // A scope that was disposed on its own earlier ignores this second call.
        for (const Ref<DelegateScope>& scope : scopes)
            scope->Dispose();
    }));
}

HidePlusFromMainScreenElementScope::HidePlusFromMainScreenElementScope(MainScreenElementType elementType) {
    for (const Ref<IMainScreenElement>& found : MainScreenElements::Find(elementType)) {
        // Elements that are not a MainScreenElement, such as BoolActivityBoundMainScreenElement,
        // give null here and are passed over.
        const Ref<MainScreenElement> element = found.As<MainScreenElement>();
        if (const Ref<ResourcePlusElement> plus =
                element ? element->Node()->GetComponent<ResourcePlusElement>() : nullptr) {
            _elements.push_back(plus);
            plus->SetVisible(false);
        }
    }
}

HidePlusFromMainScreenElementScope::~HidePlusFromMainScreenElementScope() {
    const Finally restore([this] { Dispose(); });
}

void HidePlusFromMainScreenElementScope::Dispose() {
    // Taking the list out first leaves it empty, so the destructor restores nothing again after an
    // explicit Dispose.
    for (const Weak<ResourcePlusElement>& plus : std::exchange(_elements, {})) {
        if (plus)
            plus->SetVisible(true);
    }
}

} // namespace TansyBrook
