// A hero's look: which picture each of its paper parts shows.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {
class CutOut;
class Sprite;
} // namespace Engine

namespace TansyBrook {

/// One look of a hero, as an asset: a JSON file in HeroSkins/, such as HeroSkins/TansyDefault, of the form
/// {"Parts": [{"Id": "Head", "Sprite": "Tansy/Tansy_Head"}, ...]}. A part it leaves out keeps the picture it has.
class HeroSkin final : public virtual Object {
public:
    struct Part {
        std::string Id;
        Ref<Engine::Sprite> Sprite;
    };

    std::vector<Part> Parts;
};

/// Dresses the hero's paper parts in a skin.
class HeroSkinApplier final : public Component {
public:
    struct Part {
        std::string Id;
        Weak<Engine::CutOut> Renderer;
    };

    /// Each part of the skin goes to the hero's part of that id; a part the hero lacks is a content error, logged.
    void Apply(const HeroSkin& skin) const;

    std::vector<Part> Parts;

private:
    void Validate() const override;
};

} // namespace TansyBrook
