#include "defs/start_up_steps.h"

#include "core/build_settings.h"
#include "core/logging/log.h"
#include "defs/ab_tests/ab_tests_controller.h"
#include "defs/config_deserializer.h"
#include "defs/config_provider.h"
#include "defs/game_def.h"
#include "defs/records/common_def.h"
#include "defs/records/patches_def.h"
#include "defs/remote/remote_config.h"

namespace TansyBrook {

Task<> LoadRemoteConfigTask::RunAsync(Any, ProgressCallback) {
    try {
        const std::string data = co_await _loader->LoadAsync();
        _provider->LoadData(data);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

Task<> LoadDefTask::RunAsync(Any, ProgressCallback) {
    co_await _configProvider->LoadAsync();
    DefinitionReading().ReadFiles(_configProvider->Config(), *_gameDef);
    // The access code's digest is a setting, kept out of the definitions that anyone can read.
    _gameDef->Common->Password = BuildSettings::CheatsCodeDigest();
    co_await _configProvider->UnloadAsync();
}

Task<> ApplyPatchesTask::RunAsync(Any, ProgressCallback) {
    // A copy, since a patch may change any part of the tree.
    const std::vector<Ref<PatchDef>> patches = _gameDef->Patches->Patches;
    for (const Ref<PatchDef>& patch : patches)
        patch->Apply(*_gameDef);
    co_return;
}

Task<> UpdateAbTestsTask::RunAsync(Any, ProgressCallback) {
    _controller->Update();
    co_return;
}

} // namespace TansyBrook
