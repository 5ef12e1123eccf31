#pragma once

#include "defs/quests/tutorial_def.h"
#include "runtime/types/inject.h"

namespace Engine {
class SceneObject;
class StateMachine;
} // namespace Engine

namespace TansyBrook {

/// One tutorial to play: its definition and, once played, the state machine made from its template.
class Tutorial final : public virtual Object {
public:
    explicit Tutorial(Ref<TutorialDef> def) : Def(std::move(def)) {}

    /// Makes the template at the scene root, its components injected, and starts its state machine. A template that
    /// does not exist throws "Resource <path> not found"; one without a state machine on its root throws as well, and
    /// leaves nothing behind.
    void Play();
    /// Its placements allow `placement`.
    bool CanBePlayed(TutorialPlacement placement) const {
        return TutorialPlacementExtensions::Allows(Def->AllowedPlacements, placement);
    }
    /// Destroys what Play made at once, so that no later action of the template runs.
    void Dispose() override;

    const Ref<TutorialDef> Def;
    /// Asked for again although it may be finished already: it plays all the same, and is recorded once.
    bool IsReplay = false;
    /// None until played, and after it is disposed.
    const Weak<StateMachine>& Fsm() const { return _fsm; }

private:
    Inject<Container> _container;
    Weak<SceneObject> _root;
    Weak<StateMachine> _fsm;
};

/// Makes tutorials in the container that holds it, so that their templates are injected from there.
class TutorialFactory final : public virtual Object {
public:
    Ref<Tutorial> Create(const Ref<TutorialDef>& def) const;

private:
    Inject<Container> _container;
};

} // namespace TansyBrook
