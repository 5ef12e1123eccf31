// The window that stands over an adventure level while the dynamite tool is selected.
#pragma once

#include "ui/windows/window.h"

namespace TansyBrook {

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
