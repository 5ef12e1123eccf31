/*
 * Defines a condition that passes while the current scene has the given id, looking the scene up
 * on each check.
 */
#include "core/service_locator.h"
#include "defs/records/scene_def.h"
#include "model/scenes/scenes_data.h"
#include "runtime/types/describe.h"

namespace TansyBrook {

/// The world shows this scene.
struct SpecificSceneRestrictionDef : RestrictionDef {
    bool IsPasses() const override {
        const Ref<SceneData> scene = ServiceLocatorHack::Resolve<IScenesData>()->CurrentScene();
        // Without a current scene the condition fails, whatever `SceneId` holds.
        return scene && scene->Def->Id == SceneId;
    }

    std::string SceneId;
};
DESCRIBE(SpecificSceneRestrictionDef, RestrictionDef) {
    FIELD(SceneId);
}

} // namespace TansyBrook
