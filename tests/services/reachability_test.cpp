/*
 * Checks when the reachability verifier answers yes or no, with loopback sockets as servers that
 * refuse or hang, and a fresh run for each configuration.
 */
#include "services/reachability/reachability_verifiers.h"
#include "support/loopback_socket.h"
#include "support/services_test.h"

namespace TansyBrook {
namespace {

using ReachabilityTest = ServicesTest;

TEST_F(ReachabilityTest, EitherServerWillDoWhateverItAnswers) {
    const LoopbackSocket refusing;
    // The answer is false just where both addresses lead to the refusing socket; one good address
    // is enough for true.
    const std::pair<Json::Members, bool> cases[] = {
        {{{"ReachabilityUrl", refusing.Url()}}, true}, // The local server has nothing at "/", and says so.
        {{{"ContentUrl", refusing.Url()}}, true},
        {{{"ContentUrl", "/a/folder"}}, true},
        {{{"ContentUrl", refusing.Url() + "bundles/"}, {"ReachabilityUrl", refusing.Url()}}, false},
    };
    for (const auto& [config, isReachable] : cases) {
        Options.Config = Json::Object(config);
        Restart();
        EXPECT_EQ(Await(Resolve<IInternetReachabilityVerifier>()->Verify({})), isReachable) << Options.Config.Dump();
    }
}

TEST_F(ReachabilityTest, ACancellationEndsTheWaitWithNo) {
    const LoopbackSocket silent;
    silent.Hang();
    Options.Config.Set("ContentUrl", silent.Url());
    Restart();
    const CancellationSource patience;
    // Verify is called before the cancel and the server hangs, so the cancellation has to end a
    // wait already begun, with false and not an exception.
    const Task<bool> answer = Resolve<IInternetReachabilityVerifier>()->Verify(patience.Token());
    patience.Cancel();
    EXPECT_FALSE(Await(answer));
}

} // namespace
} // namespace TansyBrook
