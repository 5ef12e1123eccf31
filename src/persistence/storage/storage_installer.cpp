/*
 * Binds the settings-backed key-value storage and a remote storage that drops uploads and answers
 * every download with a failure, plus KeyObjectStorage.
 */
#include "persistence/storage/storage_installer.h"

#include "persistence/storage/key_object_storage.h"
#include "persistence/storage/remote_storage.h"
#include "runtime/types/container.h"

namespace TansyBrook {

void InstallStorage(Container& container) {
    container.Bind<SettingsStoreKeyValueStorage>().As<IKeyValueStorage>();
    container.Bind<KeyObjectStorage>();
    container.Bind<DummyStorageService>().As<IRemoteStorageService>();
}

} // namespace TansyBrook
