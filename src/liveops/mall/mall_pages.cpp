/*
 * Gives the Mall's pages their shared behaviour: a frame-by-frame wait for the template instance,
 * back handed on to the window, and a lifetime whose cancellation is also the mark of a disposed
 * page.
 */
#include "liveops/mall/mall_pages.h"

#include "defs/mall/mall_def.h"
#include "liveops/mall/mall_window.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(MallWindowBasePage, Context) {
    PROPERTY(Name);
    PROPERTY(Info);
    PROPERTY(IsNestedPage);
    COMMAND(OnBackButtonClick);
}

DESCRIBE(MallStoreWindowPage, MallWindowBasePage) {}

Task<> MallWindowBasePage::WaitForCreation() {
    // Disposal ends the loop too, so a page closed before its instance exists leaves no waiter
    // behind; the caller is not told which of the two happened.
    while (!SceneObject() && !IsDisposed())
        co_await NextFrame();
}

void MallWindowBasePage::OnBackButtonClick() {
    if (Ref<MallWindow> window = _parentWindow.Get())
        window->OnBackButtonClick();
}

void MallWindowBasePage::Dispose() {
    _lifetimeCts.Cancel();
}

MallStoreWindowPage::MallStoreWindowPage(Ref<MallStoreDef> def, const Ref<MallWindow>& parentWindow)
    : MallWindowBasePage(parentWindow), Def(std::move(def)) {}

std::string MallStoreWindowPage::PrefabPath() const {
    return Def->PagePrefab;
}

std::string MallStoreWindowPage::Name() const {
    return Def->Name;
}

std::string MallStoreWindowPage::Info() const {
    return Def->Info;
}

} // namespace TansyBrook
