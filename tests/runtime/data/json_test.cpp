/*
 * Feeds texts to the tree parser and to the streaming reader, and compares what is written back or
 * thrown. The tree tests cover order, number kinds, lenient syntax and error positions. The stream
 * test shows a handler steering the reader from inside its callbacks.
 */
#include "runtime/data/json.h"
#include "runtime/data/json_stream.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

namespace Engine {
namespace {

using namespace testing;

TEST(Json, KeepsOrderKindsAndDigitsThroughARoundTrip) {
    const std::string text =
        R"({"z":[1,-9223372036854775808,0.1,2.0,1e+30],"a":{"t":"é\n\u0000\"","n":null},"b":true})";
    const Json value = Json::Parse(text);
    EXPECT_EQ(value.Dump(), text);
    EXPECT_EQ(Json::Parse(value.Dump(false)), value);
    // The float 0.1f keeps its short digits instead of widening to 0.10000000149.
    EXPECT_EQ(Json::Array({0.1f, NAN, -INFINITY}).Dump(), "[0.1,NaN,-Infinity]");
    EXPECT_EQ(Json::Parse("[NaN,-Infinity]").Dump(), "[NaN,-Infinity]");
}

TEST(Json, AcceptsHandWrittenTextAndTakesTheLastOfRepeatedMembers) {
    // The repeated "a" takes the last value but keeps its first place, ahead of "b".
    EXPECT_EQ(Json::Parse("\xEF\xBB\xBF{ // note\n \"a\": [1,], \"b\": 2, \"a\": 3, }").Dump(), R"({"a":3,"b":2})");

    std::string large = "{";
    for (int i = 0; i < 200; ++i)
        large += fmt::format("\"k{}\":{},", i % 100, i);
    // Each key occurs twice: k99 is first 99, then 199.
    const Json value = Json::Parse(large + "}");
    EXPECT_EQ(value.AsObject().size(), 100u);
    EXPECT_EQ(value.At("k99").AsInt(), 199);
}

TEST(Json, BadTextGivesItsPosition) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "line 1, column 1"},          {"{\n  \"a\": tru\n}", "line 2"},
        {"[1]\n\n x", "line 3, column 2"}, {std::string("1\0x", 3), "line 1, column 2"},
        {"[1e999]", "line 1, column 2"},   {std::string(1'000'000, '['), "nested more than"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { Json::Parse(text); }, ThrowsMessage<JsonError>(HasSubstr(message)));
}

TEST(Json, RefusesLossyConversions) {
    EXPECT_EQ(Json(2.0).AsInt(), 2);
    // In turn: a fraction, a number beyond 64 bits, no number, one more than INT32_MAX, and a
    // text, which is not parsed.
    for (const Json& value : {Json(2.5), Json(1e19), Json(NAN), Json(int64_t{1} << 31), Json("2")})
        EXPECT_THROW(value.AsInt(), JsonError);
}

TEST(Json, CanBeAssignedItsOwnMember) {
    Json value = Json::Parse(R"({"a":{"b":["long enough to live on the heap"]}})");
    // The source lives inside the value being overwritten, so it must be taken out before the old
    // tree is released.
    value = value.At("a");
    value = std::move(*value.Find("b"));
    EXPECT_EQ(value.Dump(), R"(["long enough to live on the heap"])");
}

TEST(JsonStream, AHandlerCanStopEarlyOrFailWithAPosition) {
    struct FirstInteger : JsonHandler {
        void OnInteger(int64_t value) override {
            Value = value;
            Stop();
        }
        void OnText(std::string_view) override { throw JsonError("no texts"); }
        int64_t Value = 0;
    } stopping, failing;

    // Stopping at 7 leaves the rest unread, so the garbage and the missing bracket raise no error.
    ReadJson("[7, 8, garbage", stopping);
    EXPECT_EQ(stopping.Value, 7);
    EXPECT_THAT([&] { ReadJson("[\n\"x\"]", failing); },
                ThrowsMessage<JsonError>(AllOf(HasSubstr("line 2"), HasSubstr("no texts"))));
    EXPECT_THROW(JsonWriter().BeginArray().Take(), JsonError);
}

} // namespace
} // namespace Engine
