#pragma once

#include <string>
#include <vector>

#include "binding/context.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class GameDef;
struct LootBoxDef;

struct LootBoxSave {
    std::string Id;
    int OpenCount = 0;
    int AdOpenCount = 0;
    int NextOpenTime = 0;
};

struct LootBoxesSave {
    std::vector<LootBoxSave> LootBoxes;
};

/// What the player has done with one box.
class LootBoxData final : public Context {
public:
    explicit LootBoxData(Ref<LootBoxDef> def) : Def(std::move(def)) {}

    int Cost() const;
    int AdsLimit() const;
    /// The Unix second from which the box opens without an ad.
    int NextOpenTime() const { return NextOpenTimeProperty->GetValue(); }
    void SetNextOpenTime(int time) { NextOpenTimeProperty->SetValue(time); }
    void RestartTimer(int now);
    /// Openings by ad since the last free one.
    int AdOpenCount() const { return AdOpenCountProperty->GetValue(); }
    void SetAdOpenCount(int count) { AdOpenCountProperty->SetValue(count); }

    LootBoxSave Save() const;
    void Restore(const LootBoxSave& save);
    void Reset() { Restore({}); }

    int OpenCount = 0;
    const Ref<LootBoxDef> Def;
    const Ref<Property<int>> NextOpenTimeProperty = New<Property<int>>();
    const Ref<Property<int>> AdOpenCountProperty = New<Property<int>>();
};

/// A box for each definition, in their order. The saved state of a box that is no longer defined is dropped.
class LootBoxesData final : public Context {
public:
    void Initialize();
    /// None for an unknown id.
    Ref<LootBoxData> Find(std::string_view lootBoxId) const;
    LootBoxesSave Save() const;
    void Restore(const LootBoxesSave& save);

    std::vector<Ref<LootBoxData>> LootBoxes;

private:
    Inject<GameDef> _gameDef;
};

} // namespace TansyBrook
