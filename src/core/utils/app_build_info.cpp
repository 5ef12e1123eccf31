/*
 * Gives the game's identifier and version, both fixed when it is built, and reads optional build
 * details from a JSON text asset.
 */
#include "core/utils/app_build_info.h"

#include "engine/assets/assets.h"
#include "engine/assets/text_asset.h"
#include "runtime/types/describe.h"
#include "runtime/types/serializer.h"

namespace TansyBrook {

DESCRIBE(AppBuildInfo) {
    FIELD(BuildNumber);
    FIELD(BuildBranch);
    FIELD(BuildTime);
}

std::string ApplicationIdentifier() {
    return "org.tansybrook.game";
}

std::string ApplicationVersion() {
    return TANSYBROOK_VERSION;
}

// The missing asset is checked before parsing, so absence gives nullopt rather than a JSON error.
std::optional<AppBuildInfo> AppBuildInfo::TryReadInfo() {
    const Ref<TextAsset> file = Assets::Current().TryLoad<TextAsset>("AppBuildInfo");
    if (!file)
        return std::nullopt;
    return FromJson<AppBuildInfo>(Json::Parse(file->Text()));
}

} // namespace TansyBrook
