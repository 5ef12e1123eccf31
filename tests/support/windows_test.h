#pragma once

#include "drive/pointer.h"
#include "support/services_test.h"

namespace TansyBrook {

/// A test with the services bound, all texts loaded and the window system running, as after the first steps of
/// start-up.
class WindowsTest : public ServicesTest {
protected:
    WindowsTest() { StartUi(); }

    void Restart() {
        ServicesTest::Restart();
        StartUi();
    }
    /// Saves the screen as <name>.png in the folder that TANSYBROOK_SHOTS names; without it, does nothing.
    static void Shot(const std::string& name);

private:
    void StartUi();
};

} // namespace TansyBrook
