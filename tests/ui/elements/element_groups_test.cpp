#include "support/game_test.h"
#include "ui/elements/element_groups.h"

namespace TansyBrook {
namespace {

class Named final : public IElement {
public:
    explicit Named(std::string id) : _id(std::move(id)) {}
    std::string Id() const override { return _id; }

private:
    std::string _id;
};

using ElementGroups = GameTest;

TEST_F(ElementGroups, APatternAcceptsTheIdsThatHaveAMatchWhetherOrNotItStartsPlainly) {
    struct Case {
        const char* Pattern;
        const char* Id;
        bool Passes;
    };
    for (const auto& [pattern, id, passes] : std::initializer_list<Case>{
             {"^Quests/", "Quests/Play", true},
             {"^Quests/", "Segment/12", false},
             {"Play", "Quests/Play", true},
             {"^MainScreen/PlayButton$", "MainScreen/PlayButton", true},
             {"^MainScreen/PlayButton$", "MainScreen/PlayButton/Icon", false},
             {"^Ab*c", "Ac", true},
             {"^Ab?", "A", true},
             {"^Ab{0,2}c", "Ac", true},
             {"^Aé*x", "Ax", true},
             {"^A|Segment", "Segment/3", true},
             {"^Seg.ent", "Segment/3", true},
             {"^(?!Quests/).*$", "Segment/3", true},
             {"^(?!Quests/).*$", "Quests/Play", false},
         }) {
        EXPECT_EQ(New<ElementGroup>(pattern)->IsPass(*New<Named>(id)), passes) << pattern << " on " << id;
    }
}

} // namespace
} // namespace TansyBrook
