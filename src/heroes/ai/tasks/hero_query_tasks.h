// The tree's questions about the hero itself: its type, and the hero volumes it stands in.
#pragma once

#include <optional>
#include <vector>

#include "defs/heroes/hero_type.h"
#include "engine/graphs/bt_stock_nodes.h"

namespace TansyBrook {

class HeroView;
class HeroVolumeManager;

namespace HeroAI {

using BtStrings = Engine::BtParameter<std::vector<std::string>>;

/// The HeroView of the tree's hero; throws when it has none.
Ref<HeroView> RequireHeroView(const SceneObject& hero);

/// True when the hero is of one of the Types; false when they are unset or empty.
class HaveHeroType final : public Engine::BtConditionTask {
public:
    std::optional<std::vector<HeroType>> Types;

private:
    std::optional<std::string> OnInit() override;
    bool OnCheck() override;

    Weak<HeroView> _view;
};

/// VolumeKeyVariable takes the key of the first hero volume the hero stands in, or the empty text outside every
/// one. Runs on while the game has no hero volumes.
class GetHeroVolume final : public Engine::BtActionTask {
public:
    Engine::BtString VolumeKeyVariable;

private:
    void OnExecute() override { TryRead(); }
    void OnUpdate() override { TryRead(); }
    void TryRead();

    Inject<HeroVolumeManager, InjectMode::Optional> _heroVolumeManager;
};

/// VolumeKeyVariable takes the keys of every hero volume the hero stands in, in the volumes' order; fails when the
/// game has no hero volumes.
class GetAllHeroVolumes final : public Engine::BtActionTask {
public:
    BtStrings VolumeKeyVariable;

private:
    void OnExecute() override;

    Inject<HeroVolumeManager, InjectMode::Optional> _heroVolumeManager;
};

} // namespace HeroAI
} // namespace TansyBrook
