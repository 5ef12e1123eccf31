/*
 * Fills in dialogue text by successive replacement: first the animals' names from the scenes data,
 * then the timeline variables in the order their map yields them.
 */
#include "model/variables/macro_executor.h"

#include "model/scenes/scenes_data.h"
#include "model/variables/timeline_variables.h"
#include "runtime/text/text.h"
#include "runtime/types/container.h"

namespace TansyBrook {
namespace {

constexpr std::pair<std::string_view, HeroType> AnimalMacros[] = {{"$catname", HeroType::Cat},
                                                                  {"$dogname", HeroType::Dog}};

} // namespace

std::string MacroExecutor::Execute(std::string message) {
    if (const Ref<IScenesData> scenes = RootContainer().TryResolve<IScenesData>()) {
        // Each replacement works on the result of the one before, so a value that holds a later
        // variable's name is filled in too.
        for (const auto& [macro, animal] : AnimalMacros)
            message = Replace(message, macro, scenes->AnimalNames()->GetName(animal));
    }
    for (const auto& [name, value] : TimelineVariables::Variables())
        message = Replace(message, name, value);
    return message;
}

} // namespace TansyBrook
