#pragma once

#include <functional>
#include <string_view>

/// Each target takes any bytes inside a running game. A finding is a sanitizer's report, a hang, a broken `Require`, or
/// an exception that the reader's callers in the game do not expect.
namespace TansyBrook::Fuzz {

void PaintingFile(std::string_view input);
void ProgressFile(std::string_view input);
void StateDocument(std::string_view input);
void ServerAnswer(std::string_view input);
void TextTable(std::string_view input);
void BindingExpression(std::string_view input);
void LeaderboardRequest(std::string_view input);
void HttpRequest(std::string_view input);
void WebAnswer(std::string_view input);
void RemotePush(std::string_view input);
void StoreReceiptsFile(std::string_view input);
void Content(std::string_view input);
void StoredSettingsValues(std::string_view input);
void AdventureState(std::string_view input);

/// Runs the game's frames until `done`, or until a minute of the game's time has passed.
void RunFramesUntil(const std::function<bool()>& done);

/// Aborts unless the promise holds.
void Require(bool holds, std::string_view promise);

/// Whether `action` ends without throwing an `Error`. Any other exception passes.
template <class Error>
bool Survives(auto action) {
    try {
        action();
        return true;
    } catch (const Error&) {
        return false;
    }
}

} // namespace TansyBrook::Fuzz
