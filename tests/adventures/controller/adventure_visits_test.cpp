// Visits to the shipped first level, one after another: each leaves nothing of its screen behind.
#include <gtest/gtest.h>

#include "adventures/controller/adventure_controller.h"
#include "adventures/controller/shipped_level.h"
#include "runtime/objects/object_heap.h"

namespace TansyBrook {
namespace {

class AdventureVisitsTest : public ShippedLevelTest {
protected:
    // The definitions are written before Restart so that the restarted game finds them, and the
    // adventure is made current last, because Load installs the level for whichever adventure is
    // current.
    AdventureVisitsTest() {
        WriteContent("Defs/Tutorials.json", R"({"Tutorials": []})");
        Restart();
        Resolve<AdventureController>()->InitAdventure("FoggyRavine_1");
    }

    // Counts by class name, so the test needs no reference of its own to a screen it expects to be
    // freed.
    static int Living(std::string_view className) {
        int count = 0;
        for (const std::string& name : Runtime::Current().Heap().LiveClassNames())
            count += name == className;
        return count;
    }
};

TEST_F(AdventureVisitsTest, LeavingTheLevelFreesItsScreen) {
    for (int visit = 0; visit < 3; ++visit) {
        Load();
        EXPECT_EQ(Living("AdventureScreen"), 1) << "visit " << visit;
        Unload();
        EXPECT_EQ(Living("AdventureScreen"), 0) << "visit " << visit;
    }
}

} // namespace
} // namespace TansyBrook
