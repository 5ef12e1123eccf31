/*
 * Turns overlapping requests to show or hide main screen elements into one set of visible types. A
 * ChangeVisibilityScope adds a request to the controller when it is built and withdraws it when it
 * ends. Either change recomputes the whole set from the list, pushes it to MainScreenElements and
 * then tells the subscribers. As nothing is undone step by step, requests may end in any order.
 */
#include "ui/visibility/elements_controller.h"

#include "core/logging/log.h"
#include "runtime/tasks/task.h"
#include "runtime/types/describe.h"
#include "ui/visibility/main_screen_elements.h"

namespace TansyBrook {

using enum MainScreenElementType;

ChangeVisibilityScope::ChangeVisibilityScope(MainScreenElementType visible, MainScreenElementType invisible,
                                             const Ref<ElementsController>& elements)
    : _elements(elements) {
    if (!elements)
        throw std::invalid_argument("A visibility request needs a mainScreen");
    _request = elements->SetVisibility(visible, invisible);
}

ChangeVisibilityScope& ChangeVisibilityScope::operator=(ChangeVisibilityScope&& other) noexcept {
    // The request held so far goes first: overwriting the fields would lose its id and leave it in
    // the controller's list.
    Log::Guard([this] { Dispose(); });
    _elements = std::exchange(other._elements, nullptr);
    _request = other._request;
    return *this;
}

ChangeVisibilityScope::~ChangeVisibilityScope() {
    const Finally release([this] { Dispose(); });
}

void ChangeVisibilityScope::Dispose() {
    // Emptying the field before the release makes a second call do nothing.
    if (const Ref<ElementsController> elements = std::exchange(_elements, nullptr))
        elements->ReleaseVisibility(_request);
}

DESCRIBE(ElementsController) {}

ElementsVisibilityRequestData ElementsController::SetVisibility(MainScreenElementType visible,
                                                                MainScreenElementType invisible) {
    const ElementsVisibilityRequestData request{Guid::NewGuid(), visible, invisible};
    _requests.push_back(request);
    UpdateElementsVisibility();
    return request;
}

void ElementsController::ReleaseVisibility(const ElementsVisibilityRequestData& request) {
    // Requests compare by Id alone, so one that was already released matches nothing.
    std::erase(_requests, request);
    UpdateElementsVisibility();
}

ChangeVisibilityScope ElementsController::VisibilityScope(bool isVisible, MainScreenElementType filter) {
    return {isVisible ? filter : None, isVisible ? None : filter, this};
}

void ElementsController::UpdateElementsVisibility() {
    MainScreenElementType allowed = HasRequests() ? None : All;
    MainScreenElementType forbidden = None;
    for (const ElementsVisibilityRequestData& request : _requests) {
        allowed |= request.VisibleElements;
        forbidden |= request.InvisibleElements;
    }
    // A ban beats a permission: if one request allows Gold and Energy and another forbids Gold,
    // Energy alone remains. A request that only forbids allows nothing, so on its own it hides
    // everything.
    _visibleElements = allowed & ~forbidden;
    MainScreenElements::SetVisible(false, ~_visibleElements);
    MainScreenElements::SetVisible(true, _visibleElements);
    VisibilityUpdated.Raise();
}

void ElementsController::Dispose() {
    _requests.clear();
    VisibilityUpdated.Clear();
}

} // namespace TansyBrook
