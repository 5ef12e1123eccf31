#pragma once

#include "binding/scene/binding.h"
#include "engine/render/renderer.h"

namespace TansyBrook {

/// Shows the bound mesh on its object's renderer, scaled to fit into `Bounds` with its proportions kept.
class MeshBinding : public PropertyBinding<Ref<Mesh>> {
public:
    Weak<SceneObject> Bounds;

private:
    void Apply(const Ref<Mesh>& mesh) override;

    Sibling<MeshRenderer> _renderer{this};
};

} // namespace TansyBrook
