#include "engine/assets/assets.h"
#include "engine/scene/template.h"
#include "support/game_test.h"

namespace TansyBrook {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using RoundCaptionCheck = GameTest;

// A round button's caption has only the chord of the circle at its height. The check lays each language's word out as
// the game does and names the ones that leave the circle or are cut short; the same caption on a card is left alone.
TEST_F(RoundCaptionCheck, NamesEachWordThatLeavesTheCircle) {
    WriteContent("Localization/Buttons.csv", "Key,English,Russian\n"
                                             "b.go,Go,Идти\nb.story,Story,История\nb.far,Far,Приключения\n");
    WriteContent("Templates/Buttons.json", R"({"children": [
        {"name": "Fits", "style": "round", "size": [180, 180], "children": [
            {"name": "Caption", "style": "round-caption", "LocalizeText": {"Key": "b.story"}}]},
        {"name": "Short", "style": "round", "size": [180, 180], "children": [
            {"name": "Caption", "style": "round-caption", "LocalizeText": {"Key": "b.far"}}]},
        {"name": "Low", "style": "round", "size": [180, 180], "children": [
            {"name": "Go", "style": "caption one-line", "anchor": "bottom-edge", "size": [0, 48], "position": [0, 6],
             "Text": {"FontSize": 30}, "LocalizeText": {"Key": "b.go"}},
            {"name": "Story", "style": "caption one-line", "anchor": "bottom-edge", "size": [0, 48], "position": [0, 6],
             "Text": {"FontSize": 30}, "LocalizeText": {"Key": "b.story"}}]},
        {"name": "Card", "style": "card", "size": [180, 180], "children": [
            {"name": "Story", "style": "caption one-line", "anchor": "bottom-edge", "size": [0, 48], "position": [0, 6],
             "Text": {"FontSize": 30}, "LocalizeText": {"Key": "b.story"}}]}]})");

    EXPECT_THAT(Assets::Current().Load<Template>("Buttons")->Check(),
                ElementsAre(AllOf(HasSubstr("Short/Caption"), HasSubstr("'Приключения'"), Not(HasSubstr("'Far'"))),
                            AllOf(HasSubstr("Low/Story"), HasSubstr("'История'"), Not(HasSubstr("'Story'")))));
}

} // namespace
} // namespace TansyBrook
