#pragma once

#include "engine/scene/component.h"
#include "view/effects/gradient_effect.h"

namespace Engine {
class Sprite;
class Template;
} // namespace Engine

namespace TansyBrook {

/// One named value of a skin.
template <class T>
struct SkinAspect {
    std::string Id;
    T Value{};
};

using SkinColor = SkinAspect<Color>;
using SkinSprite = SkinAspect<Ref<Sprite>>;
using SkinTemplate = SkinAspect<Ref<Template>>;
using SkinGradient = SkinAspect<Gradient>;

struct SkinScale {
    std::string Id;
    Vector3 Value{1};
};

/// A look for a template. As an asset it is a JSON file of these members in Skins/.
class UISkin final : public virtual Object {
public:
    /// Applies the first aspect with that id, searching the lists in their order. Does nothing when there is none, or
    /// when the node has no component that takes it.
    void ApplyAspect(std::string_view id, SceneObject& target) const;

    std::vector<SkinColor> Colors;
    std::vector<SkinSprite> Sprites;
    /// An instance replaces all the target's children.
    std::vector<SkinTemplate> Templates;
    std::vector<SkinGradient> Gradients;
    std::vector<SkinScale> Scales;
};

/// Says which node takes the aspect of an id.
struct SkinComponent {
    std::string Id;
    Weak<SceneObject> Target;
};

/// Dresses the listed nodes of its template in a skin.
class UISkinApplier final : public Component {
public:
    /// Without a skin it applies its own, if it has one.
    void Apply(Ref<UISkin> skin = nullptr) const;

    std::vector<SkinComponent> Components;
    Ref<UISkin> UiSkin;
};

} // namespace TansyBrook
