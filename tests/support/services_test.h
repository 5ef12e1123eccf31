#pragma once

#include "app/root_installer.h"
#include "support/game_test.h"

namespace TansyBrook {

/// A test inside a game whose services are all bound, but whose start-up has not run. To replace a service, bind
/// another in RootContainer() before its first use. Analytics events are only kept (support/sent_events.h).
class ServicesTest : public GameTest {
protected:
    ServicesTest() { InstallServices(); }

    /// Like GameTest's, with the services bound again. It is also how a change of `Options` takes effect.
    void Restart() {
        GameTest::Restart();
        InstallServices();
    }

    template <class T>
    static Ref<T> Resolve() {
        return RootContainer().Resolve<T>();
    }

private:
    static void InstallServices();
};

} // namespace TansyBrook
