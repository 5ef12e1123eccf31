/*
 * Shows one node at a time on a canvas of its own, with the test's model as context.
 */
#include "support/bound_node_test.h"

#include "runtime/types/describe.h"
#include "ui/effects/timeline_effect.h"

namespace TansyBrook {

DESCRIBE(SamplerModel, Context) {
    PROPERTY(Flag);
    PROPERTY(Number);
    PROPERTY(Limit);
    PROPERTY(Share);
    PROPERTY(Word);
    PROPERTY(Effect);
    COMMAND(Poke);
}

void BoundNodeTest::Show(const std::string& members) {
    // The parent is the canvas of the previous call, so both go at once.
    if (Node)
        Node->Parent()->DestroyNow();
    const Ref<SceneObject> canvas = Instantiate(R"({"Canvas": {}, "RootContext": {}})");
    canvas->GetComponent<RootContext>()->SetContext(Model);
    Node = Instantiate("{" + members + "}", canvas);
    RunFrames();
}

} // namespace TansyBrook
