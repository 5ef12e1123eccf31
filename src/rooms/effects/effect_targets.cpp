/*
 * Picks out what the effects work on: it lists an item's renderers, tells shadows by name and
 * finds the renderers that have something to draw.
 */
#include "rooms/effects/effect_targets.h"

#include "engine/animation/particles/particle_drawing.h"
#include "engine/render/cut_out.h"
#include "runtime/text/text.h"

namespace TansyBrook {

std::string LowerName(const SceneObject& node) {
    return ToLower(node.Name());
}

bool IsShadow(const SceneObject& node) {
    // Matches anywhere in the name, so "Tree_Shadow01" counts.
    return LowerName(node).find("shadow") != std::string::npos;
}

std::vector<Ref<Renderer>> ItemRenderers(const SceneObject& node) {
    std::vector<Ref<Renderer>> renderers;
    for (const Ref<Renderer>& renderer : node.GetComponentsInChildren<Renderer>())
        if (!renderer.As<ParticleRenderer>())
            renderers.push_back(renderer);
    return renderers;
}

bool HasSurface(const Renderer& renderer) {
    if (const auto* mesh = dynamic_cast<const MeshRenderer*>(&renderer))
        return mesh->Mesh != nullptr;
    if (const auto* paper = dynamic_cast<const PaperRenderer*>(&renderer))
        return paper->Sprite || paper->Texture;
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer))
        return sprite->Sprite != nullptr;
    // Kinds of renderer not tested above count as having a surface.
    return true;
}

} // namespace TansyBrook
