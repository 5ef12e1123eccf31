// The input of a loaded adventure level: its processors in the level's container, and the component on the level's
// root that hands them the level's pointer events.
#pragma once

#include <vector>

#include "runtime/types/container.h"

namespace Engine {
class SceneObject;
}

namespace TansyBrook {

class IAdventureInputProcessor;
class IInteractableObjectsProcessor;

/// Binds CharacterInputProcessor, InputEffectsProcessor and HighlightSystem.
void InstallAdventureInput(Container& levelContainer);
/// Once every service of the level is bound: adds the AdventureInputsProcessor to the level's root, bound in the
/// container, over the dynamite tool (which may be none) and the input processors, and gives the character's input
/// its object processors in the order they are offered objects.
void ConstructAdventureInput(Container& levelContainer, const Ref<Engine::SceneObject>& levelRoot,
                             const Ref<IAdventureInputProcessor>& dynamiteTool,
                             std::vector<Ref<IInteractableObjectsProcessor>> objectProcessors);

} // namespace TansyBrook
