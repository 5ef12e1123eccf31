#pragma once

#include <optional>
#include <string>
#include <vector>

#include "defs/painting/core_mechanic_def.h"
#include "model/painting/core_mechanics_save.h"
#include "runtime/objects/event.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class GameDef;

/// The player's side of one mechanic: which config applies, and whatever its kind saves.
class CoreMechanicData : public virtual Object {
public:
    explicit CoreMechanicData(Ref<CoreMechanicDef> def) : Def(std::move(def)) {}

    const std::string& Id() const { return Def->Id; }
    bool IsAvailable() const { return RestrictionDefUtils::IsPasses(Def->Restriction); }
    /// The forced config, or else the first whose restriction passes now. Throws when there is none.
    Ref<CoreMechanicConfigDef> GetConfigDef() const;
    /// A blank id ends the forcing.
    void ForceSetConfigId(std::string configId);

    virtual void Save(CoreMechanicsSave&) const {}
    virtual void Restore(const CoreMechanicsSave&) {}

    const Ref<CoreMechanicDef> Def;
    Event<> OnConfigChanged;

private:
    std::string _forceConfigId;
};

/// The data of every defined mechanic.
class CoreMechanicsData : public virtual Object {
public:
    void Initialize();
    Ref<CoreMechanicsDef> Def() const;
    const std::vector<Ref<CoreMechanicData>>& Mechanics() const { return _mechanics; }
    /// The first of that kind, or none.
    template <class Data>
    Ref<Data> Find() const {
        for (const Ref<CoreMechanicData>& mechanic : _mechanics) {
            if (mechanic.Is<Data>())
                return mechanic.As<Data>();
        }
        return nullptr;
    }
    /// Throws when no mechanic has that id.
    void ForceSetMechanicConfigId(const std::string& mechanicId, std::string configId);

    CoreMechanicsSave Save() const;
    void Restore(const CoreMechanicsSave& save);

private:
    Inject<GameDef> _gameDef;
    std::vector<Ref<CoreMechanicData>> _mechanics;
};

} // namespace TansyBrook
