/*
 * Bakes a small hexagon-like map, its level description and the adventure definitions into a scene
 * tree, and checks the tree, the refusals and the bake of a whole content folder. Most tests start
 * from the same three good texts, which Source bundles and Replaced alters in one spot, so a
 * failure points at that one change. Child, Names and CellCount then read the resulting Json. The
 * last test goes through files on disk instead, from planning to the written template.
 */
#include "bake/adventure_level_step.h"

#include "bake/baker.h"
#include "bake/steps.h"
#include "engine/scene/persistent_id.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace TansyBrook {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Three rows, the last being row 0; row 1 is shifted right by one place. The start stands in Main_0 at the bottom,
// the brook ('~') is not walkable, and Main_1 lies beyond the bridge cell ('b').
constexpr std::string_view SmallMap = "  g g g\n"
                                      " ~ b ~\n"
                                      "  . : .\n";

// The layout of this text matters: the refusal test expects positions in it such as 17:14, the
// name "Chest", so reflowing or adding lines shifts them. An entry without "Walkable" counts as
// walkable, and "b" relies on that: it is water one can cross.
constexpr std::string_view SmallLevel = R"({
  "Start": [1, 0],
  "Legend": {
    ".": {"Tile": "Grass", "Area": "Main_0"},
    ":": {"Tile": "Path", "Area": "Main_0"},
    "~": {"Tile": "Water", "Area": "Main_0", "Walkable": false},
    "b": {"Tile": "Water", "Area": "Main_1"},
    "g": {"Tile": "Grass", "Area": "Main_1"}
  },
  "Areas": [{"Name": "Main_0", "Components": {"Marker": {"Value": 1}}}, {"Name": "Main_1"}],
  "Nodes": {"Ground": {"NavMeshSurface": {}}},
  "Objects": [
    {"Name": "Bush_1", "Prefab": "Adventures/World/Obstacles/Bush", "Cell": [2, 0],
     "Components": {"RewardDataBehaviour": {}}},
    {"Name": "Bridge_1", "Prefab": "Adventures/World/QuestObjects/Bridge", "Cell": [1, 0], "Offset": [0.4, 1.2],
     "Rotation": -10},
    {"Name": "Chest", "Prefab": "Adventures/World/Chest", "Cell": [2, 2]}
  ]
})";

// Well_1 belongs to another adventure and has no object in the level; the good bake passes all the
// same, so only the entry whose Id matches the level is compared.
constexpr std::string_view SmallDefinitions = R"({"Adventures": [
  {"Id": "Other", "QuestObjects": [{"Id": "Well_1"}]},
  {"Id": "Ravine", "QuestObjects": [{"Id": "Bridge_1"}, {"Id": "Chest"}]}
]})";

// The names serve as prefixes of error messages, and the Id selects the adventure in the
// definitions. The defaults form a level that bakes, so a test passes only the text it changes.
AdventureLevelSource Source(std::string_view map = SmallMap, std::string_view level = SmallLevel,
                            std::string_view definitions = SmallDefinitions) {
    return {.Id = "Ravine",
            .MapName = "Adventures/Ravine/Map.txt",
            .Map = std::string(map),
            .LevelName = "Adventures/Ravine/Level.json",
            .Level = std::string(level),
            .DefinitionsName = "Defs/Adventures.json",
            .Definitions = std::string(definitions)};
}

// Changes the first occurrence only. A pattern that is not found throws, so an edit to the sample
// texts cannot quietly turn a changed level back into the good one.
std::string Replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result(text);
    const size_t at = result.find(from);
    if (at == std::string::npos)
        throw std::invalid_argument("no " + std::string(from));
    return result.replace(at, from.size(), to);
}

// The result refers into `node`, so the baked tree must be kept in a variable while it is used. A
// missing child throws and fails the test at once.
const Json& Child(const Json& node, std::string_view name) {
    for (const Json& child : node.At("children").AsArray())
        if (child.At("name").AsText() == name)
            return child;
    throw std::out_of_range("no child " + std::string(name));
}

std::vector<std::string> Names(const Json& node) {
    std::vector<std::string> names;
    for (const Json& child : node.At("children").AsArray())
        names.push_back(child.At("name").AsText());
    return names;
}

int CellCount(const Json& node) {
    return static_cast<int>(node.At("Tilemap").At("Cells").AsArray().size());
}

TEST(AdventureLevelStepTest, BakesTheSceneTreeOfTheLevel) {
    const Json root = BakeAdventureLevel(Source());

    EXPECT_EQ(root.At("name").AsText(), "Ravine");
    EXPECT_TRUE(root.Find("AdventureLevel"));
    EXPECT_THAT(Names(root), ElementsAre("Ground", "Scenery", "Fog", "Areas", "Character", "Cameras"));
    // Walkable cells, the bridge cell among them, are the ground; the brook is drawn apart; all area cells are fogged.
    EXPECT_EQ(CellCount(Child(root, "Ground")), 7);
    EXPECT_EQ(Child(root, "Ground").At("layer").AsText(), "GalleryFloor");
    EXPECT_TRUE(Child(root, "Ground").Find("NavMeshSurface"));
    // The two '~' cells of the middle row.
    EXPECT_EQ(CellCount(Child(root, "Scenery")), 2);
    // Three rows of three cells: the brook is fogged too, since it also belongs to an area.
    EXPECT_EQ(CellCount(Child(root, "Fog")), 9);
    EXPECT_EQ(root.At("GridInformation").At("Values").AsArray().size(), 9u);
    const Json& palette = Child(root, "Ground").At("Tilemap").At("Palette");
    EXPECT_EQ(palette.AsArray()[0].At("Prefab").AsText(), "Adventures/World/Tiles/Grass");
    // The top line is row 2, whose first cell stands in the third column.
    const Json& first = Child(root, "Ground").At("Tilemap").At("Cells").AsArray()[0];
    // In an even row the column is half the character index: index 2 gives 1, hence [1, 2]. In the
    // shifted row it is (index - 1) / 2, so 'b' at index 3 is [1, 1].
    EXPECT_EQ(first.At("Cell"), Json::Array({1, 2, 0}));

    const Json& areas = Child(root, "Areas");
    EXPECT_THAT(Names(areas), ElementsAre("Main_0", "Main_1"));
    const Json& main0 = Child(areas, "Main_0");
    EXPECT_EQ(main0.At("Marker").At("Value").AsInt(), 1);
    // Three cells of the bottom row and the two of the brook; being unwalkable does not take a
    // cell out of its area.
    EXPECT_EQ(CellCount(main0), 5);
    // Objects hang under the area that owns their cell: [2, 0] and [1, 0] are in Main_0, the
    // chest's [2, 2] is in Main_1.
    EXPECT_THAT(Names(main0), ElementsAre("Bush_1", "Bridge_1"));
    EXPECT_THAT(Names(Child(areas, "Main_1")), ElementsAre("Chest"));

    const Json& bush = Child(main0, "Bush_1");
    EXPECT_EQ(bush.At("include").AsText(), "Adventures/World/Obstacles/Bush");
    // The id is derived from the adventure and the object's name, so renaming either gives the
    // object a different id.
    EXPECT_EQ(bush.At("PersistentId").At("Guid").AsText(), PersistentId::FromName("Ravine", "Bush_1"));
    EXPECT_TRUE(bush.Find("RewardDataBehaviour"));
    // Columns are 1.73 apart, so column 2 stands at 3.46; the middle value is the height.
    EXPECT_EQ(bush.At("position"), Json::Array({3.46, 0.0, 0.0}));
    const Json& bridge = Child(main0, "Bridge_1");
    // The offset is added to the cell's place along the ground: 1.73 + 0.4 = 2.13, and 0 + 1.2 in
    // depth.
    EXPECT_EQ(bridge.At("position"), Json::Array({2.13, 0.0, 1.2}));
    EXPECT_EQ(bridge.At("rotation"), Json::Array({0.0, -10.0, 0.0}));
    EXPECT_EQ(Child(root, "Character").At("position"), Json::Array({1.73, 0.0, 0.0}));
    EXPECT_EQ(Child(root, "Character").At("include").AsText(), "Adventures/World/Character");

    // The land round the ground comes first, in the level's own coordinates.
    const Json framed = BakeAdventureLevel(Source(
        SmallMap, Replaced(SmallLevel, "\"Start\": [1, 0],", "\"Start\": [1, 0], \"Surroundings\": \"Land/Ravine\","),
        SmallDefinitions));
    EXPECT_THAT(Names(framed),
                ElementsAre("Surroundings", "Ground", "Scenery", "Fog", "Areas", "Character", "Cameras"));
    EXPECT_EQ(Child(framed, "Surroundings").At("include").AsText(), "Land/Ravine");
    EXPECT_FALSE(Child(framed, "Surroundings").Find("position"));
}

TEST(AdventureLevelStepTest, ACellMayBeAnyVisibleCharacter) {
    // 'é' takes two bytes in UTF-8. Counting bytes would put the '~' after it at index 6 instead
    // of 5, between two cells of the shifted row, and the bake would be refused.
    const Json root =
        BakeAdventureLevel(Source(Replaced(SmallMap, "~ b ~", "~ é ~"), Replaced(SmallLevel, "\"b\":", "\"é\":")));
    EXPECT_EQ(CellCount(Child(root, "Ground")), 7);
}

TEST(AdventureLevelStepTest, ABakeAgainKeepsTheIds) {
    // Compares the whole text, so a random id or an unstable order of members would show as well.
    EXPECT_EQ(BakeAdventureLevel(Source()).Dump(), BakeAdventureLevel(Source()).Dump());
}

// One way to spoil the level: the three texts to bake, and the part of the message that must come
// back.
struct Fault {
    std::string_view What;
    std::string Map;
    std::string Level;
    std::string Definitions;
    std::string Message;
};

// Positions are line:column, both counted from 1 and with the top map line first, while cells are
// [column, row] with row 0 at the bottom. So 1:5 is index 4 of the top line, cell [2, 2], and 1:3
// is [1, 2]. Turning 'b' into '~' removes the only crossing, which leaves the upper row out of
// reach.
TEST(AdventureLevelStepTest, RefusesABadLevelNamingWhereItIsWrong) {
    const std::string map(SmallMap), level(SmallLevel), definitions(SmallDefinitions);
    // Built before the try block below: Replaced also throws std::invalid_argument, and inside the
    // try a pattern that is not found would be caught as if the bake had refused the level.
    const Fault faults[] = {
        {"a cell the legend lacks", Replaced(map, "g g g", "g x g"), level, definitions,
         "Adventures/Ravine/Map.txt:1:5: 'x' is not in the legend"},
        {"a cell between columns", Replaced(map, " ~ b ~", "~  b ~"), level, definitions,
         "Adventures/Ravine/Map.txt:2:1: '~' stands between two cells"},
        {"a name given twice", map, Replaced(level, "\"Chest\", \"Prefab\"", "\"Bush_1\", \"Prefab\""), definitions,
         "Adventures/Ravine/Level.json:17:14: the name \"Bush_1\" is given twice"},
        {"a quest object the definitions lack", map, level, Replaced(definitions, "{\"Id\": \"Chest\"}", "{}"),
         "Adventures/Ravine/Level.json:17:14: \"Chest\" is a quest object, and the adventure Ravine"},
        {"a defined quest object the level lacks", map, level,
         Replaced(definitions, "{\"Id\": \"Chest\"}", "{\"Id\": \"Chest\"}, {\"Id\": \"Well_1\"}"),
         "Defs/Adventures.json:3:81: the quest object \"Well_1\" has no object in the level Ravine"},
        {"ground the start does not reach", Replaced(map, " ~ b ~", " ~ ~ ~"), level, definitions,
         "Adventures/Ravine/Map.txt:1:3: the ground [1, 2] cannot be reached from the start [1, 0]"},
        {"an object beyond the reach of ground", map, Replaced(level, "[0.4, 1.2]", "[0.4, -2.2]"), definitions,
         "\"Bridge_1\" stands 1.2"},
        {"an object outside the areas", map,
         Replaced(level, "\":\": {\"Tile\": \"Path\", \"Area\": \"Main_0\"}", "\":\": {\"Tile\": \"Path\"}"),
         definitions, "\"Bush_1\" stands on [2, 0], which lies in no area"},
        {"an id given by hand", map, Replaced(level, "\"RewardDataBehaviour\": {}", "\"PersistentId\": {}"),
         definitions, "the persistent id of an object comes from its name"},
        {"an area the legend names and the list lacks", map,
         Replaced(level, "{\"Name\": \"Main_1\"}", "{\"Name\": \"Main_2\"}"), definitions,
         "lies in the area \"Main_1\", which \"Areas\" does not list"},
        {"a legend entry of two characters", map, Replaced(level, "\"~\": {", "\"~~\": {"), definitions,
         "\"~~\" is not one character of the map"},
        {"surroundings that name no template", map,
         Replaced(level, "\"Start\": [1, 0],", "\"Start\": [1, 0], \"Surroundings\": 3,"), definitions,
         "\"Surroundings\" is a text: 3"},
        {"a start off the ground", map, Replaced(level, "\"Start\": [1, 0]", "\"Start\": [0, 1]"), definitions,
         "Adventures/Ravine/Level.json:2:3: the start [0, 1] is not a walkable cell"},
    };
    for (const Fault& fault : faults) {
        // Names the case in any failure below, since all rows share the same assertions.
        SCOPED_TRACE(fault.What);
        try {
            BakeAdventureLevel(Source(fault.Map, fault.Level, fault.Definitions));
            // Reached only if the bake accepted the faulty level; without it such a row would pass
            // unnoticed.
            ADD_FAILURE() << "baked";
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), HasSubstr(fault.Message));
        }
    }
}

TEST(AdventureLevelStepTest, TheBakeMakesTheTemplateOfEachAdventureAndReportsAFaultyOne) {
    TempFolder folder;
    folder.Write("source/Adventures/Ravine/Map.txt", SmallMap);
    folder.Write("source/Adventures/Ravine/Level.json", SmallLevel);
    folder.Write("source/Defs/Adventures.json", SmallDefinitions);
    // Broken has a level but no map, and Stray.txt lies where a folder is expected: two faults
    // beside one good adventure.
    folder.Write("source/Adventures/Broken/Level.json", SmallLevel);
    folder.Write("source/Adventures/Stray.txt", "");

    const BakeReport report = Bake(PlanContent(folder / "source"), folder / "out", BakeCache(folder / "cache"));

    // The order is part of the check, and each fault is reported once.
    EXPECT_THAT(report.Errors,
                ElementsAre(HasSubstr("Adventures/Broken/Level.json: there is no Adventures/Broken/Map.txt beside it"),
                            HasSubstr("Adventures/Stray.txt: an adventure's folder")));
    // The good adventure is still written despite the errors, as a template named after its
    // folder.
    const Json baked = Json::Parse(ReadFile(folder / "out/Templates/Ravine.json"));
    EXPECT_EQ(baked.At("name").AsText(), "Ravine");
    // Maps and levels are only sources: they are not copied to the output.
    EXPECT_FALSE(std::filesystem::exists(folder / "out/Adventures"));
}

} // namespace
} // namespace TansyBrook
