/*
 * Lays out short rich-text labels in boxes of chosen sizes and checks the text that remains, the
 * line breaks, the shrinking and cutting off, and the way points map back to characters and links.
 * Make builds a label on a node of its own, and LinesOf flattens the layout's lines into one
 * string, so that tables of cases can state the breaks as text. Widths and heights are mostly
 * taken from the same font, so the cases rarely depend on its exact metrics.
 */
#include "engine/ui/graphics/text.h"

#include "support/game_test.h"

namespace Engine {
namespace {

class TextGraphicTest : public GameTest {
protected:
    static Ref<Text> Make(std::string text, Vector2 size) {
        const auto node = SceneObject::Create("Label");
        node->SetSize(size);
        const auto label = node->AddComponent<Text>();
        label->SetText(std::move(text));
        return label;
    }

    /// The lines of a plain ASCII text, joined by "|".
    static std::string LinesOf(const Ref<Text>& label) {
        // Bars go in from the last line back, because each one shifts the characters behind it and
        // would put later FirstCharacter values out of place. The first line gets none.
        std::string text = label->PlainText();
        const auto& lines = label->Layout().Lines;
        for (size_t line = lines.size() - 1; line > 0; --line)
            text.insert(lines[line].FirstCharacter, "|");
        return text;
    }
};

TEST_F(TextGraphicTest, TagsAreTakenOutOnlyWhenWellFormed) {
    // Tags may overlap, but one that is unclosed, unopened, unknown or given a bad value stays as
    // typed. A sprite leaves no character, and a byte that is not valid UTF-8 becomes U+FFFD.
    const std::pair<std::string, std::string> cases[] = {{"<b>a<i>b</b>c</i>", "abc"},
                                                         {"<color=#FF000080>я</color><size=50%>b</size>", "яb"},
                                                         {"1 < 2 <b>and</b> 3 > 2", "1 < 2 and 3 > 2"},
                                                         {"<link=shop>open", "<link=shop>open"},
                                                         {"a</b><q>b</q>", "a</b><q>b</q>"},
                                                         {"<size=-3>a</size>", "<size=-3>a</size>"},
                                                         {"<color=#GG0000>a</color>", "<color=#GG0000>a</color>"},
                                                         {"5<sprite=Icons/Gold>", "5"},
                                                         {"a\xFF<", "a\uFFFD<"}};
    for (const auto& [source, shown] : cases)
        EXPECT_EQ(Make(source, {500, 100})->PlainText(), shown);
}

TEST_F(TextGraphicTest, LinesBreakAtSpacesHyphensAndOnlyThenWithinWords) {
    // The box is exactly as wide as "nnn nnn". Spaces at a line's end may hang over the edge, so
    // the next line starts with a letter. A hyphen that begins a number is no place to break.
    const float width = Make("nnn nnn", {})->PreferredWidth();
    const std::pair<std::string, std::string> cases[] = {{"nnn nnn", "nnn nnn"},
                                                         {"nnn nnn   nnn", "nnn nnn   |nnn"},
                                                         {"nnnn-nnnn", "nnnn-|nnnn"},
                                                         {"nnnn -1234", "nnnn |-1234"},
                                                         {"nnnnnnnnn", "nnnnnn|nnn"},
                                                         {"n\n\nn\n", "n\n|\n|n\n|"},
                                                         {"", ""}};
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(LinesOf(Make(text, {width, 500})), lines);
    // Two words fit on the first line and the third takes another, hence twice the height of one
    // line.
    EXPECT_FLOAT_EQ(Make("nnn nnn nnn", {width, 0})->PreferredHeight(), 2 * Make("n", {width, 0})->PreferredHeight());
    // Even with no width at all, a line takes one character.
    EXPECT_EQ(LinesOf(Make("ab", {0, 0})), "a|b");
}

TEST_F(TextGraphicTest, ItShrinksBeforeSplittingAWordAndIsCutOffLast) {
    const auto label = Make("Достопримечательности", {360, 200});
    label->SetMinFontSize(20);
    // The font shrinks until the whole word fits the width of 360, so it nearly fills the box on a
    // single line.
    EXPECT_EQ(label->Layout().Lines.size(), 1);
    EXPECT_NEAR(label->Layout().Size.x, 357, 3.1);

    // This box is too small even at the minimum size of 20. The text overflows until the ellipsis
    // is allowed, and is then cut at that same size.
    label->Node()->SetSize({120, 30});
    EXPECT_TRUE(label->Layout().Overflows);
    label->SetEllipsis(true);
    EXPECT_TRUE(label->Layout().Truncated);
    EXPECT_FALSE(label->Layout().Overflows);
    EXPECT_EQ(label->Layout().FontSize, 20);
}

TEST_F(TextGraphicTest, CaretsAndLinksAreFoundAcrossLines) {
    const auto label = Make("Visit <link=shop>our little shop</link> today", {200, 200});
    ASSERT_EQ(label->Layout().Lines.size(), 3);
    // There is one more caret than characters. One unit to the right of a caret lies within the
    // character behind it: "Visit " takes 0 to 5, so the link's 15 characters are 6 to 20.
    for (int character = 0; character <= label->CharacterCount(); ++character) {
        const Vector2 point = label->CaretAt(character).Center() + Vector2(1, 0);
        EXPECT_EQ(label->CaretNear(point), character);
        EXPECT_EQ(label->LinkAt(point).value_or(""), character >= 6 && character < 21 ? "shop" : "") << character;
    }
}

TEST_F(TextGraphicTest, CharactersThatTheTypefaceLacksComeFromAnotherFont) {
    // Index 0 is a font's glyph for characters it does not have.
    for (const TextLayout::Glyph& glyph : Make("aЁ№₽→★✓ǅ", {900, 100})->Layout().Glyphs)
        EXPECT_NE(glyph.Index, 0) << glyph.Character;
}

TEST_F(TextGraphicTest, AMissingInlinePictureIsReportedAndTheRestIsShown) {
    // Two letters at four vertices each; the missing picture adds no quad.
    EXPECT_EQ(Make("a<sprite=Icons/Nothing>b", {500, 100})->Mesh().Vertices.size(), 8);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Icons/Nothing")));
}

} // namespace
} // namespace Engine
