/*
 * Checks how a tool spends its booster in the Normal, Free and Locked states, through a bare
 * subclass working on a real stock from the model.
 */
#include "painting/tools/base_tool.h"

#include "model/boosters/boosters_data.h"
#include "support/model_test.h"

namespace TansyBrook {

namespace {

struct StockedTool final : BaseTool {
    StockedTool(Ref<IBoosterData> stock, State state) : BaseTool(std::move(stock), state) {}
    using BaseTool::TryUse;
    void OnEnabled() override { CanEnable(); }
    void OnDisabled() override {}
};

using BaseToolTest = ModelTest;

TEST_F(BaseToolTest, SpendsABoosterAUseAndAnnouncesSwitchingItselfOffWhenThereIsNone) {
    const Ref<BoosterData> stock = Resolve<BoostersData>()->GetBooster(BoosterType::Search);
    stock->SetAmount(1);
    const auto tool = New<StockedTool>(stock, BaseTool::State::Normal);
    int announcements = 0;
    tool->IsEnabledChanged.Subscribe(tool, [&] { ++announcements; });

    tool->SetEnabled(true, false);
    EXPECT_TRUE(tool->TryUse());
    // The stock held a single use, so this call finds nothing left to spend.
    EXPECT_FALSE(tool->TryUse());
    tool->SetEnabled(true, false);
    EXPECT_FALSE(tool->IsEnabled());
    EXPECT_EQ(announcements, 2);

    // A Free tool works on an empty stock and leaves the count at 0.
    EXPECT_TRUE(New<StockedTool>(stock, BaseTool::State::Free)->TryUse());
    EXPECT_EQ(stock->Amount(), 0);
    // One use is put back so that the refusal below comes from the Locked state and not from an
    // empty stock.
    stock->SetAmount(1);
    EXPECT_FALSE(New<StockedTool>(stock, BaseTool::State::Locked)->TryUse());
}

} // namespace

} // namespace TansyBrook
