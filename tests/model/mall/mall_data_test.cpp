/*
 * Checks the list of viewed decor items that MallData keeps in its DecorStoreData. Items change
 * through SetItemViewed and RemoveItemViewData, while Save and Restore carry the list over a
 * restart.
 */
#include "model/mall/mall_data.h"

#include "runtime/types/serializer.h"
#include "support/model_test.h"

namespace TansyBrook {
namespace {

using MallDataTest = ModelTest;

TEST_F(MallDataTest, KeepsEachViewedDecorItemOnceInOrderAcrossARestart) {
    {
        // This refers into the current MallData, so the block must end before the restart below.
        DecorStoreData& decor = Resolve<MallData>()->DecorStoreData;
        decor.SetItemViewed("Sofa_Green", true);
        decor.SetItemViewed("Lamp_Brass", true);
        // A second view neither adds the item again nor moves it, and marking an unseen item as
        // not viewed, as with Clock_Old, adds nothing.
        decor.SetItemViewed("Sofa_Green", true);
        decor.SetItemViewed("Rug_Round", true);
        decor.SetItemViewed("Clock_Old", false);
        decor.RemoveItemViewData("Rug_Round");
        EXPECT_TRUE(decor.IsItemViewed("Sofa_Green"));
        EXPECT_FALSE(decor.IsItemViewed("Rug_Round"));
        EXPECT_EQ(ToJson(Resolve<MallData>()->Save()).Dump(),
                  R"({"DecorStoreSave":{"ViewedItems":["Sofa_Green","Lamp_Brass"]}})");
    }
    SaveAndRestart();
    EXPECT_EQ(Resolve<MallData>()->DecorStoreData.ViewedItems(),
              (std::vector<std::string>{"Sofa_Green", "Lamp_Brass"}));
}

// Restore tells a missing record, which changes nothing, from a record without a decor part, which
// clears the list. Unlike SetItemViewed it does not filter duplicates.
TEST_F(MallDataTest, RestoresAsTheRecordStands) {
    MallData& mall = *Resolve<MallData>();
    mall.DecorStoreData.SetItemViewed("Sofa_Green", true);

    mall.Restore(std::nullopt);
    EXPECT_TRUE(mall.DecorStoreData.IsItemViewed("Sofa_Green")) << "no record keeps the list";

    mall.Restore(MallSave{DecorStoreSave{{{"Lamp_Brass", "Lamp_Brass"}}}});
    EXPECT_EQ(mall.DecorStoreData.ViewedItems(), (std::vector<std::string>{"Lamp_Brass", "Lamp_Brass"}))
        << "a saved list is taken as it is";

    mall.Restore(MallSave{});
    EXPECT_TRUE(mall.DecorStoreData.ViewedItems().empty()) << "a record without the decor store's empties it";
}

} // namespace
} // namespace TansyBrook
