/*
 * Sets up tap handling for a level in two steps: the first only binds the processors, the second
 * resolves two of them and joins them to a component on the level's root. The binding step has to
 * run first, because the second resolves what it bound.
 */
#include "adventures/input/adventure_input_installer.h"

#include "adventures/input/adventure_inputs_processor.h"
#include "adventures/input/character_input_processor.h"
#include "adventures/input/highlight_system.h"
#include "adventures/input/input_effects_processor.h"
#include "engine/scene/scene_object.h"

namespace TansyBrook {

void InstallAdventureInput(Container& levelContainer) {
    levelContainer.Bind<CharacterInputProcessor>();
    levelContainer.Bind<InputEffectsProcessor>();
    levelContainer.Bind<HighlightSystem>();
}

void ConstructAdventureInput(Container& levelContainer, const Ref<SceneObject>& levelRoot,
                             const Ref<IAdventureInputProcessor>& dynamiteTool,
                             std::vector<Ref<IInteractableObjectsProcessor>> objectProcessors) {
    const Ref<CharacterInputProcessor> characterInput = levelContainer.Resolve<CharacterInputProcessor>();
    characterInput->Construct(std::move(objectProcessors));
    // A root that already carries the component keeps it, and Construct then replaces its list of
    // processors.
    const Ref<AdventureInputsProcessor> inputs = levelRoot->GetOrAddComponent<AdventureInputsProcessor>();
    inputs->Construct(dynamiteTool, characterInput, levelContainer.Resolve<InputEffectsProcessor>());
    levelContainer.BindInstance(inputs);
}

} // namespace TansyBrook
