#include "defs/config_deserializer.h"
#include "defs/config_provider.h"
#include "defs/game_def.h"
#include "engine/assets/cached_bundle.h"
#include "engine/game.h"
#include "engine/scene/template.h"
#include "fuzz/targets.h"
#include "runtime/data/files.h"
#include "runtime/text/encoding.h"

namespace TansyBrook::Fuzz {
namespace {

namespace fs = std::filesystem;

void ReadDefinitions(const std::string& member, const Json& json) {
    const auto definitions = New<GameDef>();
    Survives<JsonError>([&] {
        DefinitionReading().ReadFiles({{.Member = member, .Path = "Defs/" + member + ".json", .Value = json}},
                                      *definitions);
    });
}

void CheckTemplate(const Json& json) {
    Survives<std::runtime_error>([&] { New<Template>("Fuzz", json)->Check(); });
}

/// The input as a downloaded bundle that the catalogue promises exactly, in two files, and then as a compressed one
/// that it does not.
void OpenBundle(std::string_view input) {
    const fs::path cache = Game::Current().DataFolder() / "bundles";
    const std::string bytes(input);
    const BundleInfo info{.Name = "fuzz",
                          .Hash = ToHex(Sha256(bytes)),
                          .Files = {{"first", static_cast<int64_t>(bytes.size() / 2)},
                                    {"second", static_cast<int64_t>(bytes.size() - bytes.size() / 2)}}};
    CachedBundle(info, cache).Store(bytes, bytes.size() % 2 == 0);
    CachedBundle stored(info, cache);
    Require(stored.TryOpen() && stored.Read("first") + stored.Read("second") == bytes,
            "a stored bundle reads back the same");

    BundleInfo other = info;
    other.Hash = ToHex(Sha256("other"));
    WriteFileAtomically(cache / other.Name / (other.Hash + ".gz"), bytes);
    Require(!CachedBundle(other, cache).TryOpen(), "a bundle is opened only with the bytes that were promised");
    fs::remove_all(cache);
}

} // namespace

void Content(std::string_view input) {
    // The first line names the member of the definitions that the rest is for; the rest alone is also a template and
    // a catalogue of bundles.
    const size_t newline = std::min(input.find('\n'), input.size());
    const std::string member(input.substr(0, newline));
    const std::string_view text = input.substr(std::min(newline + 1, input.size()));
    Json json;
    if (Survives<JsonError>([&] { json = Json::Parse(text); })) {
        ReadDefinitions(member, json);
        CheckTemplate(json);
    }
    std::vector<BundleInfo> bundles;
    Survives<std::runtime_error>([&] { bundles = BundleCatalogue::Parse(text); });
    for (const BundleInfo& bundle : bundles)
        Require(IsSafeRelativePath(bundle.FileName()), "a bundle's name leads nowhere outside its folder");
    OpenBundle(input);
}

} // namespace TansyBrook::Fuzz
