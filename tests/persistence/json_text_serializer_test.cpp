/*
 * Checks that an object held through an interface is written with its type's name in "$Type" and
 * found again by that name or by an alias.
 */
#include "persistence/serializers/json_text_serializer.h"

#include "runtime/data/json.h"
#include "runtime/types/describe.h"
#include "runtime/values/math.h"
#include "support/game_test.h"

namespace TansyBrook {
namespace {

struct IPostedItem : virtual Object {};
DESCRIBE(IPostedItem) {
    ABSTRACT();
}

struct PostedParcel : IPostedItem {
    Vector3 Size{};
    Ref<IPostedItem> Inner;
};
DESCRIBE(PostedParcel, IPostedItem) {
    ALIAS("PostedBox");
    FIELD(Size);
    FIELD(Inner);
}

using JsonTextSerializerTest = GameTest;

TEST_F(JsonTextSerializerTest, KindsAreWrittenByNameAndFoundByNameOrAlias) {
    const auto serializer = New<ConverterJsonTextSerializer>();
    const auto read = [&](std::string_view json) { return serializer->Deserialize<Ref<IPostedItem>>(json); };

    // Three liberties in one text: the keys are in lower case, "$Type" comes last and holds the
    // alias. Written back, the type's own name comes first, and the null Inner is left out.
    const Ref<IPostedItem> item = read(R"({"size": {"x": 0.5, "y": 1.5, "z": 2.5}, "$Type": "PostedBox"})");
    EXPECT_EQ(serializer->Serialize(item, true), R"({"$Type":"PostedParcel","Size":{"x":0.5,"y":1.5,"z":2.5}})");
    // The other serializer, by contrast, does write the null field.
    EXPECT_THAT(New<EngineJsonTextSerializer>()->Serialize(item, false), testing::HasSubstr("\"Inner\": null\n"));

    const auto fails = [](const char* message) { return testing::ThrowsMessage<JsonError>(testing::StrEq(message)); };
    EXPECT_THAT([&] { read(R"({"$Type": "Parcel"})"); }, fails("Type with typeName=Parcel not found"));
    EXPECT_THAT([&] { read("{}"); }, fails("Can't deserialize class of interface IPostedItem without $Type property"));
}

} // namespace
} // namespace TansyBrook
