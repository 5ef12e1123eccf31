#pragma once

#include <vector>

#include "runtime/object.h"

namespace TansyBrook {

struct BoosterDef;
struct CommonDef;
struct GeneratorDef;
struct HeroesDef;
struct SceneDef;
struct ShopDef;

/// The root of the definitions, a single instance. Each member is filled in place from Defs/<member>.json, and is
/// empty, never null, without that file. A feature joins with a line here and a line in the description.
class GameDef : public virtual Object {
public:
    Ref<CommonDef> Common;
    std::vector<Ref<SceneDef>> Scenes;
    std::vector<Ref<BoosterDef>> Boosters;
    Ref<HeroesDef> Heroes;
    Ref<ShopDef> Shop;
    Ref<GeneratorDef> Generator;
    Ref<GeneratorDef> GameplayEnergyGenerator;

private:
    void Setup() override;
};

} // namespace TansyBrook
