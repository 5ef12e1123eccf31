#include "app/launch.h"

#include "app/root_installer.h"
#include "runtime/container.h"

namespace TansyBrook {

void LaunchGame() {
    InstallGame(RootContainer());
    // TODO(app): create the Application object.
}

} // namespace TansyBrook
