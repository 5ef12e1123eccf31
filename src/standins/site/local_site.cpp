#include "standins/site/local_site.h"

#include "engine/assets/content_store.h"
#include "runtime/data/files.h"
#include "runtime/types/container.h"
#include "standins/server/local_server.h"
#include "standins/store/store_account_page.h"

namespace TansyBrook {

void InstallLocalSite(Container& container) {
    static constexpr std::string_view Root = "/site/";
    container.Resolve<LocalServer>()->AddRoute(
        HttpMethod::Get, Root, [content = ContentStore::Current()](const ServerRequest& request) {
            const std::string page = request.Path == Root ? "index" : request.Path.substr(Root.size());
            const auto file =
                page.find("..") == std::string::npos ? content.Find("Site/" + page + ".html") : std::nullopt;
            if (!file)
                return HttpResponse{.Status = 404, .Body = "There is no such page."};
            return HttpResponse{.Headers = {{"Content-Type", "text/html; charset=utf-8"}}, .Body = ReadFile(*file)};
        });
    InstallStoreAccountPage(container);
}

} // namespace TansyBrook
