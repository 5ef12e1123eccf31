/*
 * Sorts the SVG files under Art into jobs and does the drawing, packing and encoding when those
 * jobs run. A backdrop becomes a PNG by itself, while the sprites of an atlas are drawn in
 * parallel, packed together and described in one JSON file. Within an atlas job a sprite is known
 * by its index in the sorted file list, which ties its bitmap, its border and its place on a page
 * together. Files in the wrong place and repeated keys become jobs that throw.
 */
#include "bake/art/art_step.h"

#include "bake/art/atlas_packer.h"
#include "bake/art/shown_outline.h"
#include "runtime/data/files.h"
#include "runtime/data/json.h"

#include <array>
#include <map>
#include <optional>
#include <sstream>

#include <fmt/format.h>

namespace TansyBrook {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view Code = "tools/bake/art";

/// The SVG files of one atlas by sprite key.
using SpriteFiles = std::map<std::string, fs::path>;

// Bleeding follows rasterizing because fully transparent pixels come out without a color, which
// filtering would mix into the edges of the shape.
Bitmap Draw(std::string_view svg) {
    Bitmap bitmap = RasterizeSvg(svg);
    BleedColors(bitmap);
    return bitmap;
}

/// The data-border attribute as [left, bottom, right, top]; null for a sprite that is not sliced.
Json ReadBorder(std::string_view svg, const Bitmap& sprite) {
    constexpr std::string_view Attribute = "data-border=";
    const size_t found = svg.find(Attribute);
    if (found == svg.npos)
        return {};
    // The extra 1 steps over the opening quote. Reading stops after the fourth number, so what
    // follows it is not looked at.
    std::istringstream numbers(std::string(svg.substr(found + Attribute.size() + 1)));
    int left = 0, bottom = 0, right = 0, top = 0;
    // Negative numbers are ruled out first, so the subtractions cannot overflow. Borders may meet
    // but not overlap: with a width of 20 and a left of 12, a right of 8 passes and 9 throws.
    if (!(numbers >> left >> bottom >> right >> top) || std::min({left, bottom, right, top}) < 0 ||
        right > sprite.Width - left || top > sprite.Height - bottom)
        throw std::runtime_error("data-border must be four whole numbers (left bottom right top) that fit the image");
    return Json::Array({left, bottom, right, top});
}

/// The largest upright rectangle of the sprite whose pixels all have full alpha, as x, y, width and height from its top
/// left; none when it has none. What a picture paints opaquely hides what lies behind it, which is then not drawn.
std::optional<std::array<int, 4>> OpaqueRect(const Bitmap& sprite) {
    // Row by row from the top, how many opaque pixels stand in a column down to this row; the largest rectangle ending
    // on a row is the largest under that histogram.
    std::vector<int> heights(static_cast<size_t>(sprite.Width) + 1, 0);
    // A stack of columns whose heights rise strictly from bottom to top. The extra last column of
    // heights stays 0, so it pops whatever is left at the end of a row.
    std::vector<int> rising;
    int bestArea = 0, bestX = 0, bestY = 0, bestWidth = 0, bestHeight = 0;
    for (int y = 0; y < sprite.Height; ++y) {
        for (int x = 0; x < sprite.Width; ++x)
            heights[x] = sprite.At(x, y).a == 255 ? heights[x] + 1 : 0;
        rising.clear();
        for (int x = 0; x <= sprite.Width; ++x) {
            while (!rising.empty() && heights[rising.back()] >= heights[x]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                // Columns popped earlier were at least this high, so the rectangle reaches back to
                // just after the next lower column. Heights of 2, 3, 1 show it: at the third
                // column the 3 gives an area of 3 from column 1, then the 2 gives 2 * 2 = 4 from
                // column 0, which stays the best.
                const int from = rising.empty() ? 0 : rising.back() + 1;
                // Being strict, this keeps the first of several equal rectangles and never takes
                // an area of 0, which marks a sprite without opaque pixels.
                if (height * (x - from) > bestArea) {
                    bestArea = height * (x - from);
                    bestX = from, bestY = y - height + 1, bestWidth = x - from, bestHeight = height;
                }
            }
            rising.push_back(x);
        }
    }
    if (bestArea == 0)
        return std::nullopt;
    return std::array{bestX, bestY, bestWidth, bestHeight};
}

std::vector<BakedFile> BakeAtlas(const std::string& name, const SpriteFiles& spriteFiles) {
    // The map's order by key fixes the indices, so the packing and the description do not depend
    // on which thread finishes first.
    const std::vector<std::pair<std::string, fs::path>> files(spriteFiles.begin(), spriteFiles.end());
    std::vector<Bitmap> bitmaps(files.size());
    std::vector<Json> borders(files.size());
    // Each call writes only the slots of its own index, so the vectors need no lock but must have
    // their full size beforehand.
    ParallelFor(files.size(), [&](size_t index) {
        try {
            const std::string svg = ReadFile(files[index].second);
            bitmaps[index] = Draw(svg);
            borders[index] = ReadBorder(svg, bitmaps[index]);
            // Must hold before packing. A side of 2040 takes all 512 grid steps of a page; 2041
            // would take 513 and find no place even on a new page.
            if (std::max(bitmaps[index].Width, bitmaps[index].Height) > MaxSpriteSide)
                throw std::runtime_error(fmt::format("over {} pixels a side; make it a backdrop", MaxSpriteSide));
        } catch (const std::exception& error) {
            // Adds the key, as one job draws many sprites and the inner error does not say which
            // one failed.
            throw std::runtime_error(fmt::format("{}.svg: {}", files[index].first, error.what()));
        }
    });

    const PackedAtlas atlas = PackAtlas(bitmaps);
    std::vector<BakedFile> baked(atlas.Pages.size());
    ParallelFor(baked.size(), [&](size_t page) {
        baked[page] = {fmt::format("Atlas/{}.{}.png", name, page), EncodePng(atlas.Pages[page])};
    });

    Json pages = Json::Array();
    for (const BakedFile& page : baked)
        pages.Add(page.Key);
    Json sprites = Json::Object();
    for (size_t index = 0; index < files.size(); ++index) {
        // The place is that of the sprite itself, inside its margin, so Rect leaves the margin
        // out.
        const auto [page, x, y] = atlas.Places[index];
        const Json rect = Json::Array({x, y, bitmaps[index].Width, bitmaps[index].Height});
        Json& sprite = sprites.Set(files[index].first, Json::Object({{"Page", page}, {"Rect", rect}}));
        if (!borders[index].IsNull())
            sprite.Set("Border", borders[index]);
        // Moved from the sprite's corner to the page's, as Rect is. A sprite at 100, 40 with an
        // opaque part at 3, 5 gets 103, 45; width and height stay.
        if (const auto opaque = OpaqueRect(bitmaps[index]))
            sprite.Set("Opaque", Json::Array({x + (*opaque)[0], y + (*opaque)[1], (*opaque)[2], (*opaque)[3]}));
        if (const auto outline = ShownOutline(bitmaps[index]); !outline.empty()) {
            Json shown = Json::Array();
            for (const auto& [height, left, right] : outline)
                shown.Add(Json::Array({y + height, x + left, x + right}));
            sprite.Set("Shown", shown);
        }
    }
    const Json description = Json::Object({{"Name", name}, {"Pages", pages}, {"Sprites", sprites}});
    // Joins the pages only now, after their keys were listed, so the description does not name
    // itself as a page.
    baked.push_back({fmt::format("Atlas/{}.atlas", name), description.Dump()});
    return baked;
}

// Puts the error off until the job runs, so that planning goes on with the remaining files. The
// reason is captured by copy because the job outlives this call.
void PlanFailure(BakePlan& plan, const fs::path& file, const std::string& reason) {
    plan.Add(
        {.Name = plan.NameOf(file), .Run = [reason]() -> std::vector<BakedFile> { throw std::runtime_error(reason); }});
}

} // namespace

void PlanArt(BakePlan& plan) {
    std::map<std::string, SpriteFiles> atlases;
    // Shared by all atlases, since a key leaves out the atlas folder: Forest/Tree.svg and
    // Town/Tree.svg both have the key Tree and clash.
    std::set<std::string> spriteKeys;
    for (const fs::path& file : plan.Claim("Art", ".svg")) {
        const std::string path = file.lexically_relative(plan.Source() / "Art").replace_extension().generic_string();
        const size_t slash = path.find('/');
        if (slash == path.npos) {
            PlanFailure(plan, file, "art belongs in the folder of an atlas or in Backdrops");
        } else if (path.starts_with("Backdrops/")) {
            // Drawn alone, a backdrop is not bound by MaxSpriteSide, only by the limit in
            // RasterizeSvg.
            const auto run = [file, path] {
                return std::vector<BakedFile>{{path + ".png", EncodePng(Draw(ReadFile(file)))}};
            };
            // The insertion is part of the test: the first file with a key keeps it and goes into
            // its atlas, and a later one gets the failure below. Only the first folder names the
            // atlas, so UI/Icons/Star has the key Icons/Star in UI.
            plan.Add({.Name = plan.NameOf(file), .Inputs = {file}, .Code = Code, .Costly = true, .Run = run});
        } else if (const std::string key = path.substr(slash + 1); spriteKeys.insert(key).second) {
            atlases[path.substr(0, slash)][key] = file;
        } else {
            PlanFailure(plan, file, fmt::format("another atlas has a sprite '{}'", key));
        }
    }

    // Runs after the loop above because an atlas job needs its complete set of files.
    for (const auto& [name, files] : atlases) {
        BakeJob job{.Name = "Art/" + name, .Code = Code, .Costly = true};
        for (const auto& [key, file] : files)
            job.Inputs.push_back(file);
        // Copies, as the local map is gone once planning returns.
        job.Run = [name, files] { return BakeAtlas(name, files); };
        plan.Add(std::move(job));
    }
}

} // namespace TansyBrook
