#pragma once

#include "runtime/objects/event.h"
#include "runtime/values/guid.h"
#include "ui/visibility/element_type.h"

namespace TansyBrook {

class ElementsController;

struct ElementsVisibilityRequestData {
    bool operator==(const ElementsVisibilityRequestData& other) const { return Id == other.Id; }

    /// Empty for no request.
    Guid Id;
    MainScreenElementType VisibleElements = MainScreenElementType::None;
    MainScreenElementType InvisibleElements = MainScreenElementType::None;
};

/// Holds a request until it is disposed, assigned to or goes out of scope. A default one holds none.
class [[nodiscard]] ChangeVisibilityScope {
public:
    ChangeVisibilityScope() = default;
    /// Throws without a controller.
    ChangeVisibilityScope(MainScreenElementType visible, MainScreenElementType invisible,
                          const Ref<ElementsController>& elements);
    ChangeVisibilityScope(ChangeVisibilityScope&& other) noexcept { *this = std::move(other); }
    ChangeVisibilityScope& operator=(ChangeVisibilityScope&& other) noexcept;
    ~ChangeVisibilityScope();

    void Dispose();

private:
    Weak<ElementsController> _elements;
    ElementsVisibilityRequestData _request;
};

/// Decides which elements of the main screen are shown: all while there is no request, and otherwise those that some
/// request allows and none forbids. Every change takes effect inside the call.
class ElementsController final : public virtual Object {
public:
    ElementsVisibilityRequestData SetVisibility(MainScreenElementType visible, MainScreenElementType invisible);
    void ReleaseVisibility(const ElementsVisibilityRequestData& request);
    /// A request that allows the elements of the filter, or forbids them.
    ChangeVisibilityScope VisibilityScope(bool isVisible, MainScreenElementType filter = MainScreenElementType::All);
    void UpdateElementsVisibility();

    MainScreenElementType VisibleElements() const { return _visibleElements; }
    bool IsAllVisible() const { return _visibleElements == MainScreenElementType::All; }
    bool HasRequests() const { return !_requests.empty(); }

    /// Drops the requests and the subscribers, and leaves the elements as they are.
    void Dispose() override;

    Event<> VisibilityUpdated;

private:
    void Setup() override { UpdateElementsVisibility(); }

    std::vector<ElementsVisibilityRequestData> _requests;
    MainScreenElementType _visibleElements = MainScreenElementType::All;
};

/// Finds the elements of the open main screen, for the pieces of the kit that hide them. The main screen binds it.
class IMainScreenElementsSource : public virtual Object {
public:
    /// None while no main screen is open.
    virtual Ref<ElementsController> OpenMainScreenElements() const = 0;
};

} // namespace TansyBrook
