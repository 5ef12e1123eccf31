#pragma once

#include <string>

#include "core/commands/command.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class IWindowsService;
class ResourcesData;
struct LuckyPaintingOfferDef;

/// Buys the shop's deck of lucky cards for gold and ends once its window is no longer active. Short of gold, it offers
/// the bank instead; with no picture left for the deck, it takes nothing. A failure is logged.
class BuyLuckyPaintingCommand final : public IExecutableAsyncCommand {
public:
    BuyLuckyPaintingCommand(Ref<LuckyPaintingOfferDef> def, std::string context)
        : _def(std::move(def)), _context(std::move(context)) {}

    Task<> Execute() override;

private:
    Task<> Buy();

    Inject<Container> _container;
    Inject<ResourcesData> _resources;
    Inject<IWindowsService> _windows;
    Ref<LuckyPaintingOfferDef> _def;
    std::string _context;
};

} // namespace TansyBrook
