#include "adventures/fog/fog_cheats.h"

#include "adventures/fog/tile_fog_object.h"
#include "core/logging/log.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace TansyBrook {

void AddFogCheats(CheatList& list) {
    list.Add<DisableAdventureFogRenderingCheat>(CheatSlot::AdventureFog);
}

bool& DisableAdventureFogRenderingCheat::Enabled() {
    static bool enabled = true;
    return enabled;
}

std::vector<Weak<Renderer>>& DisableAdventureFogRenderingCheat::Renderers() {
    static std::vector<Weak<Renderer>> renderers;
    return renderers;
}

void DisableAdventureFogRenderingCheat::Execute() {
    try {
        std::vector<Weak<Renderer>>& renderers = Renderers();
        // Tiles that lifted destroy their own renderers; only when none is left has the level itself gone.
        std::erase_if(renderers, [](const Weak<Renderer>& renderer) { return !Ref<Renderer>(renderer); });
        if (renderers.empty()) {
            // A level's fog shows when it loads, whatever the switch said of the one before.
            Enabled() = true;
            for (const Ref<TileFogObject>& fog : Scene::Current().FindAll<TileFogObject>(true)) {
                if (const Ref<SceneObject> node = fog->Node())
                    for (const Ref<Renderer>& renderer : node->GetComponentsInChildren<Renderer>(true))
                        renderers.emplace_back(renderer);
            }
        }
        if (renderers.empty()) {
            Log::Error("Can't find any TileFogObject Renderer");
            return;
        }
        Enabled() = !Enabled();
        for (const Weak<Renderer>& renderer : renderers) {
            if (const Ref<Renderer> alive = renderer)
                alive->SetEnabled(Enabled());
        }
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

} // namespace TansyBrook
