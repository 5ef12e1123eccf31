#pragma once

#include "app/root_installer.h"
#include "support/game_test.h"

namespace TansyBrook {

/// A test inside a game whose services are all bound, but whose start-up has not run. To replace a service, bind
/// another in RootContainer() before its first use.
class ServicesTest : public GameTest {
protected:
    ServicesTest() { InstallGame(RootContainer()); }

    /// Like GameTest's, with the services bound again. It is also how a change of `Options` takes effect.
    void Restart() {
        GameTest::Restart();
        InstallGame(RootContainer());
    }

    template <class T>
    static Ref<T> Resolve() {
        return RootContainer().Resolve<T>();
    }
};

} // namespace TansyBrook
