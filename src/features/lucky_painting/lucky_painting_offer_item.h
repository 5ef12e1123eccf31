#pragma once

#include "binding/context.h"
#include "binding/property.h"
#include "runtime/tasks/task.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

class CommandExecutor;
struct LuckyPaintingOfferDef;

/// The card of the lucky painting in the shop's pictures store. It follows no change by itself: its page calls
/// UpdateAvailability, with its loot boxes', when the player's pictures change.
class LuckyPaintingOfferItem final : public Context {
    DESCRIBED(LuckyPaintingOfferItem);

public:
    LuckyPaintingOfferItem(Ref<LuckyPaintingOfferDef> def, std::string context);

    int Cost() const;
    /// The offer's restrictions pass and its deck has a picture to deal.
    void UpdateAvailability();
    Task<> OnButtonClick();

    const Ref<Property<bool>> IsAvailableProperty = New<Property<bool>>();

private:
    void Setup() override;

    Inject<CommandExecutor> _commands;
    Inject<Container> _container;
    Ref<LuckyPaintingOfferDef> _def;
    std::string _context;
};

} // namespace TansyBrook
