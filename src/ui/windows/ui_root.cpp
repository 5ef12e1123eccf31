/*
 * Binds the window system into the container. The window manager, the background resolver, the
 * sound player and the hint manager are components on the node of the UI root, so resolving one of
 * them resolves the root, and thereby the template, first. The other services are bound as classes
 * of their own and need no place in the template.
 */
#include "ui/windows/ui_root.h"

#include "engine/scene/template.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"
#include "ui/elements/element_manager.h"
#include "ui/hints/hint_manager.h"
#include "ui/windows/back_button_handler.h"
#include "ui/windows/history_window_manager.h"
#include "ui/windows/sound_player.h"
#include "ui/windows/window_background.h"
#include "ui/windows/window_manager.h"
#include "ui/windows/windows_service.h"

namespace TansyBrook {
namespace {

template <class T>
Ref<T> OnUiRoot(Container& container) {
    return container.Resolve<UiRoot>()->Node()->GetComponent<T>();
}

} // namespace

DESCRIBE(UiRoot, Component) {}

void InstallWindows(Container& container) {
    container.BindFactory<UiRoot>([](Container& maker) {
        return Template::Load("Settings/UI")->Instantiate(nullptr, &maker)->GetComponent<UiRoot>();
    });
    container.BindFactory<WindowManager>(OnUiRoot<WindowManager>);
    container.BindFactory<WindowBackgroundResolver>(OnUiRoot<WindowBackgroundResolver>);
    // Callers ask for the interface, while the lookup on the node goes by the concrete component.
    container.BindFactory<ISoundPlayer>(OnUiRoot<SoundPlayer>);
    container.BindFactory<HintManager>(OnUiRoot<HintManager>);
    container.Bind<WindowsService>().As<IWindowsService>();
    container.Bind<HistoryWindowManager>();
    container.Bind<WindowVisibilityTracker>().As<IWindowVisibilityTracker>();
    container.Bind<BackButtonHandler>();
    container.Bind<ElementManager>();
}

} // namespace TansyBrook
