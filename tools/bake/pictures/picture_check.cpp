/*
 * Goes through the .bytes assets under Paintings and gathers their faults as text, so that one
 * call reports on many pictures instead of stopping at the first bad one. Each picture has its
 * name looked up, then its cells decoded, then its paints judged by ReadsAsWhite.
 */
#include "bake/pictures/picture_check.h"

#include <fmt/format.h>

#include "bake/pictures/picture_colors.h"
#include "catalogue/formats/painting_file.h"
#include "engine/assets/assets.h"
#include "engine/assets/content_bundles.h"
#include "engine/assets/content_check.h"

namespace TansyBrook {

std::vector<std::string> CheckPictures() {
    std::vector<std::string> faults;
    for (const AssetLocation& location : Assets::Current().Locations("Paintings")) {
        if (!location.File.ends_with(".bytes"))
            continue;
        const std::string id = location.Name();
        const auto fault = [&](std::string_view what) { faults.push_back(fmt::format("picture '{}': {}", id, what)); };
        // The exception is caught here so that a picture without a name still has its cells
        // checked; one picture can add several faults.
        try {
            ContentCheck::RequireText("ui.picture." + id);
        } catch (const std::exception& error) {
            fault(fmt::format("it has no name ({})", error.what()));
        }
        const std::optional<CellImage> image =
            BinaryPaintingDeserializer::TryDeserializeTexture(ContentBundles::Current().Reader(location.File)());
        if (!image) {
            fault("its cells cannot be read");
            continue;
        }
        // CountColors lists a paint once, so it is reported once however many cells use it.
        for (const ColorUse& use : CountColors(*image))
            if (ReadsAsWhite(use.Color))
                fault(fmt::format("#{:02X}{:02X}{:02X} can hardly be told from an empty white cell; make it darker, "
                                  "or a warm cream such as #FFF8E7",
                                  use.Color.r, use.Color.g, use.Color.b));
    }
    return faults;
}

} // namespace TansyBrook
