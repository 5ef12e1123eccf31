/*
 * Builds a tutorial's scene objects from its template, runs their state machine and tears them
 * down again, with the factory creating each tutorial through the container.
 */
#include "quests/tutorial/tutorial.h"

#include <stdexcept>

#include "core/logging/log.h"
#include "core/scene/scene_object_utils.h"
#include "engine/graphs/state_machine.h"
#include "runtime/types/container.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

DESCRIBE(Tutorial) {}
DESCRIBE(TutorialFactory) {}

void Tutorial::Play() {
    const Ref<SceneObject> root = SceneObjectUtils::Instantiate(Def->Fsm, nullptr, _container.Get());
    const Ref<StateMachine> fsm = root->GetComponent<StateMachine>();
    if (!fsm) {
        // The root is not stored yet, so Dispose could not reach it after the throw.
        root->DestroyNow();
        throw std::runtime_error("The template " + Def->Fsm + " has no StateMachine on its root");
    }
    // Both are stored before the machine is enabled, so that Dispose finds the root even if
    // enabling throws.
    _root = root;
    _fsm = fsm;
    Log::Trace("Tutorial started: " + Def->Fsm);
    fsm->SetEnabled(true);
}

void Tutorial::Dispose() {
    if (const Ref<SceneObject> root = std::exchange(_root, nullptr))
        root->DestroyNow();
    _fsm = nullptr;
}

Ref<Tutorial> TutorialFactory::Create(const Ref<TutorialDef>& def) const {
    return _container->Create<Tutorial>(def);
}

} // namespace TansyBrook
