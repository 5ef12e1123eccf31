// Tutorial actions that report a lesson's progress: a funnel step, a step of the lesson, its completion. Each reports
// once as its state is left (the cancel included), or, with `SendOnExit` off, as it is entered, and finishes then.
#pragma once

#include <string>

#include "engine/graphs/state_machine.h"

namespace TansyBrook {

/// What the three have in common: when they report.
class TutorialReportAction : public FsmStateAction {
public:
    void OnEnter() override;
    void OnExit() override;

    bool SendOnExit = true;

private:
    virtual void Send() const = 0;
    void Report();
};

class SendFunnelEventAction final : public TutorialReportAction {
public:
    std::string FunnelId;
    int StepIdx = 0;
    std::string Context;

private:
    void Send() const override;
};

/// "TutorialCompleted" with the tutorial's id.
class SendTutorialCompletedEventAction final : public TutorialReportAction {
public:
    std::string Tutorial;

private:
    void Send() const override;
};

/// "TutorialStep": the step, and the tutorial's id unless empty; sent every time.
class SendTutorialStepEventAction final : public TutorialReportAction {
public:
    std::string Tutorial;
    std::string Step;

private:
    void Send() const override;
};

} // namespace TansyBrook
