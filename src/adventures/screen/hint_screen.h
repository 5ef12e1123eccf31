// The windows that stand over an adventure level while one of its tools runs: an objective's hint, the dynamite.
#pragma once

#include "ui/windows/window.h"

namespace TansyBrook {

class IWindowsService;

/// Shown while a hint leads the player to an objective; closing it ends the hint.
class HintScreen final : public Window {
public:
    HintScreen() : Window("UI/Adventure/HintScreen") {}

    /// Ends the running hint, then destroys the screen.
    void OnClose();
    /// Destroys the screen alone, as the ending hint does.
    void Close() { Destroy(); }
};

/// Makes the hint screen and keeps the last one, so that the hint that ends closes it.
class HintScreenFactory final : public virtual Object {
public:
    /// A new screen, shown at once.
    Ref<HintScreen> Create();
    /// Destroys the screen made last, if it is still there.
    void CloseActive();

private:
    Inject<IWindowsService> _windows;
    Weak<HintScreen> _active;
};

/// Shown while the dynamite tool is selected; its template binds the tool's flags and its apply and cancel commands.
class DynamiteToolScreen final : public Window {
public:
    // TODO(adventures/dynamite): the tool is a DynamiteTool, which opens and destroys this screen.
    explicit DynamiteToolScreen(Ref<Context> dynamiteTool)
        : Window("UI/Adventure/DynamiteToolScreen", true), DynamiteTool(std::move(dynamiteTool)) {}

    AssetLocationType AssetLocation() const override { return AssetLocationType::ContentBundles; }

    const Ref<Context> DynamiteTool;
};

} // namespace TansyBrook
