#pragma once

#include "runtime/types/inject.h"
#include "ui/visibility/elements_controller.h"

namespace TansyBrook {

class WindowManager;

/// The elements of the main screen that the window manager has open.
class MainScreenElementsSource final : public IMainScreenElementsSource {
public:
    Ref<ElementsController> OpenMainScreenElements() const override;

private:
    LazyInject<WindowManager> _windowManager;
};

} // namespace TansyBrook
