/*
 * Turns a GameSave into JSON text and back; reading runs the migrations on the parsed document
 * before a GameSave is built from it, so FromJson meets the migrated form.
 */
#include "persistence/game_state_serializer.h"

#include "persistence/migrations/migration_runner.h"

namespace TansyBrook {

std::string GameStateSerializer::Serialize(const GameSave& save, bool compact) const {
    return save.ToJson().Dump(compact);
}

std::optional<GameSave> GameStateSerializer::Deserialize(std::string_view json) const {
    MigrationEffects dropped;
    return Deserialize(json, dropped);
}

std::optional<GameSave> GameStateSerializer::Deserialize(std::string_view json, MigrationEffects& effects) const {
    if (json.empty())
        return std::nullopt;
    // A state pasted from a bug report together with its label.
    if (json.starts_with("State="))
        throw InvalidStateDataException("The state must not start with 'State='.");

    Json document = Json::Parse(json);
    // The runner is an optional injection: without one, the document is read as it stands.
    if (_migrations)
        _migrations->Run(document, effects);
    return GameSave::FromJson(document);
}

} // namespace TansyBrook
