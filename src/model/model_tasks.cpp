/*
 * Four start-up steps written as coroutines that await nothing: each does its work in one go and
 * then returns, ignoring its argument and the progress callback.
 */
#include "model/model_tasks.h"

#include "defs/game_def.h"
#include "defs/records/variables_def.h"
#include "model/generators/generator_controller.h"
#include "model/resources/resources_controller.h"
#include "model/variables/variables_data.h"

namespace TansyBrook {

Task<> UpdateResourceAvailabilityTask::RunAsync(Any, ProgressCallback) {
    _controller->UpdateAvailability();
    co_return;
}

Task<> InitGeneratorTask::RunAsync(Any, ProgressCallback) {
    _controller->Unpause();
    _controller->Run();
    co_return;
}

Task<> InitGameplayEnergyGeneratorTask::RunAsync(Any, ProgressCallback) {
    _controller->Unpause();
    _controller->Run();
    co_return;
}

Task<> LoadDefaultVariablesTask::RunAsync(Any, ProgressCallback) {
    for (const auto& [name, value] : _gameDef->Variables->DefaultValues) {
        // A value that is already set wins over the default: with a default of 5 and a stored 7,
        // the 7 stays.
        if (!_variablesData->ContainsValue(name))
            _variablesData->SetVariable(name, value);
    }
    co_return;
}

} // namespace TansyBrook
