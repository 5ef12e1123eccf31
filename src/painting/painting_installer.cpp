/*
 * Registers the painting classes with the container, each under the type that its users ask for.
 * Mechanics whose def resolves an interface are bound with As, while the mispaint indicators are
 * resolved by their own class. The two settings objects come from factories that read their files.
 */
#include "painting/painting_installer.h"

#include "painting/buffs/painting_buffs.h"
#include "painting/gameplay/core_gameplay_controller.h"
#include "painting/heat/heat_progress_cheat_data.h"
#include "painting/heat/heat_progress_controller.h"
#include "painting/mechanics/core_mechanic.h"
#include "painting/mechanics/diagonal_assist.h"
#include "painting/mechanics/mispaint_indicators.h"
#include "painting/mechanics/star_progress_def.h"
#include "painting/rockets/rocket_controller.h"
#include "painting/rockets/rocket_flight.h"
#include "painting/star_progress/star_progress_controller.h"
#include "runtime/types/container.h"
#include "services/settings/settings_file.h"

namespace TansyBrook {

void InstallPainting(Container& container) {
    container.Bind<PaintingBuffFactory>().Transient();
    container.Bind<CoreMechanicsResolver>().Transient();
    container.Bind<DiagonalAssistController>();
    container.Bind<MispaintIndicatorCoreMechanicController>();
    container.Bind<MispaintIndicatorStreakCoreMechanicController>();
    // TargetRocketCoreMechanicDef resolves this interface, so without As the mechanic would not
    // find its controller.
    container.Bind<TargetRocketBoostersController>().As<ITargetRocketBoostersController>();
    // The flight settings shared by the rockets; the stages and their prices are in the mechanic's
    // own TargetRocketConfigDef.
    container.BindFactory<TargetRocketBoostersConfig>(
        [](Container&) { return ReadSettingsFile<Ref<TargetRocketBoostersConfig>>("TargetRockets"); });
    container.Bind<CoreGameplayController>().As<ICoreGameplayController, ICheatableCoreGameplayController>();
    container.Bind<HeatProgressCheatData>();
    container.Bind<HeatProgressController>().As<IHeatProgressController>();
    container.Bind<StarProgressController>().As<IStarProgressController>();
    // The argument names the settings file, so it must change together with the file's name.
    container.BindFactory<StarProgressConfig>(
        [](Container&) { return ReadSettingsFile<Ref<StarProgressConfig>>("StarProgress"); });
}

} // namespace TansyBrook
