// A random look, for a character such as a visitor who is dressed anew each time: each paper part draws one of its
// pictures, and one of that picture's colours, by weight.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "runtime/values/math.h"

namespace Engine {
class CutOut;
class Sprite;
} // namespace Engine

namespace TansyBrook {

/// One choice for a part: its picture and the colours it may be tinted.
struct RandomHeroSkinVariant {
    Ref<Engine::Sprite> Sprite;
    std::vector<Engine::Color> Colors;
    float Weight = 100;
};

struct RandomSkinResult {
    Ref<Engine::Sprite> Sprite;
    Engine::Color Color = Engine::Color::White();
};

/// As an asset, a JSON file in HeroSkins/Random/: {"Parts": [{"Id": "Hat", "Variants": [{"Sprite": ..., "Colors":
/// [...], "Weight": 50}]}]}.
class RandomHeroSkin final : public virtual Object {
public:
    struct BodyPart {
        std::string Id;
        std::vector<RandomHeroSkinVariant> Variants;
    };

    /// None for a part it does not know (logged) or one without variants. A variant without colours keeps white.
    std::optional<RandomSkinResult> GenerateSkin(const std::string& bodyPartId) const;

    std::vector<BodyPart> Parts;
};

/// Dresses the parts of its object in a fresh draw of a random skin each time Apply is called; the scene content
/// calls it from one of its events.
class RandomHeroSkinApplier final : public Component {
public:
    struct BodyPart {
        std::string Id;
        Weak<Engine::CutOut> Renderer;
    };

    void Apply();

    std::vector<BodyPart> BodyParts;
    Ref<RandomHeroSkin> Skin;
};

} // namespace TansyBrook
