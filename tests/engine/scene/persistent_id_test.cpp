/*
 * Pins down that ids derived from two strings repeat for the same pair and change with either
 * string, and that a template's check reports a malformed one.
 */
#include "engine/scene/persistent_id.h"

#include <gmock/gmock.h>

#include "engine/scene/template.h"
#include "support/game_test.h"

namespace Engine {
namespace {

TEST(PersistentIdTest, IdsFromNamesAreWellFormedStableAndApart) {
    const std::string bridge = PersistentId::FromName("FoggyRavine_1", "Level/Bridge");
    EXPECT_TRUE(PersistentId::IsWellFormed(bridge)) << bridge;
    // Index 14 opens the third group (8 + 1 + 4 + 1), where a UUID keeps its version; 5 is the
    // name-based kind.
    EXPECT_EQ(bridge[14], '5');
    EXPECT_EQ(PersistentId::FromName("FoggyRavine_1", "Level/Bridge"), bridge);
    EXPECT_NE(PersistentId::FromName("FoggyRavine_1", "Level/Bridge_2"), bridge);
    EXPECT_NE(PersistentId::FromName("FoggyRavine_2", "Level/Bridge"), bridge);
    // In turn: empty, no dashes, an uppercase digit, a last group of 11, an underscore for a dash.
    for (const std::string_view bad : {"", "0123456789abcdef0123456789abcdef", "0123456A-89ab-cdef-0123-456789abcdef",
                                       "01234567-89ab-cdef-0123-456789abcde", "01234567_89ab-cdef-0123-456789abcdef"})
        EXPECT_FALSE(PersistentId::IsWellFormed(bad)) << bad;
}

using PersistentIdCheckTest = GameTest;

TEST_F(PersistentIdCheckTest, AMalformedIdFailsTheCheck) {
    // Nothing is instantiated: Check alone must find the bad id.
    const auto source = New<Template>("Obstacle", Json::Parse(R"({"PersistentId": {"Guid": "tree-1"}})"));
    EXPECT_THAT(source->Check(), testing::ElementsAre(testing::HasSubstr("'tree-1' is not an id")));
}

} // namespace
} // namespace Engine
