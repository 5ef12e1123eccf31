/*
 * Bakes an adventure's Level.json and Map.txt into one scene template, checked against the quest
 * objects of Adventures.json. PlanAdventureLevels turns the claimed files into steps; a level's
 * step reads the texts and hands them to BakeAdventureLevel, which runs a LevelBaker once. The
 * baker's readers fill its members in a fixed order, since later ones look up what earlier ones
 * stored; then come two checks over the whole level, and last the writing of the scene. A mistake
 * found on the way throws std::invalid_argument, and Fail puts the file, line and column in front
 * of the message.
 */
#include "bake/adventure_level_step.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/scene/persistent_id.h"
#include "engine/tilemaps/hex_layout.h"
#include "runtime/data/files.h"

namespace TansyBrook {
namespace {

namespace fs = std::filesystem;
using namespace Engine;

// The closing slash matters: IsQuestObject tests this as a prefix, so only templates inside the
// folder match.
constexpr std::string_view QuestObjectsFolder = "Adventures/World/QuestObjects/";
constexpr std::string_view ChestPrefab = "Adventures/World/Chest";
// Tile names from the legend are appended directly, so the slash has to stay.
constexpr std::string_view TilesFolder = "Adventures/World/Tiles/";
constexpr std::string_view AreaCellPrefab = "Adventures/World/Tiles/AreaCell";
constexpr std::string_view FogTilePrefab = "Adventures/World/Fog/FogTile";
constexpr std::string_view CharacterPrefab = "Adventures/World/Character";
constexpr std::string_view CamerasPrefab = "Adventures/World/Cameras";
/// What the navigation reaches from a point: an object further from walkable ground cannot be walked to.
constexpr float ObjectReach = 0.9f;
/// The nodes of the level that Level.json may give components to, besides its areas and objects.
constexpr std::string_view FixedNodes[] = {"Root", "Ground", "Scenery", "Fog", "Character", "Cameras"};

/// A place in a source text, counted from 1.
struct Place {
    // A view, not a copy. Places are kept in cells and objects, so the file name they point to
    // must live as long as they do.
    std::string_view File;
    int Line = 1;
    int Column = 1;
};

// Place{"Level.json", 3, 7} with the message "bad" throws "Level.json:3:7: bad". Callers rely on
// it not returning: they use the checked pointer or value right after the test.
[[noreturn]] void Fail(const Place& place, std::string_view message) {
    throw std::invalid_argument(fmt::format("{}:{}:{}: {}", place.File, place.Line, place.Column, message));
}

/// The place of an offset into the text.
Place PlaceOf(std::string_view file, std::string_view text, size_t offset) {
    Place place{file};
    for (size_t i = 0; i < std::min(offset, text.size()); ++i) {
        if (text[i] == '\n') {
            ++place.Line;
            place.Column = 1;
        } else {
            ++place.Column;
        }
    }
    return place;
}

/// Where `needle` first stands in the text, after `from` if that is found; the text's start when it is not there.
Place Find(std::string_view file, std::string_view text, std::string_view needle, std::string_view from = {}) {
    size_t start = from.empty() ? 0 : text.find(from);
    if (start == std::string_view::npos)
        start = 0;
    const size_t at = text.find(needle, start);
    return PlaceOf(file, text, at == std::string_view::npos ? 0 : at);
}

std::string Quoted(std::string_view text) {
    return fmt::format("\"{}\"", text);
}

// Widening before rounding drops the noise of the float: 1.73f is about 1.73000002 as a double,
// becomes 1730 after scaling and rounding, and is written as 1.73.
double Rounded(float value) {
    return std::round(static_cast<double>(value) * 1000) / 1000;
}

// Compares ASCII ranges directly, so the answer does not depend on the locale. "old_well2" passes;
// an empty name, "old-well" and accented letters do not.
bool IsPlainName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    });
}

/// The characters of a line of UTF-8 text, each as its bytes.
std::vector<std::string_view> CharactersOf(std::string_view line) {
    std::vector<std::string_view> characters;
    for (size_t at = 0; at < line.size();) {
        const auto lead = static_cast<unsigned char>(line[at]);
        // The lead byte gives the length: 0xC3 starts two bytes, so "é" is one character and takes
        // one column of the map. A stray continuation byte, 0x80 to 0xBF, counts as one character,
        // so each round moves on by at least one byte.
        size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // A sequence cut off by the end of the line is shortened to the bytes that are left.
        length = std::min(length, line.size() - at);
        characters.push_back(line.substr(at, length));
        at += length;
    }
    return characters;
}

// What one character of the map stands for. An empty Area means the cell lies in no area: it gets
// no fog, and no object may stand on it.
struct LegendEntry {
    std::string Symbol;
    std::string Tile;
    std::string Area;
    bool Walkable = true;
};

// One cell found in the map. Kind points into the baker's legend, so the legend must not lose
// entries while cells exist.
struct MapCell {
    Vector3Int Cell{0};
    const LegendEntry* Kind = nullptr;
    Place At;
};

// One entry of "Objects" after its checks. Offset is added to the centre of Cell in the map's
// plane.
struct LevelObject {
    std::string Name;
    std::string Prefab;
    Vector3Int Cell{0};
    Vector2 Offset{0};
    /// About the upward axis, in degrees.
    float Rotation = 0;
    // Points into the parsed level, or is null when the object gives none; the level must stay
    // unchanged until the scene is written.
    const Json* Components = nullptr;
    Place At;
};

// Orders cells by row, then by column. z takes no part, so cells must keep it at 0, as ReadMap and
// CellOf do.
struct CellLess {
    bool operator()(Vector3Int a, Vector3Int b) const { return std::tie(a.y, a.x) < std::tie(b.y, b.x); }
};

/// Reads the level's sources and checks them against each other and the definitions, then writes the scene.
class LevelBaker {
public:
    // Keeps only a reference to the source, which must outlive the baker.
    explicit LevelBaker(const AdventureLevelSource& source) : _source(source) {}

    // The order is a dependency chain: the legend checks its areas against ReadAreas, the map
    // needs the legend, the start and the objects need the cells, and the checks need all of them.
    // Call it once for each baker: the readers append to members, so a second run would report the
    // first area as given twice.
    Json Bake() {
        _level = Parse(_source.LevelName, _source.Level);
        ReadLayout();
        ReadAreas();
        ReadLegend();
        ReadMap();
        ReadStart();
        ReadObjects();
        ReadFixedNodes();
        ReadSurroundings();
        CheckQuestObjects();
        CheckReachable();
        return Scene();
    }

private:
    Place LevelPlace(std::string_view needle, std::string_view from = {}) const {
        return Find(_source.LevelName, _source.Level, needle, from);
    }

    // Turns the parser's error into the same exception type that Fail throws, with the file in
    // front, so that callers meet one kind of failure for bad input.
    static Json Parse(std::string_view file, std::string_view text) {
        try {
            return Json::Parse(text);
        } catch (const JsonError& error) {
            throw std::invalid_argument(fmt::format("{}: {}", file, error.what()));
        }
    }

    // Words for the kind that was expected, to complete the sentence that Member writes.
    static std::string_view KindWords(Json::Kind kind) {
        switch (kind) {
        case Json::Kind::Array: return "a list";
        case Json::Kind::Object: return "an object";
        case Json::Kind::Text: return "a text";
        case Json::Kind::Bool: return "true or false";
        default: return "a number";
        }
    }

    /// The member, which must be of that kind when given; null when it is not there.
    const Json* Member(const Json& json, std::string_view name, Json::Kind kind, std::string_view context = {}) const {
        const Json* member = json.Find(name);
        if (member && member->GetKind() != kind)
            Fail(LevelPlace(Quoted(name), context),
                 fmt::format("\"{}\" is {}: {}", name, KindWords(kind), member->Dump()));
        return member;
    }

    // Expects a list: callers have had the kind checked by Member. One number, three numbers or a
    // text among them is refused.
    Vector2 PairOf(const Json& json, std::string_view name, std::string_view context) const {
        const Json::Items& items = json.AsArray();
        if (items.size() != 2 || !items[0].IsNumber() || !items[1].IsNumber())
            Fail(LevelPlace(Quoted(name), context), fmt::format("\"{}\" is two numbers: {}", name, json.Dump()));
        return {items[0].AsFloat(), items[1].AsFloat()};
    }

    // [2, 3] and [2.0, 3.0] pass, [2.5, 3] does not. Negative numbers pass too; it is for the
    // caller to look the cell up in the map. z is 0 so that the result compares equal to the map's
    // own cells.
    Vector3Int CellOf(const Json& json, std::string_view name, std::string_view context) const {
        const Vector2 pair = PairOf(json, name, context);
        if (pair.x != std::floor(pair.x) || pair.y != std::floor(pair.y))
            Fail(LevelPlace(Quoted(name), context),
                 fmt::format("\"{}\" is a cell, two whole numbers: {}", name, json.Dump()));
        return {static_cast<int>(pair.x), static_cast<int>(pair.y), 0};
    }

    // Comes first, because a level that is not an object has no members for the other readers to
    // look up.
    void ReadLayout() {
        if (!_level.IsObject())
            Fail({_source.LevelName}, "a level is an object");
        if (const Json* size = Member(_level, "CellSize", Json::Kind::Array)) {
            _layout.CellSize = PairOf(*size, "CellSize", {});
            // Sizes above zero also keep the edges of the hexagon from having no length, and
            // DistanceToCell divides by their squared length.
            if (_layout.CellSize.x <= 0 || _layout.CellSize.y <= 0)
                Fail(LevelPlace("\"CellSize\""), "a cell's width and height are above zero");
        } else {
            _layout.CellSize = {1.73f, 2.0f};
        }
    }

    // Fills the list of names, which keeps the order of the source for the scene, and the
    // components by name, which the legend uses to tell whether an area exists.
    void ReadAreas() {
        const Json* areas = Member(_level, "Areas", Json::Kind::Array);
        if (!areas || areas->AsArray().empty())
            Fail(LevelPlace("\"Areas\""), "a level has at least one area in \"Areas\"");
        for (const Json& area : areas->AsArray()) {
            const Json* name = area.IsObject() ? Member(area, "Name", Json::Kind::Text) : nullptr;
            if (!name || !IsPlainName(name->AsText()))
                Fail(LevelPlace(area.Dump().substr(0, 1), "\"Areas\""),
                     "an area has a \"Name\" of letters, digits and underscores");
            const std::string& id = name->AsText();
            if (std::find(_areaNames.begin(), _areaNames.end(), id) != _areaNames.end())
                Fail(LevelPlace(Quoted(id), "\"Areas\""), fmt::format("the area \"{}\" is given twice", id));
            _areaNames.push_back(id);
            _areaComponents[id] = ComponentsOf(area, id);
        }
    }

    void ReadLegend() {
        const Json* legend = Member(_level, "Legend", Json::Kind::Object);
        if (!legend || legend->AsObject().empty())
            Fail(LevelPlace("\"Legend\""), "a level has a \"Legend\" naming what each character of the map is");
        for (const auto& [symbol, kind] : legend->AsObject()) {
            const Place at = LevelPlace(Quoted(symbol), "\"Legend\"");
            // A space or a control character cannot be a symbol, since ReadMap takes a space as
            // the absence of a cell.
            if (CharactersOf(symbol).size() != 1 || static_cast<unsigned char>(symbol[0]) <= ' ')
                Fail(at,
                     fmt::format("\"{}\" is not one character of the map: a cell is one visible character", symbol));
            const Json* tile = kind.IsObject() ? Member(kind, "Tile", Json::Kind::Text, Quoted(symbol)) : nullptr;
            if (!tile || !IsPlainName(tile->AsText()))
                Fail(at, fmt::format("\"{}\" needs a \"Tile\": the name of a template in {}", symbol, TilesFolder));
            // The reference stays valid while more symbols are added, because a std::map does not
            // move its entries. The cells' Kind pointers rest on the same rule.
            LegendEntry& entry = _legend[symbol];
            // The members not named here take their defaults: no area, and walkable. The two
            // optional members below override them.
            entry = {.Symbol = symbol, .Tile = tile->AsText()};
            if (const Json* area = Member(kind, "Area", Json::Kind::Text, Quoted(symbol))) {
                if (!_areaComponents.contains(area->AsText()))
                    Fail(at, fmt::format("\"{}\" lies in the area \"{}\", which \"Areas\" does not list", symbol,
                                         area->AsText()));
                entry.Area = area->AsText();
            }
            if (const Json* walkable = Member(kind, "Walkable", Json::Kind::Bool, Quoted(symbol)))
                entry.Walkable = walkable->AsBool();
        }
    }

    // Neighbouring cells of a row stand two characters apart, and odd rows are shifted by one, so
    // the text looks like the hexagons it describes. Each visible character becomes one cell, kept
    // both by position and in reading order.
    void ReadMap() {
        std::vector<std::string_view> lines;
        std::string_view text = _source.Map;
        while (!text.empty()) {
            const size_t end = text.find('\n');
            std::string_view line = text.substr(0, end);
            // Files with Windows line ends would otherwise have a carriage return as the last
            // symbol of each line, which no legend can name.
            if (line.ends_with('\r'))
                line.remove_suffix(1);
            lines.push_back(line);
            text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        }
        // Rows are counted from the bottom, so blank lines at the end would push the whole map up.
        // Blank lines higher up are kept and count as rows.
        while (!lines.empty() && lines.back().find_first_not_of(' ') == std::string_view::npos)
            lines.pop_back();
        for (size_t index = 0; index < lines.size(); ++index) {
            // The last line is row 0, so that rows count up into the distance as the grid's do.
            const int row = static_cast<int>(lines.size() - 1 - index);
            // 0 for even rows, 1 for odd ones: cells of row 0 stand at indices 0, 2, 4 and those
            // of row 1 at 1, 3, 5.
            const int shift = row % 2;
            const std::vector<std::string_view> characters = CharactersOf(lines[index]);
            for (size_t column = 0; column < characters.size(); ++column) {
                const std::string_view symbol = characters[column];
                if (symbol == " ")
                    continue;
                // Places count from 1 while the indices count from 0. This is why the message
                // below speaks of odd columns for an unshifted row.
                const Place at{_source.MapName, static_cast<int>(index) + 1, static_cast<int>(column) + 1};
                if ((static_cast<int>(column) - shift) % 2 != 0 || static_cast<int>(column) < shift)
                    Fail(at, fmt::format("'{}' stands between two cells: the cells of row {} (counted from the "
                                         "bottom) are in the {} columns",
                                         symbol, row, shift ? "even" : "odd"));
                const auto kind = _legend.find(symbol);
                if (kind == _legend.end())
                    Fail(at, fmt::format("'{}' is not in the legend of {}", symbol, _source.LevelName));
                // Undoes the spacing: index 5 in row 1 gives (5 - 1) / 2 = 2, the cell [2, 1];
                // index 4 in row 0 gives [2, 0].
                const Vector3Int cell{(static_cast<int>(column) - shift) / 2, row, 0};
                _cells.emplace(cell, MapCell{.Cell = cell, .Kind = &kind->second, .At = at});
                _order.push_back(cell);
            }
        }
        if (_cells.empty())
            Fail({_source.MapName}, "the map has no cells");
        // An area without cells would be written as an empty tile map, so it is refused. Scene can
        // count on each area having at least one cell.
        for (const std::string& area : _areaNames)
            if (std::none_of(_order.begin(), _order.end(), [&](Vector3Int cell) { return AreaOf(cell) == area; }))
                Fail(LevelPlace(Quoted(area), "\"Areas\""),
                     fmt::format("the area \"{}\" has no cells in {}", area, _source.MapName));
    }

    // The cell must be on the map, or `at` throws std::out_of_range. Callers pass cells from the
    // map's own list or ones they have looked up before. An empty result means no area.
    const std::string& AreaOf(Vector3Int cell) const { return _cells.at(cell).Kind->Area; }

    // Takes any cell, also one off the map, which counts as not walkable. This keeps the search in
    // CheckReachable within the map's edges.
    bool IsWalkable(Vector3Int cell) const {
        const auto found = _cells.find(cell);
        return found != _cells.end() && found->second.Kind->Walkable;
    }

    // The start has to be walkable, since CheckReachable begins its search there without testing
    // it again.
    void ReadStart() {
        const Json* start = Member(_level, "Start", Json::Kind::Array);
        if (!start)
            Fail(LevelPlace("{"), "a level names the cell its character starts on in \"Start\"");
        _start = CellOf(*start, "Start", {});
        if (!IsWalkable(_start))
            Fail(LevelPlace("\"Start\""),
                 fmt::format("the start [{}, {}] is not a walkable cell of the map", _start.x, _start.y));
    }

    // Checks the component names and returns a copy of the block, or an empty object when there is
    // none. `context` is the owner's bare name; quotes are put round it to find the place in the
    // source.
    Json ComponentsOf(const Json& owner, std::string_view context) const {
        const Json* components = Member(owner, "Components", Json::Kind::Object, Quoted(context));
        if (!components)
            return Json::Object();
        for (const auto& [name, block] : components->AsObject()) {
            const Place at = LevelPlace(Quoted(name), Quoted(context));
            // Keys of a node that are not components, such as "name", "include" or "position",
            // begin with a small letter. Requiring a capital keeps a level from setting them
            // through its components.
            if (name.empty() || name[0] < 'A' || name[0] > 'Z')
                Fail(at, fmt::format("\"{}\" is not a component: their names begin with a capital letter", name));
            if (name == "PersistentId")
                Fail(at, "the persistent id of an object comes from its name, and is not given");
        }
        return *components;
    }

    void ReadObjects() {
        const Json* objects = Member(_level, "Objects", Json::Kind::Array);
        if (!objects)
            return;
        std::set<std::string> ids;
        // Each object's name is looked for after the one before, so that a name given twice is shown where it repeats.
        size_t cursor = _source.Level.find("\"Objects\"");
        for (const Json& object : objects->AsArray()) {
            const Json* name = object.IsObject() ? Member(object, "Name", Json::Kind::Text, "\"Objects\"") : nullptr;
            if (!name || !IsPlainName(name->AsText()))
                Fail(LevelPlace("{", "\"Objects\""),
                     "an object has a \"Name\" of letters, digits and underscores, unique in the level");
            LevelObject& placed = _objects.emplace_back();
            placed.Name = name->AsText();
            const size_t at = _source.Level.find(Quoted(placed.Name), cursor);
            // Steps one past the match, so a second object called "Well" is looked for behind the
            // first and the message points at the repetition.
            cursor = at == std::string::npos ? cursor : at + 1;
            placed.At = PlaceOf(_source.LevelName, _source.Level, at == std::string::npos ? cursor : at);
            const std::string context = fmt::format("\"Name\": \"{}\"", placed.Name);
            // Objects and areas share one set of names, so an object may not be called like an
            // area either.
            if (_names.contains(placed.Name) || std::count(_areaNames.begin(), _areaNames.end(), placed.Name))
                Fail(placed.At, fmt::format("the name \"{}\" is given twice", placed.Name));
            _names.insert(placed.Name);
            // The id is derived from the level's id and the object's name. Two different names
            // that led to the same id would pass the test above, so the ids are compared as well.
            if (!ids.insert(PersistentId::FromName(_source.Id, placed.Name)).second)
                Fail(placed.At, fmt::format("\"{}\" has the id of another object", placed.Name));
            const Json* prefab = Member(object, "Prefab", Json::Kind::Text, context);
            if (!prefab || prefab->AsText().empty())
                Fail(placed.At, fmt::format("\"{}\" names its template in \"Prefab\"", placed.Name));
            placed.Prefab = prefab->AsText();
            const Json* cell = Member(object, "Cell", Json::Kind::Array, context);
            if (!cell)
                Fail(placed.At, fmt::format("\"{}\" names the cell it stands on in \"Cell\"", placed.Name));
            placed.Cell = CellOf(*cell, "Cell", context);
            if (!_cells.contains(placed.Cell))
                Fail(placed.At, fmt::format("\"{}\" stands on [{}, {}], which is not a cell of the map", placed.Name,
                                            placed.Cell.x, placed.Cell.y));
            // Objects are written as children of their area, so one that lies in none would have
            // no node to go under.
            if (AreaOf(placed.Cell).empty())
                Fail(placed.At, fmt::format("\"{}\" stands on [{}, {}], which lies in no area", placed.Name,
                                            placed.Cell.x, placed.Cell.y));
            if (const Json* offset = Member(object, "Offset", Json::Kind::Array, context))
                placed.Offset = PairOf(*offset, "Offset", context);
            // Looked up without Member because IsNumber is the test wanted here, not a match with
            // one given kind.
            if (const Json* rotation = object.Find("Rotation")) {
                if (!rotation->IsNumber())
                    Fail(LevelPlace("\"Rotation\"", context),
                         fmt::format("\"Rotation\" is a number of degrees: {}", rotation->Dump()));
                placed.Rotation = rotation->AsFloat();
            }
            placed.Components = object.Find("Components");
            // Called for its checks alone, and the returned copy is dropped: it refuses a block
            // that is not an object, which Scene takes for granted when it follows the pointer.
            ComponentsOf(object, placed.Name);
        }
    }

    void ReadFixedNodes() {
        const Json* nodes = Member(_level, "Nodes", Json::Kind::Object);
        if (!nodes)
            return;
        for (const auto& [name, node] : nodes->AsObject()) {
            if (std::find(std::begin(FixedNodes), std::end(FixedNodes), name) == std::end(FixedNodes))
                Fail(LevelPlace(Quoted(name), "\"Nodes\""),
                     fmt::format("\"{}\" is not one of the level's nodes: Root, Ground, Scenery, Fog, Character, "
                                 "Cameras",
                                 name));
            if (!node.IsObject())
                Fail(LevelPlace(Quoted(name), "\"Nodes\""), fmt::format("\"{}\" is an object", name));
            // Each entry of "Nodes" is itself the block of components. Wrapping it lets
            // ComponentsOf apply the same rules as for areas and objects.
            Json owner = Json::Object({{"Components", node}});
            _nodeComponents[name] = ComponentsOf(owner, name);
        }
    }

    /// The template of what lies round the map, drawn in the level's own coordinates: the land the ground stands on.
    void ReadSurroundings() {
        if (const Json* surroundings = Member(_level, "Surroundings", Json::Kind::Text)) {
            if (surroundings->AsText().empty())
                Fail(LevelPlace("\"Surroundings\""), "\"Surroundings\" names a template");
            _surroundings = surroundings->AsText();
        }
    }

    // The chest is compared whole and the folder as a prefix: "Adventures/World/QuestObjects/Well"
    // and "Adventures/World/Chest" are quest objects, "Adventures/World/ChestLid" is not.
    static bool IsQuestObject(std::string_view prefab) {
        return prefab.starts_with(QuestObjectsFolder) || prefab == ChestPrefab;
    }

    // Compares both ways: each quest object defined for this adventure needs an object of that
    // name in the level, and each quest object in the level needs a definition. Without
    // definitions the known list stays empty, so a level passes only if it places no quest
    // objects.
    void CheckQuestObjects() const {
        std::vector<std::pair<std::string, Place>> known;
        if (!_source.Definitions.empty()) {
            const Json definitions = Parse(_source.DefinitionsName, _source.Definitions);
            const Json* adventures = definitions.IsObject() ? definitions.Find("Adventures") : nullptr;
            // Parts of the definitions that have another shape than expected are skipped, not
            // reported; only the level's own sources are checked strictly.
            for (const Json& adventure : adventures && adventures->IsArray() ? adventures->AsArray() : Json::Items{}) {
                const Json* id = adventure.IsObject() ? adventure.Find("Id") : nullptr;
                if (!id || !id->IsText() || id->AsText() != _source.Id)
                    continue;
                const Json* objects = adventure.Find("QuestObjects");
                for (const Json& object : objects && objects->IsArray() ? objects->AsArray() : Json::Items{})
                    if (const Json* objectId = object.IsObject() ? object.Find("Id") : nullptr;
                        objectId && objectId->IsText())
                        known.emplace_back(objectId->AsText(), Find(_source.DefinitionsName, _source.Definitions,
                                                                    Quoted(objectId->AsText()), Quoted(_source.Id)));
            }
        }
        for (const auto& [id, at] : known)
            if (!_names.contains(id))
                Fail(at, fmt::format("the quest object \"{}\" has no object in the level {}", id, _source.Id));
        for (const LevelObject& object : _objects)
            if (IsQuestObject(object.Prefab) &&
                std::none_of(known.begin(), known.end(), [&](const auto& entry) { return entry.first == object.Name; }))
                Fail(object.At,
                     fmt::format("\"{}\" is a quest object, and the adventure {} in {} has none of that id",
                                 object.Name, _source.Id,
                                 _source.DefinitionsName.empty() ? "Defs/Adventures.json" : _source.DefinitionsName));
    }

    /// How far a point of the map's plane lies from the hexagon of the cell: zero inside it.
    float DistanceToCell(Vector2 point, Vector3Int cell) const {
        const Vector2 centre = _layout.CellCenter(cell);
        const float w = _layout.CellSize.x / 2, h = _layout.CellSize.y / 2;
        // Counterclockwise, with a corner at the top and at the bottom. The sign test below
        // depends on this direction; the other way round, inside and outside would change places.
        const Vector2 corners[] = {{w, h / 2}, {0, h}, {-w, h / 2}, {-w, -h / 2}, {0, -h}, {w, -h / 2}};
        const Vector2 local = point - centre;
        bool inside = true;
        float nearest = std::numeric_limits<float>::max();
        for (int i = 0; i < 6; ++i) {
            const Vector2 a = corners[i], b = corners[(i + 1) % 6];
            const Vector2 edge = b - a;
            if (edge.x * (local.y - a.y) - edge.y * (local.x - a.x) < 0)
                inside = false;
            // The clamp keeps the nearest point on the edge itself; without it the distance would
            // be taken to the endless line through it and come out too small beyond the corners.
            const float along = std::clamp(glm::dot(local - a, edge) / glm::dot(edge, edge), 0.0f, 1.0f);
            nearest = std::min(nearest, glm::length(local - (a + edge * along)));
        }
        return inside ? 0.0f : nearest;
    }

    /// Every walkable cell is reached from the start over neighbours, obstacles being ground that opens; every object
    /// stands within reach of walkable ground.
    void CheckReachable() const {
        std::set<Vector3Int, CellLess> reached{_start};
        std::deque<Vector3Int> next{_start};
        while (!next.empty()) {
            const Vector3Int cell = next.front();
            next.pop_front();
            // `insert` reports whether the cell is new, so each cell enters the queue once and the
            // search ends.
            for (const Vector3Int& neighbour : HexLayout::Neighbours(cell))
                if (IsWalkable(neighbour) && reached.insert(neighbour).second)
                    next.push_back(neighbour);
        }
        for (const Vector3Int& cell : _order)
            if (IsWalkable(cell) && !reached.contains(cell))
                Fail(_cells.at(cell).At, fmt::format("the ground [{}, {}] cannot be reached from the start [{}, {}]",
                                                     cell.x, cell.y, _start.x, _start.y));
        // All walkable cells are measured, not just the object's own, because that cell may be
        // scenery and the offset may move the object out of it. An object over walkable ground has
        // distance 0.
        for (const LevelObject& object : _objects) {
            const Vector2 point = PointOf(object);
            float nearest = std::numeric_limits<float>::max();
            for (const Vector3Int& cell : _order)
                if (IsWalkable(cell))
                    nearest = std::min(nearest, DistanceToCell(point, cell));
            if (nearest > ObjectReach)
                Fail(object.At, fmt::format("\"{}\" stands {:.2f} from walkable ground, further than {} that the "
                                            "character reaches",
                                            object.Name, nearest, ObjectReach));
        }
    }

    Vector2 PointOf(const LevelObject& object) const { return _layout.CellCenter(object.Cell) + object.Offset; }

    // The map's plane is the scene's floor: the point's y becomes the third coordinate and the
    // height is 0. The point (1.73, 1.5) gives [1.73, 0, 1.5].
    Json Position(Vector2 point) const { return Json::Array({Rounded(point.x), 0.0, Rounded(point.y)}); }

    static Json CellJson(Vector3Int cell) { return Json::Array({cell.x, cell.y, cell.z}); }

    /// A tile map of the cells, each showing the template that `prefab` names for it; an empty prefab paints a tile
    /// that shows nothing.
    Json Tilemap(const std::vector<Vector3Int>& cells, const std::function<std::string(Vector3Int)>& prefab) const {
        std::vector<std::string> palette;
        Json painted = Json::Array();
        for (const Vector3Int& cell : cells) {
            const std::string key = prefab(cell);
            auto found = std::find(palette.begin(), palette.end(), key);
            // `insert` returns the place of the new entry. The old iterator may not be used after
            // it, as the vector can move its contents when it grows.
            if (found == palette.end())
                found = palette.insert(palette.end(), key);
            painted.Add(Json::Object({{"Cell", CellJson(cell)}, {"Tile", static_cast<int>(found - palette.begin())}}));
        }
        Json tiles = Json::Array();
        for (const std::string& key : palette)
            tiles.Add(key.empty() ? Json::Object() : Json::Object({{"Prefab", key}}));
        const Json layout =
            Json::Object({{"CellSize", Json::Array({Rounded(_layout.CellSize.x), Rounded(_layout.CellSize.y)})}});
        return Json::Object({{"Layout", layout}, {"Palette", std::move(tiles)}, {"Cells", std::move(painted)}});
    }

    // A node with its name and a copy of the given components. Callers then add the keys that the
    // baker itself decides.
    Json Node(std::string_view name, const Json& components) const {
        Json node = Json::Object({{"name", std::string(name)}});
        for (const auto& [component, block] : components.AsObject())
            node.Set(component, block);
        return node;
    }

    // A node that "Nodes" does not mention gets only its name.
    Json FixedNode(std::string_view name) const {
        const auto found = _nodeComponents.find(std::string(name));
        return Node(name, found == _nodeComponents.end() ? Json::Object() : found->second);
    }

    // Writes the tree from members that have already been checked, so it has no failures of its
    // own to report. Children are added in a fixed order, from the surroundings to the cameras,
    // and the surroundings and scenery are left out when there are none.
    Json Scene() const {
        // One pass sorts the cells: each is either ground or scenery, and is fogged as well if it
        // belongs to an area. The lists keep the order of the map.
        std::vector<Vector3Int> ground, scenery, fogged;
        for (const Vector3Int& cell : _order) {
            (IsWalkable(cell) ? ground : scenery).push_back(cell);
            if (!AreaOf(cell).empty())
                fogged.push_back(cell);
        }
        const auto tileOf = [this](Vector3Int cell) { return std::string(TilesFolder) + _cells.at(cell).Kind->Tile; };

        Json root = FixedNode("Root");
        // The level addresses this node as "Root", but in the scene it bears the level's id.
        root.Set("name", _source.Id);
        root.Set("AdventureLevel", Json::Object());
        // Builds the level's services in the scene's own container once the tree is made.
        root.Set("AdventureSceneInstaller", Json::Object());
        Json values = Json::Array();
        // Uses the same list as the fog's tile map below, so a cell has a "Fog" value exactly when
        // it has a fog tile.
        for (const Vector3Int& cell : fogged)
            values.Add(Json::Object({{"Key", "Fog"}, {"Cell", CellJson(cell)}, {"Value", 2}}));
        root.Set("GridInformation", Json::Object({{"Values", std::move(values)}}));

        Json children = Json::Array();
        if (!_surroundings.empty())
            children.Add(Json::Object({{"name", "Surroundings"}, {"include", _surroundings}}));
        Json groundNode = FixedNode("Ground");
        groundNode.Set("layer", "GalleryFloor");
        groundNode.Set("Tilemap", Tilemap(ground, tileOf));
        children.Add(std::move(groundNode));
        if (!scenery.empty()) {
            Json sceneryNode = FixedNode("Scenery");
            sceneryNode.Set("Tilemap", Tilemap(scenery, tileOf));
            children.Add(std::move(sceneryNode));
        }
        Json fogNode = FixedNode("Fog");
        fogNode.Set("Tilemap", Tilemap(fogged, [](Vector3Int) { return std::string(FogTilePrefab); }));
        children.Add(std::move(fogNode));

        Json areas = Json::Array();
        // Each object is written once: its cell belongs to a single area, the legend allows only
        // listed areas, and ReadObjects refused objects outside them.
        for (const std::string& id : _areaNames) {
            std::vector<Vector3Int> cells;
            std::copy_if(_order.begin(), _order.end(), std::back_inserter(cells),
                         [&](Vector3Int cell) { return AreaOf(cell) == id; });
            Json area = Node(id, _areaComponents.at(id));
            area.Set("Tilemap", Tilemap(cells, [](Vector3Int) { return std::string(AreaCellPrefab); }));
            Json objects = Json::Array();
            for (const LevelObject& object : _objects) {
                if (AreaOf(object.Cell) != id)
                    continue;
                Json node = Node(object.Name, object.Components ? *object.Components : Json::Object());
                node.Set("include", object.Prefab);
                node.Set("position", Position(PointOf(object)));
                // Left out when it is zero. The angle goes in the middle, the upward axis, in line
                // with the zero height in Position.
                if (object.Rotation != 0)
                    node.Set("rotation", Json::Array({0.0, Rounded(object.Rotation), 0.0}));
                node.Set("PersistentId", Json::Object({{"Guid", PersistentId::FromName(_source.Id, object.Name)}}));
                objects.Add(std::move(node));
            }
            if (!objects.AsArray().empty())
                area.Set("children", std::move(objects));
            areas.Add(std::move(area));
        }
        children.Add(Json::Object({{"name", "Areas"}, {"children", std::move(areas)}}));

        Json character = FixedNode("Character");
        character.Set("include", std::string(CharacterPrefab));
        // The character and the cameras both begin at the centre of the start cell.
        character.Set("position", Position(_layout.CellCenter(_start)));
        children.Add(std::move(character));
        Json cameras = FixedNode("Cameras");
        cameras.Set("include", std::string(CamerasPrefab));
        cameras.Set("position", Position(_layout.CellCenter(_start)));
        children.Add(std::move(cameras));
        root.Set("children", std::move(children));
        return root;
    }

    const AdventureLevelSource& _source;
    // Objects keep pointers to their components in here, so it must not change after ReadObjects.
    Json _level;
    HexLayout _layout;
    std::vector<std::string> _areaNames;
    std::map<std::string, Json> _areaComponents;
    std::map<std::string, Json> _nodeComponents;
    // std::less<> lets ReadMap look up a view of the map's text without making a string for each
    // character.
    std::map<std::string, LegendEntry, std::less<>> _legend;
    std::map<Vector3Int, MapCell, CellLess> _cells;
    /// The cells as the map lists them, from the top line down, each line from the left.
    std::vector<Vector3Int> _order;
    Vector3Int _start{0};
    std::string _surroundings;
    std::vector<LevelObject> _objects;
    // The names of objects only, for finding repetitions and for matching quest objects; areas
    // have their own list.
    std::set<std::string> _names;
};

} // namespace

// The source has to live only for this call, because the returned scene is a value of its own.
Json BakeAdventureLevel(const AdventureLevelSource& source) {
    return LevelBaker(source).Bake();
}

// A claimed file ends in one of three ways: a map beside its level is passed over, a Level.json in
// its place becomes a baking step, and anything else becomes a step that fails. The mistake is
// thus raised when that step runs, not here, where it would stop the planning of the other files.
void PlanAdventureLevels(BakePlan& plan) {
    const fs::path definitions = plan.Source() / "Defs" / "Adventures.json";
    for (const fs::path& file : plan.Claim("Adventures")) {
        const std::string name = plan.NameOf(file);
        // True only exactly one folder down: Adventures/Mill/Level.json fits, while
        // Adventures/Level.json and Adventures/Mill/Old/Level.json do not.
        const bool inAdventure = file.parent_path().parent_path() == plan.Source() / "Adventures";
        // Such a map is an input of its level's step and needs none of its own. A map without a
        // level falls through to the failing step.
        if (inAdventure && file.filename() == "Map.txt" && fs::exists(file.parent_path() / "Level.json"))
            continue;
        if (!inAdventure || file.filename() != "Level.json") {
            plan.Add({.Name = name, .Inputs = {file}, .Code = "tools/bake/adventure_level_step.cpp", .Run = [] {
                          throw std::invalid_argument(
                              "an adventure's folder Adventures/<Id> holds only its Level.json and Map.txt");
                          // Not reached, but it gives the lambda its return type; with the throw
                          // alone that would be void.
                          return std::vector<BakedFile>{};
                      }});
            continue;
        }
        const fs::path map = file.parent_path() / "Map.txt";
        std::vector<fs::path> inputs{file};
        // Only files that exist are listed as inputs. A missing map is reported when the step
        // runs, and missing definitions are allowed.
        for (const fs::path& input : {map, definitions})
            if (fs::exists(input))
                inputs.push_back(input);
        // The lambda holds copies of the paths and names, since the loop's variables are gone once
        // the planning is over.
        plan.Add({.Name = name,
                  .Inputs = inputs,
                  .Code = "tools/bake/adventure_level_step.cpp",
                  .Run = [file, map, definitions, name, mapName = plan.NameOf(map),
                          definitionsName = plan.NameOf(definitions)] {
                      if (!fs::exists(map))
                          throw std::invalid_argument(fmt::format("there is no {} beside it", mapName));
                      // The folder's name is the adventure's id: it is matched against "Id" in the
                      // definitions, goes into the objects' persistent ids and names the file that
                      // is written. For Adventures/Mill/Level.json that is Templates/Mill.json.
                      const std::string id = file.parent_path().filename().string();
                      const AdventureLevelSource source{
                          .Id = id,
                          .MapName = mapName,
                          .Map = Engine::ReadFile(map),
                          .LevelName = name,
                          .Level = Engine::ReadFile(file),
                          .DefinitionsName = definitionsName,
                          .Definitions = fs::exists(definitions) ? Engine::ReadFile(definitions) : std::string{}};
                      return std::vector<BakedFile>{{"Templates/" + id + ".json", BakeAdventureLevel(source).Dump()}};
                  }});
    }
}

} // namespace TansyBrook
