/*
 * Turns picture sources into painting files in two stages. PlanPictures claims the files, checks
 * their ids and folders and adds one entry to the plan for each; decoding waits until that entry's
 * Run calls BakePicture. BakePicture loads the cells, refuses a picture with no paint or too many,
 * and serializes the cells with metadata from the SVG's root attributes, or from defaults where
 * these are absent.
 */
#include "bake/pictures/picture_baker.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>
#include <string_view>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "bake/bake_plan.h"
#include "bake/pictures/picture_colors.h"
#include "bake/pictures/picture_source.h"
#include "catalogue/formats/painting_file.h"
#include "runtime/data/json.h"

namespace TansyBrook {
namespace {

/// The painting surface has numbers for no more than this.
constexpr size_t MaxPaints = 100;
constexpr float MaxScale = 20;
constexpr int CellsPerGold = 16;
constexpr std::string_view UntaggedFolder = "Spare";

std::string AttributeOr(const PictureSource& source, const std::string& name, std::string_view fallback) {
    const auto found = source.Attributes.find(name);
    return found == source.Attributes.end() ? std::string(fallback) : found->second;
}

/// An attribute that must be one of `choices`, the first of which is the default.
std::string Choice(const PictureSource& source, const std::string& name,
                   std::initializer_list<std::string_view> choices) {
    // The default goes through the same check as a written value and passes as a member of the
    // list. The list must hold at least one entry, since its first is read here.
    std::string value = AttributeOr(source, name, *choices.begin());
    if (std::ranges::find(choices, value) == choices.end())
        throw std::runtime_error(
            fmt::format(R"({} is "{}"; it must be one of "{}")", name, value, fmt::join(choices, R"(", ")")));
    return value;
}

int IndexOf(const PictureSource& source) {
    const std::string text = AttributeOr(source, "data-index", "0");
    int index = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
    // from_chars stops at the first character it cannot use, so the end is compared too: "12a"
    // would otherwise pass as 12. A leading space or plus sign fails as well, while "-3" is
    // accepted.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::runtime_error(fmt::format(R"(data-index is "{}"; it must be a whole number)", text));
    return index;
}

/// The stars of the picture's size class. Keep in step with SizesDefs in the definitions.
int StarsFor(int cells) {
    // The bounds are inclusive: 1024 cells still earn 1 star and 1025 earn 2; 5184 is the last
    // count for 3, and anything larger gets 5.
    return cells <= 32 * 32 ? 1 : cells <= 48 * 48 ? 2 : cells <= 72 * 72 ? 3 : 5;
}

Json CoreResource(std::string_view type, int amount) {
    return Json::Object(
        {{"$Type", "ResourceRewardDef"}, {"ResourceType", type}, {"Amount", amount}, {"Tags", Json::Array({"Core"})}});
}

Json RewardFor(int cells) {
    // Gold is rounded down but is at least 1: 100 cells give 6, and 10 cells give 1 instead of 0.
    const Json rewards =
        Json::Array({CoreResource("Star", StarsFor(cells)), CoreResource("Gold", std::max(cells / CellsPerGold, 1))});
    return Json::Object({{"$Type", "CollectionRewardDef"}, {"Rewards", rewards}});
}

} // namespace

std::string BakePicture(const std::filesystem::path& file, const std::string& tag) {
    const PictureSource source = PictureSource::Load(file);
    const size_t paints = CountColors(source.Image).size();
    if (paints == 0)
        throw std::runtime_error("there is nothing to paint: every cell is white or transparent");
    if (paints > MaxPaints)
        throw std::runtime_error(fmt::format("the picture has {} colours; the limit is {}", paints, MaxPaints));

    // Empty cells count neither as segments nor towards the reward, so a wide margin earns
    // nothing. A 40 x 40 picture with 700 empty cells has 900 segments, worth 1 star and 56 gold.
    const int cells = std::ssize(source.Image.Cells) - std::ranges::count(source.Image.Cells, CellImage::Empty);
    const PaintingMetadata metadata{
        .Name = AttributeOr(source, "data-name", file.stem().string()),
        .Idx = IndexOf(source),
        .MaxScale = MaxScale,
        .Reward = RewardFor(cells).Dump(),
        .SegmentsCount = cells,
        .Tag = tag,
        .Difficulty = Choice(source, "data-difficulty", {"", "Easy", "Normal", "Hard"}),
        .Rarity = Choice(source, "data-rarity", {"Common", "Rare", "Epic", "Legendary", "Premium"}),
    };
    return BinaryPaintingSerializer::TrySerialize(metadata, source.Image).value();
}

void PlanPictures(BakePlan& plan) {
    // Ids are compared across all tag folders and both file types, because the output path holds
    // only the id: Pictures/Cats/a.svg and Pictures/Dogs/a.png would both become
    // Paintings/a.bytes.
    std::map<std::string, std::string> sourcesById;
    for (const std::filesystem::path& file : plan.Claim("Pictures")) {
        const std::string name = plan.NameOf(file);
        const std::string id = file.stem();
        if (const auto [other, isNew] = sourcesById.emplace(id, name); !isNew)
            throw std::runtime_error(fmt::format("{} and {} have the same id", other->second, name));
        // Two slashes mean exactly one folder below Pictures, which is what lets the parent folder
        // be taken as the tag further down.
        if (std::ranges::count(name, '/') != 2)
            throw std::runtime_error(fmt::format("{}: a picture belongs in Pictures/<Tag>/", name));

        const std::string folder = file.parent_path().filename();
        const std::string tag = folder == UntaggedFolder ? "" : folder;
        // The captures are copies, so Run holds nothing that dies with this turn of the loop.
        plan.Add({.Name = name, .Inputs = {file}, .Code = "tools/bake/pictures", .Run = [file, id, tag] {
                      return std::vector<BakedFile>{{"Paintings/" + id + ".bytes", BakePicture(file, tag)}};
                  }});
    }
}

} // namespace TansyBrook
