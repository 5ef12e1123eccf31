// The window that stands over an adventure level while the dynamite tool is selected.
#pragma once

#include "ui/windows/window.h"

namespace TansyBrook {

class DynamiteTool;

/// Shown while the dynamite tool is selected; its template binds the tool's flags and its apply and cancel commands.
/// The tool opens and destroys it.
class DynamiteToolScreen final : public Window {
public:
    explicit DynamiteToolScreen(Ref<TansyBrook::DynamiteTool> dynamiteTool)
        : Window("UI/Adventure/DynamiteToolScreen", true), DynamiteTool(std::move(dynamiteTool)) {}

    AssetLocationType AssetLocation() const override { return AssetLocationType::ContentBundles; }

    const Ref<TansyBrook::DynamiteTool> DynamiteTool;
};

} // namespace TansyBrook
