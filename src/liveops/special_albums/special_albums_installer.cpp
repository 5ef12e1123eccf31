/*
 * Registers the factory pairing the SpecialAlbum widget type with its class under IWidgetFactory,
 * the interface it is resolved by.
 */
#include "liveops/special_albums/special_albums_installer.h"

#include "defs/records/widgets_def.h"
#include "liveops/special_albums/special_album_widget.h"
#include "runtime/types/container.h"

namespace TansyBrook {

void InstallSpecialAlbums(Engine::Container& container) {
    container.Bind<WidgetFactoryOf<SpecialAlbumEventWidget, WidgetType::SpecialAlbum>>().As<IWidgetFactory>();
}

} // namespace TansyBrook
