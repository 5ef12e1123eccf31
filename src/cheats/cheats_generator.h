#pragma once

#include <string>
#include <vector>

#include "core/cheats/cheat.h"
#include "runtime/text/pattern.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

/// The testers' menu's commands, all of them, in menu order. It is made anew for each menu that opens, so every
/// command reads the game as it is at that moment. The features' registrations, which fill it, are listed in
/// cheats_generator.cpp; docs/cheats.md tells how to add one.
class CheatsGenerator final : public virtual Object {
public:
    /// Every command, in menu order, for an empty list; otherwise, in menu order and once each, those that carry at
    /// least one of the tags (exactly, letter case counts).
    std::vector<Ref<ICheat>> GetCheats(const std::vector<std::string>& tags = {}) const;
    /// The tags of all commands, once each, in the order they first come: by command, then by each one's own order.
    std::vector<std::string> GetTags() const;
    /// The commands whose name, or whose name in lower case, the pattern finds anywhere, in menu order.
    std::vector<Ref<ICheat>> EnumerateCheats(const Pattern& pattern) const;

    const std::vector<Ref<ICheat>>& Cheats() const { return _cheats; }

private:
    void Setup() override;

    Inject<Container> _container;
    std::vector<Ref<ICheat>> _cheats;
};

} // namespace TansyBrook
