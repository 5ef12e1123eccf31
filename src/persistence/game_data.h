#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "binding/context.h"
#include "model/game_save.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

/// The root of the player model: it turns the parts, one a feature, into a GameSave and back. The list of parts is in
/// game_data.cpp, and each is a single instance that code injects directly, as in `Inject<ResourcesData>`.
class GameData : public Context {
public:
    static constexpr int AppStateVersion = 39;

    /// Binds the root and every part.
    static void Install(Container& container);
    /// The members of the saved document that hold the parts, in their order.
    static std::vector<std::string_view> SavedParts();

    /// Lets the parts build their entries from the definitions, which must be loaded by now.
    void Initialize();
    bool IsInitialized() const { return _isInitialized; }

    /// Leaves the time stamp at 0.
    GameSave Save() const;
    /// Overwrites the initialised parts. A record that cannot be read throws before any part has changed. The version
    /// is the caller's to check. `onReadable` is called between the reading and the first change.
    void Restore(const GameSave& save, const std::function<void()>& onReadable = {});

private:
    Inject<Container> _container;
    bool _isInitialized = false;
};

} // namespace TansyBrook
