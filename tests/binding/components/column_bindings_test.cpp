/*
 * Opens two columns with two places each and checks which pages stand where as items come and go.
 * Pages are ranked by descending priority, so the order in which items were added does not matter.
 */
#include <fmt/format.h>

#include "support/list_test.h"

namespace TansyBrook {
namespace {

class ColumnBindingsTest : public ListTest {
protected:
    /// Pages 1 to 5 have that priority, and all prefer the first of two columns of two.
    void OpenColumns(std::string_view binding, std::string_view ids, std::string_view firstChildren = "") {
        // Each character serves as page name and, formatted as a digit, as the priority in the
        // JSON. Doubled braces are literal ones for fmt.
        for (const char id : std::string("12345"))
            WritePages({&id, 1}, fmt::format(R"({{"ColumnPriority": {{"Priority": {}}}}})", id));
        Open(fmt::format(R"({{"{}": {{"Path": "Items", "Columns": [
            {{"Transform": "A", "MaxAmount": 2, "LargeWidgetLimit": 1}}, {{"Transform": "B", "MaxAmount": 2, "LargeWidgetLimit": 1}}]}},
            "children": [{{"name": "A", "children": [{}]}}, {{"name": "B"}}]}})",
                         binding, firstChildren),
             ids);
    }
};

TEST_F(ColumnBindingsTest, ThePageThatDoesNotFitIsHiddenUntilThereIsRoom) {
    for (const char* binding : {"PageColumnsBinding", "WidgetColumnsBinding"}) {
        Model = New<ListedScreen>();
        OpenColumns(binding, "31524");
        EXPECT_EQ(Shown(Node), "[54][32]") << binding;
        // Index 2 of 31524 is page 5. Its removal moves the others up and gives the hidden page 1
        // the last place.
        Model->Items->RemoveAt(2);
        EXPECT_EQ(ShownNextFrame(), "[43][21]") << binding;
    }
}

TEST_F(ColumnBindingsTest, WidgetsOfTheSceneCompeteWithPagesAndCrowdingMakesThemSmall) {
    OpenColumns("WidgetColumnsBinding", "12",
                R"({"name": "Own", "InSceneWidget": {}, "ColumnPriority": {"Priority": 1.5}})");
    // Own, at 1.5, ranks between pages 2 and 1. Column A then holds two widgets, over its
    // LargeWidgetLimit of 1, so page 2 turns small while page 1 stays large.
    EXPECT_EQ(Shown(Node), "[2[]][1]");
    EXPECT_FALSE(Model->Items->At(0)->ShowSmallWidget->GetValue());
    EXPECT_TRUE(Model->Items->At(1)->ShowSmallWidget->GetValue());

    Model->Items->Clear();
    EXPECT_EQ(ShownNextFrame(), "[[]][]");
    // Four pages outrank Own and take all the places. After the next Clear it is not shown again
    // in the following frame.
    for (const char id : std::string("2345"))
        Add(id);
    EXPECT_EQ(ShownNextFrame(), "[54][32]");
    Model->Items->Clear();
    EXPECT_EQ(ShownNextFrame(), "[][]");
}

} // namespace
} // namespace TansyBrook
