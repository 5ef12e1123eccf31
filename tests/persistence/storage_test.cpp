/*
 * Checks how a namespace prefixes keys in the key-value storage, and what of a stored object
 * outlives a restart.
 */
#include "persistence/storage/key_object_storage.h"
#include "runtime/types/describe.h"
#include "support/services_test.h"

namespace TansyBrook {

struct StoredNote : virtual Object {
    int Count = 0;
};
DESCRIBE(StoredNote) {
    FIELD(Count);
}

namespace {

using KeyStorageTest = ServicesTest;

TEST_F(KeyStorageTest, ANamespacePrefixesItsKeysAndMissingIsNotZero) {
    const auto shared = Resolve<IKeyValueStorage>();
    const auto own = New<NamespaceKeyValueStorage>("stateSaver");
    own->SetString("localState", "");
    own->SetInt("flag", -1);
    EXPECT_EQ(shared->GetString("stateSaver.localState"), "");
    EXPECT_EQ(shared->GetString("localState"), std::nullopt);
    // A stored -1 reads as false, while the key without its prefix, never written, gives no value
    // at all.
    EXPECT_EQ(own->GetBool("flag"), false);
    EXPECT_EQ(shared->GetBool("flag"), std::nullopt);
}

TEST_F(KeyStorageTest, ObjectsAreSharedWhileCachedAndStoredAsTheyWereWhenSet) {
    const auto note = [] { return Resolve<KeyObjectStorage>()->GetObject<StoredNote>("note"); };
    EXPECT_FALSE(note());
    Resolve<KeyObjectStorage>()->SetObject("note", FromJson<Ref<StoredNote>>(Json::Parse(R"({"Count": 1})")));
    note()->Count = 2;
    EXPECT_EQ(note()->Count, 2);
    // SetObject stored Count as 1; the later 2 changed only the cached object, which the restart
    // drops.
    Restart();
    EXPECT_EQ(note()->Count, 1);
}

} // namespace
} // namespace TansyBrook
