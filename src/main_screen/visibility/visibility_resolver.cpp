/*
 * Turns the showing and hiding of dialogs into requests on the open main screen's elements.
 * Windows and other views end up in the same method, which looks for the dialog component on the
 * node. A request lasts while its scope stays in _requests.
 */
#include "main_screen/visibility/visibility_resolver.h"

#include "main_screen/main_screen.h"
#include "runtime/types/describe.h"
#include "ui/windows/window_manager.h"

#include <numeric>

namespace TansyBrook {

namespace {

// Combines the flags bit by bit; an empty list gives None.
MainScreenElementType Union(const std::vector<MainScreenElementType>& types) {
    return std::accumulate(types.begin(), types.end(), MainScreenElementType::None, std::bit_or());
}

} // namespace

DESCRIBE(MainScreenDialogComponent, Component) {
    FIELD(RequiredElements);
    FIELD(ForbiddenElements);
}

void MainScreenElementVisibilityResolver::OnWindowVisibilityChanged(const Ref<Window>& window, bool isVisible) {
    OnMainScreenElementDependencyActivityChanged(window->Node(), isVisible);
}

void MainScreenElementVisibilityResolver::OnMainScreenElementDependencyActivityChanged(
    const Ref<SceneObject>& dependency, bool isActive) {
    const Ref<MainScreenDialogComponent> dialog =
        dependency ? dependency->GetComponent<MainScreenDialogComponent>() : nullptr;
    const Ref<MainScreen> mainScreen = _windowManager ? _windowManager->GetWindow<MainScreen>() : nullptr;
    // Kept apart until the old requests are removed, since remove_if would match the new one too.
    // The new scope thus exists before the old one ends, and splice moves it over without copying.
    std::list<Request> posted;
    if (isActive && dialog && mainScreen) {
        posted.push_back({dialog, ChangeVisibilityScope(Union(dialog->RequiredElements),
                                                        Union(dialog->ForbiddenElements), mainScreen->Elements())});
    }
    // An earlier request of the same dialog goes too, as does that of a dialog destroyed without a word.
    _requests.remove_if([&](const Request& request) { return !request.Dialog || request.Dialog == dialog; });
    _requests.splice(_requests.end(), posted);
}

} // namespace TansyBrook
