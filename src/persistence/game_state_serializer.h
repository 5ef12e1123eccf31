#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "model/game_save.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class MigrationEffects;
class MigrationRunner;

/// The state was written by a newer build of the game.
class StateFromFutureException : public std::exception {};

class InvalidStateDataException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Writes the state document, and reads one of any earlier version.
class GameStateSerializer final : public virtual Object {
public:
    std::string Serialize(const GameSave& save, bool compact) const;
    /// None for an empty text. No file or setting changes.
    std::optional<GameSave> Deserialize(std::string_view json) const;
    /// The same, noting in `effects` what is to be done outside the document if the state is adopted.
    std::optional<GameSave> Deserialize(std::string_view json, MigrationEffects& effects) const;

private:
    OptionalInject<MigrationRunner> _migrations;
};

} // namespace TansyBrook
