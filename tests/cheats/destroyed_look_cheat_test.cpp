/*
 * Runs SetDestroyedCheat over three slots chained by prerequisites, once with a rug item called
 * Rug_Destroyed and once with Rug_Blue in its place. The fixture puts the item's id into the slot
 * definitions, writes them out and restarts the model; the test then executes the cheat and checks
 * states, acquired items, installation and gold. Slots are looked up anew at each call, so the
 * lookups follow the restart of each round.
 */
#include <gmock/gmock.h>

#include "model/resources/resources_data.h"
#include "model/rooms/slots_data.h"
#include "rooms/slots_controller.h"
#include "rooms/world/world_cheats.h"
#include "support/model_test.h"

namespace TansyBrook {
namespace {

using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr std::string_view Locations = R"([{"Id": "Hall"}, {"Id": "Yard"}])";

/// Three slots that wait for one another; which of them has a destroyed look is the case's.
constexpr std::string_view Slots = R"({"Slots": [
    {"Id": "Lamp", "Location": "Hall", "DefaultItemId": "Lamp_Old", "Items": [
        {"Id": "Lamp_Old"}, {"Id": "Lamp_Brass", "Cost": {"Type": "Gold", "Amount": 100}}]},
    {"Id": "Rug", "Location": "Hall", "Prerequisites": [{"SlotId": "Lamp"}], "Items": [
        {"Id": "Rug_Red"}, {"Id": "%s", "Cost": {"Type": "Gold", "Amount": 50}}]},
    {"Id": "Gate", "Location": "Yard", "Prerequisites": [{"SlotId": "Rug"}], "Items": [{"Id": "Gate_Iron"}]}]})";

class DestroyedLookCheat : public ModelTest {
protected:
    void WriteSlots(const std::string& rugItem) {
        std::string slots(Slots);
        // The template is a constant, hence the copy. The 2 is the length of %s; were the mark
        // absent, find would give npos and replace would throw.
        slots.replace(slots.find("%s"), 2, rugItem);
        WriteContent("Defs/Locations.json", Locations);
        WriteContent("Defs/Slots.json", slots);
        Restart();
    }
    static Ref<SlotData> Slot(const std::string& id) { return Resolve<SlotsData>()->GetSlot(id); }
};

TEST_F(DestroyedLookCheat, EverySlotOpensAndOnlyThoseWithADestroyedItemInstallItFree) {
    struct Case {
        const char* RugItem;
        bool Locked;
        std::vector<std::string> RugAcquired;
    };
    for (const auto& [rugItem, locked, rugAcquired] :
         {Case{"Rug_Destroyed", false, {"Rug_Destroyed"}}, Case{"Rug_Blue", true, {}}}) {
        WriteSlots(rugItem);
        // Taken after the restart and before the tap, so that a charge of the rug's 50 gold would
        // show at the end of the round.
        const int gold = Resolve<ResourcesData>()->Gold()->Amount();
        const Ref<SetDestroyedCheat> cheat = RootContainer().Create<SetDestroyedCheat>();
        EXPECT_EQ(cheat->IsLocked(), locked) << rugItem;
        cheat->Execute();
        for (const char* slot : {"Lamp", "Rug", "Gate"})
            EXPECT_EQ(Slot(slot)->State(), SlotState::Unlocked) << rugItem << " " << slot;
        EXPECT_THAT(Slot("Rug")->AcquiredItems(), ElementsAreArray(rugAcquired)) << rugItem;
        // The same id is asked for in both rounds; with Rug_Blue it isn't among the items, so the
        // answer has to be false.
        EXPECT_EQ(Resolve<SlotsController>()->IsInstalled("Rug_Destroyed"), !locked) << rugItem;
        EXPECT_THAT(Slot("Lamp")->AcquiredItems(), IsEmpty()) << rugItem;
        EXPECT_EQ(Resolve<ResourcesData>()->Gold()->Amount(), gold) << rugItem;
    }
}

} // namespace
} // namespace TansyBrook
