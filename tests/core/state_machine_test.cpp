/*
 * Drives a StateMachine by ticking an engine by hand and reads the order of calls from a journal
 * shared by two states. SetState runs the old state's exit routine, then makes the new state
 * current and runs its enter routine; updates wait until both are done. The last two tests turn to
 * the singleton behind Instance(): made when none exists, and found again after the scene is
 * reloaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state_machine.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace game {
namespace {

// States that journal their calls; the enter and exit routines wait one frame like the game's.
class JournalState final : public State {
 public:
  JournalState(std::string name, std::vector<std::string>* journal)
      : name_(std::move(name)), journal_(journal) {}
  engine::Routine EnterState() override {
    // Written before the first wait, while the entry after co_await comes a frame later; the pair
    // shows where the routine begins and ends.
    journal_->push_back(name_ + ".enter");
    co_await engine::NextFrame();
    journal_->push_back(name_ + ".entered");
  }
  engine::Routine ExitState() override {
    journal_->push_back(name_ + ".exit");
    co_await engine::NextFrame();
  }
  void UpdateState() override { journal_->push_back(name_ + ".update"); }
  const char* Name() const override { return name_.c_str(); }

 private:
  std::string name_;
  std::vector<std::string>* journal_;
};

class Machine : public StateMachine<Machine> {};

class StateMachineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.scenes().Register("Scene", [](engine::Scene& scene) {
      scene.CreateObject("Machine").AddComponent<Machine>();
    });
    engine.scenes().Load("Scene");
    Step();
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine.Tick(1.0 / 60.0);
  }

  engine::Engine engine;
  // Declared before the two states, which keep a pointer to it.
  std::vector<std::string> journal;
  JournalState first{"first", &journal};
  JournalState second{"second", &journal};
};

TEST_F(StateMachineTest, ATransitionTakesTwoFramesWithNoUpdateDuringIt) {
  Machine& machine = Machine::Instance();
  machine.SetState(first);
  // Lets first finish entering; a SetState during its enter would be dropped.
  Step(2);
  journal.clear();

  machine.SetState(second);
  EXPECT_TRUE(machine.inTransition());
  // The exit routine runs up to its first wait inside SetState itself, before any frame has
  // passed.
  EXPECT_EQ(journal, (std::vector<std::string>{"first.exit"}));
  Step();  // exit ends, the new state is current and its enter begins
  EXPECT_EQ(machine.CurrentState, &second);
  EXPECT_TRUE(machine.inTransition());
  Step();  // enter ends
  EXPECT_FALSE(machine.inTransition());
  // No update of either state appears: frame one ends the exit and begins the enter, frame two
  // ends the enter, and updates start with frame three.
  EXPECT_EQ(journal, (std::vector<std::string>{"first.exit", "second.enter", "second.entered"}));
  Step();
  EXPECT_EQ(journal.back(), "second.update");
}

TEST_F(StateMachineTest, RequestsDuringATransitionOrForTheCurrentStateAreDropped) {
  Machine& machine = Machine::Instance();
  machine.SetState(first);
  machine.SetState(second);  // during first's enter: dropped, not remembered
  Step(5);
  EXPECT_EQ(machine.CurrentState, &first);
  journal.clear();
  machine.SetState(first);
  Step();
  // A lone update means that asking for the current state neither left nor entered it again.
  EXPECT_EQ(journal, (std::vector<std::string>{"first.update"}));
}

// The scene holds no object of this type, so the first Instance() has to create one.
struct Lonely : Singleton<Lonely> {};

TEST_F(StateMachineTest, AMissingSingletonIsCreatedOnceAndLogged) {
  engine::LogCapture log;
  Lonely& created = Lonely::Instance();
  EXPECT_EQ(created.gameObject().name(), "Lonely");
  EXPECT_EQ(&Lonely::Instance(), &created);
  // Counted after two calls to Instance(), so the second found the object the first had made.
  EXPECT_EQ(log.Count("[Singleton] Missing Instance. Adding "), 1);
  EXPECT_TRUE(log.Contains("game::(anonymous namespace)::Lonely") || log.Contains("Lonely"));
}

TEST_F(StateMachineTest, AfterAReloadTheStaleSingletonIsFoundAgain) {
  // Handles, not addresses: the new machine may be built where the old one was freed.
  const engine::Ref<Machine> before = &Machine::Instance();
  engine.scenes().Load("Scene");
  EXPECT_FALSE(before) << "the machine of the old scene is gone";
  const engine::Ref<Machine> after = &Machine::Instance();
  ASSERT_TRUE(after);
  EXPECT_NE(before.id(), after.id());
  EXPECT_EQ(after->gameObject().name(), "Machine");
}

}  // namespace
}  // namespace game
