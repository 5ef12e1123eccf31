#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/data/json.h"
#include "runtime/objects/object.h"

namespace TansyBrook {

class GameDef;

/// What migrating a state must change outside its document. Steps only note it here, so a state that is merely looked
/// at, or that fails further on, leaves files and settings alone.
class MigrationEffects {
public:
    void Add(std::function<void()> effect) { _effects.push_back(std::move(effect)); }
    /// Carries them out in order. One that fails is logged, and the rest go on.
    void Apply();

private:
    std::vector<std::function<void()>> _effects;
};

/// What a step works with besides the document.
struct MigrationContext {
    /// Writes a coloured console line, unless silent.
    void Log(std::string_view text, std::string_view color = "red") const;

    const GameDef& Defs;
    MigrationEffects& Effects;
    bool IsSilent = false;
};

/// One step: turns a state document of version Version() into one of the next version.
class IMigration : public virtual Object {
public:
    virtual int Version() const = 0;
    virtual void Run(Json& state, const MigrationContext& context) const = 0;
};

} // namespace TansyBrook
