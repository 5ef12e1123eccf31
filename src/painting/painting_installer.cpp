#include "painting/painting_installer.h"

#include "defs/settings_file.h"
#include "painting/buffs/painting_buffs.h"
#include "painting/gameplay/core_gameplay_controller.h"
#include "painting/mechanics/core_mechanic.h"
#include "painting/mechanics/star_progress_def.h"
#include "runtime/container.h"

namespace TansyBrook {

void InstallPainting(Container& container) {
    container.Bind<PaintingBuffFactory>().Transient();
    container.Bind<CoreMechanicsResolver>().Transient();
    container.Bind<CoreGameplayController>().As<ICoreGameplayController, ICheatableCoreGameplayController>();
    container.BindFactory<StarProgressConfig>(
        [](Container&) { return ReadSettingsFile<Ref<StarProgressConfig>>("StarProgress"); });
    // TODO(painting/tools): TargetRocketBoostersConfig and TargetRocketBoostersController
    // TODO(painting/mechanics): the diagonal assist and the two mispaint indicators
    // TODO(features): HeatProgressCheatData, HeatProgressController and StarProgressController
}

} // namespace TansyBrook
