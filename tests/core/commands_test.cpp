/*
 * Exercises the command executor with small commands that write into a shared journal, so the
 * order of its lines shows what ran and when. Plain commands run at once, async ones finish a
 * frame later, and a registered handler takes the place of a command's own work. The fixture binds
 * its journal in the root container, from which injected commands and handlers receive it. A child
 * container with its own journal shows which container served a command.
 */
#include "core/commands/command_executor.h"
#include "core/service_locator.h"
#include "support/services_test.h"

namespace TansyBrook {
namespace {

using testing::ElementsAre;

struct CommandJournal : virtual Object {
    std::vector<std::string> Lines;
};

struct NoteCommand : IExecutableCommand {
    explicit NoteCommand(std::string text) : Text(std::move(text)) {}
    void Execute() override { Journal->Lines.push_back(Text); }

    std::string Text;
    // Filled in by the container that creates the command, so the line lands in that container's
    // journal. The child container test relies on this.
    Inject<CommandJournal> Journal;
};

struct LateNoteCommand : IExecutableAsyncCommand {
    explicit LateNoteCommand(Ref<CommandJournal> journal) : Journal(std::move(journal)) {}
    // The journal is a member read after the wait, so the command has to stay alive until its
    // coroutine ends, even when the caller keeps no reference.
    Task<> Execute() override {
        co_await NextFrame();
        Journal->Lines.emplace_back("late");
    }

    Ref<CommandJournal> Journal;
};

struct AnswerCommand : IExecutableAsyncResultCommand<int> {
    Task<int> Execute() override {
        co_await NextFrame();
        co_return 42;
    }
};

struct PlainRecordCommand : ICommand {};
struct DerivedRecordCommand : PlainRecordCommand {};

template <class T, char Mark>
struct MarkingHandler : CommandHandler<T> {
    // Builds a string of one character from the mark, so each handler can be told apart in the
    // journal.
    void Handle(Ref<T>) override { Journal->Lines.emplace_back(1, Mark); }

    Inject<CommandJournal> Journal;
};

class CommandExecutorTest : public ServicesTest {
protected:
    // Member initializers run before this body, so the journal exists by the time it is bound.
    CommandExecutorTest() { RootContainer().BindInstance(Journal); }

    Ref<CommandJournal> Journal = New<CommandJournal>();
    Ref<CommandExecutor> Commands = Resolve<CommandExecutor>();
};

TEST_F(CommandExecutorTest, RunsCommandsThatNobodyHolds) {
    // Started first but written after "now", because it waits for the next frame. Nothing awaits
    // or holds it; it finishes while the two awaited ones below run, which makes three late lines.
    Commands->Execute<LateNoteCommand>(Journal);
    Commands->Execute<NoteCommand>("now");
    Await(Commands->ExecuteAsync<LateNoteCommand>(Journal));
    Await(Commands->ExecuteAsync(Commands->Create<LateNoteCommand>(Journal)));
    EXPECT_THAT(Journal->Lines, ElementsAre("now", "late", "late", "late"));
    EXPECT_EQ(Await(Commands->ExecuteAsync<AnswerCommand>()), 42);
}

TEST_F(CommandExecutorTest, PrefersTheLatestHandlerOfTheExactTypeAndFallsBackToABase) {
    // A command without a handler still reports true; the problem shows only as a logged error,
    // which TakeErrors collects here.
    EXPECT_TRUE(Commands->Execute<DerivedRecordCommand>());
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::MatchesRegex(
                                  "There is no registered handlers for command .*DerivedRecordCommand")));

    Commands->SetHandler<MarkingHandler<PlainRecordCommand, 'a'>>();
    Commands->SetHandler<MarkingHandler<PlainRecordCommand, 'b'>>();
    Commands->SetHandler<MarkingHandler<NoteCommand, 'c'>>();
    // Nothing is registered for the derived type, so its base's handlers are used, and of those
    // the later one, b. NoteCommand's handler c replaces its own Execute, which is why "unheard"
    // never reaches the journal.
    Commands->Execute<DerivedRecordCommand>();
    Commands->Execute<NoteCommand>("unheard");
    EXPECT_THAT(Journal->Lines, ElementsAre("b", "c"));
}

TEST_F(CommandExecutorTest, AChildContainerServesItsOwnCommandsAndTheLocatorUntilItIsDisposed) {
    const Ref<Container> child = RootContainer().CreateChild();
    // Gives the child a journal of its own, so a line written there cannot be mistaken for one in
    // the root's journal.
    child->Bind<CommandJournal>();
    InstallCommandExecutor(*child);
    ServiceLocatorHack::OverrideContainer(child);

    ServiceLocatorHack::Resolve<CommandExecutor>()->Execute<NoteCommand>("inside");
    EXPECT_THAT(child->Resolve<CommandJournal>()->Lines, ElementsAre("inside"));
    // The executor could create NoteCommand without it being bound, but the locator finds only
    // what is bound, so this comes back empty.
    EXPECT_FALSE(ServiceLocatorHack::TryResolve<NoteCommand>());

    child->Dispose();
    // After the disposal and a frame the locator is back on the root container, so it finds the
    // fixture's journal again.
    RunFrames();
    EXPECT_EQ(ServiceLocatorHack::Resolve<CommandJournal>(), Journal);
}

} // namespace
} // namespace TansyBrook
