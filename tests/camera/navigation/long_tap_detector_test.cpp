#include "camera/navigation/long_tap_detector.h"

#include "engine/ui/events/event_data.h"
#include "support/game_test.h"

namespace TansyBrook {
namespace {

using LongTapDetectorTest = GameTest;

// What one press reports, in order: (s)tarted, (h)olding, (i)nterrupted, (f)inished.
TEST_F(LongTapDetectorTest, APressReportsItsStartProgressAndEnd) {
    const Ref<SceneObject> node = Instantiate(R"({"Navigation::LongTapDetector": {}})");
    const Ref<Navigation::LongTapDetector> detector = node->GetComponent<Navigation::LongTapDetector>();
    std::string heard;
    float last = 0;
    detector->OnStarted.Subscribe(node, [&](auto&, auto&) { heard += 's'; });
    detector->OnHolding.Subscribe(node, [&](auto&, float progress) {
        if (heard.empty() || heard.back() != 'h')
            heard += 'h';
        last = progress;
    });
    detector->OnInterrupted.Subscribe(node, [&](auto&) { heard += 'i'; });
    detector->OnFinished.Subscribe(node, [&](auto&) { heard += 'f'; });
    const auto press = New<PointerEventData>();

    struct Case {
        double HeldFor;
        std::string Heard;
    };
    // Let go before it starts, half-way, and after the finish, which still reports an interruption.
    for (const auto& [heldFor, expected] : {Case{0.05, ""}, Case{0.3, "shi"}, Case{0.7, "shfi"}}) {
        SCOPED_TRACE(heldFor);
        heard.clear();
        detector->OnPointerDown(press);
        RunSeconds(heldFor);
        detector->OnPointerUp(press);
        EXPECT_EQ(heard, expected);
        if (heldFor > 0.5) {
            EXPECT_LT(last, 1);
            EXPECT_GT(last, 0.9f);
        }
    }
    // While the handlers' state is still there.
    node->DestroyNow();
}

} // namespace
} // namespace TansyBrook
