#include "support/bound_node_test.h"

#include "binding/components/effects/timeline_effect.h"
#include "runtime/types/describe.h"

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
    if (Node)
        Node->Parent()->DestroyNow();
    const Ref<SceneObject> canvas = Instantiate(R"({"Canvas": {}, "RootContext": {}})");
    canvas->GetComponent<RootContext>()->SetContext(Model);
    Node = Instantiate("{" + members + "}", canvas);
    RunFrames();
}

} // namespace TansyBrook
