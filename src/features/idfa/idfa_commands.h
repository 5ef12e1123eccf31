#pragma once

#include "core/commands/command.h"
#include "runtime/types/inject.h"

namespace TansyBrook {

/// The testers' way to the explanation and the question, whatever the conditions and the device's answer so far. The
/// start-up's steps run it (app/steps/idfa_steps.cpp), since the question belongs to them.
class AskIdfaCommand final : public IExecutableAsyncCommand {
public:
    Task<> Execute() override;

private:
    Inject<Container> _container;
};

} // namespace TansyBrook
