/*
 * Holds the developer options of the run and looks them up through a provider: a file of tokens,
 * or a password check wrapped round another provider. AppArgs forwards each lookup to the provider
 * kept in the game-local state. The file is parsed and the password checked at construction, so
 * later lookups only consult the stored results.
 */
#include "services/app_args/app_args.h"

#include "core/utils/md5_utils.h"
#include "runtime/data/files.h"
#include "runtime/objects/game_local.h"
#include "runtime/text/encoding.h"
#include "runtime/text/text.h"

namespace TansyBrook {
namespace {

struct AppArgsState {
    Ref<IAppArgsProvider> Provider;
};

// Opens a new token at each white-space character, so two spaces in a row leave an empty token
// between them, which then counts as the value of a name before it.
std::vector<std::string> SplitAtWhiteSpace(std::string_view text) {
    std::vector<std::string> tokens(1);
    for (const char32_t character : DecodeUtf8(text)) {
        if (IsWhiteSpace(character))
            tokens.emplace_back();
        else
            AppendUtf8(tokens.back(), character);
    }
    return tokens;
}

} // namespace

void AppArgs::SetProvider(Ref<IAppArgsProvider> provider) {
    GameLocal<AppArgsState>().Provider = std::move(provider);
}

std::optional<std::string> AppArgs::Get(const std::string& name) {
    const Ref<IAppArgsProvider>& provider = GameLocal<AppArgsState>().Provider;
    return provider ? provider->Get(name) : std::nullopt;
}

bool AppArgs::GetBool(const std::string& name) {
    return EqualsIgnoreCase(Trim(Get(name).value_or("")), "true");
}

FileAppArgsProvider::FileAppArgsProvider(const std::filesystem::path& path) {
    const std::vector<std::string> tokens = SplitAtWhiteSpace(WithoutByteOrderMark(TryReadFile(path).value_or("")));
    // Steps by one token, not two, so a value that begins with "--" is also taken as a name: "--a
    // --b c" stores "--b" under "--a" and "c" under "--b".
    for (size_t index = 0; index + 1 < tokens.size(); ++index) {
        if (tokens[index].starts_with("--"))
            _args[tokens[index]] = tokens[index + 1];
    }
}

std::optional<std::string> FileAppArgsProvider::Get(const std::string& name) const {
    const auto found = _args.find(name);
    return found == _args.end() ? std::nullopt : std::optional(found->second);
}

SecuredAppArgsProvider::SecuredAppArgsProvider(std::string_view passwordHash, Ref<IAppArgsProvider> provider)
    : _provider(std::move(provider)) {
    // Reads through the member because the parameter has been moved from by now.
    const std::optional<std::string> password = _provider->Get("--password");
    _isLocked = !password || !EqualsInConstantTime(Md5Utils::Calculate(*password), passwordHash);
}

std::optional<std::string> SecuredAppArgsProvider::Get(const std::string& name) const {
    return _isLocked ? std::nullopt : _provider->Get(name);
}

} // namespace TansyBrook
