/*
 * Describes a small family of plants and a save that holds them, then moves it between JSON and
 * objects. The DESCRIBE blocks supply the names, order and base types that reading, writing and
 * dotted paths rely on. Reading either builds a new object or fills an existing one.
 */
#include "runtime/types/serializer.h"

#include "runtime/types/describe.h"
#include "runtime/values/ordered_map.h"
#include "support/game_test.h"

namespace Engine {
namespace {

using Serializer = GameTest;

// The gap between 0 and 4 and the one-byte type let the tests tell names, numbers and range errors
// apart.
enum class Season : uint8_t { Spring, Summer = 4 };
DESCRIBE_ENUM(Season, Spring, Summer);

class PlantDef : public virtual Object {
public:
    int Height = 1;
};
class RoseDef : public PlantDef {
public:
    Color Petals;
};
class WildRoseDef : public RoseDef {};

struct BedSave {
    std::string Name;
    Season Sown = Season::Spring;
    std::optional<float> Water;
    std::vector<Ref<PlantDef>> Plants;
    OrderedMap<Season, std::vector<int>> Visits;
};

DESCRIBE(PlantDef) {
    // Makes $Type compulsory wherever a PlantDef is read, as the error test shows.
    ABSTRACT();
    FIELD(Height);
}
DESCRIBE(RoseDef, PlantDef) {
    FIELD(Petals);
}
DESCRIBE(WildRoseDef, RoseDef) {}
DESCRIBE(BedSave) {
    // The order of these lines is the order in which ToJson writes the members.
    FIELD(Name);
    FIELD(Sown);
    FIELD(Water);
    FIELD(Plants);
    FIELD(Visits);
}

TEST_F(Serializer, ReadsBackWhatItWritesInTheOrderOfTheDescription) {
    const Json json =
        Json::Parse(R"({"Name":"North","Sown":4,"Water":0.1,"Plants":[{"$Type":"RoseDef","Height":3,)"
                    R"("Petals":{"r":1.0,"g":0.0,"b":0.0,"a":1.0}},null],"Visits":{"Summer":[2,3],"Spring":[]}})");

    EXPECT_EQ(ToJson(FromJson<BedSave>(json)).Dump(), json.Dump());
}

TEST_F(Serializer, FillsInPlaceAndPicksKindsByNameOrByPartOfIt) {
    BedSave bed{.Name = "Kept", .Plants = {New<RoseDef>()}};

    // Ignoring case matches "sown" and "$type", and "Wild" is enough to find WildRoseDef.
    // Appending keeps the existing rose at 0 and puts the new plant at 1.
    PopulateFromJson(Json::Parse(R"({"sown": "summer", "Plants": [{"$type": "Wild", "Petals": "#FF000080"}]})"), bed,
                     {.IgnoreCase = true, .AppendToLists = true});

    EXPECT_EQ(bed.Name, "Kept");
    EXPECT_EQ(bed.Sown, Season::Summer);
    ASSERT_EQ(bed.Plants.size(), 2u);
    // The alpha byte 80 is 128 of 255, about 0.502.
    EXPECT_NEAR(bed.Plants[1].As<WildRoseDef>()->Petals.a, 0.5, 0.01);
}

TEST_F(Serializer, AnErrorNamesTheMember) {
    // The path in a message joins members, list indexes and map keys, as in Visits.Spring[0].
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Name": 5})", "Name: expected a text, found an integer"},
        {R"({"Sown": 300})", "Sown: 300 is not a value of Season"},
        {R"({"Plants": [{"Height": 1}]})", "Plants[0]: Can't deserialize class PlantDef without $Type property."},
        {R"({"Plants": [null, {"$Type": "Oak"}]})", "Plants[1]: Type with typeName=Oak not found."},
        {R"({"Visits": {"Spring": [3000000000]}})", "Visits.Spring[0]: 3000000000 is not a value of int"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { FromJson<BedSave>(Json::Parse(text)); }, testing::ThrowsMessage<SerializationError>(message));
    }
}

TEST_F(Serializer, DottedPathsReachThroughListsAndReferences) {
    BedSave bed{.Plants = {New<RoseDef>()}};

    // The list holds PlantDef references, so Petals is found only through the object's real type.
    // The whole number 1 is accepted for a float.
    SetAtPath(PlaceOf(bed), "Plants.0.Petals.g", 1);

    EXPECT_EQ(GetAtPath(PlaceOf(bed), "Plants.0.Petals").As<Color>(), (Color{0, 1, 0, 0}));
    EXPECT_THROW(GetAtPath(PlaceOf(bed), "Plants.1.Height"), TypeError);
    EXPECT_THROW(SetAtPath(PlaceOf(bed), "Name", 1), TypeError);
}

} // namespace
} // namespace Engine
