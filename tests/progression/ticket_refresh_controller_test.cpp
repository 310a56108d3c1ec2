/*
 * Checks the timer that hands out duel tickets, from its saved due time to the ticket it adds. A
 * game is booted on a written save, and the first step afterwards starts the timer, which finds
 * the period run out. From then on a test either shortens TimeLeft or moves the clock and loads
 * the scene again, and reads the tickets and the stored due time.
 */
#include "progression/ticket_refresh_controller.h"

#include <gtest/gtest.h>

#include "save/save_mgr.h"
#include "support/game_harness.h"
#include "ui/ui_panel_duels.h"

namespace game {
namespace {

using engine::TimeSpan;

class TicketRefreshTest : public ::testing::Test {
 protected:
  // Boots with `chapter` and `tickets` saved and the first period already run out.
  void Boot(int chapter, int tickets) {
    // The save has to be on disk before Boot, which loads it.
    harness.WriteSaveFile(R"({"CurrentLevel":)" + std::to_string(chapter) + R"(,"Tickets":)" +
                          std::to_string(tickets) + "}");
    harness.Boot();
    harness.Step();
  }
  TicketRefreshController& controller() { return *UIPanelDuels::Instance()->Controller; }
  engine::DateTime StoredDue() {
    // Dereferences the parse result, so it may be called only while the stored text is a readable
    // time.
    return *engine::DateTime::ParseGeneral(SaveMgr::GetTimeStamp(TimeStamp::TICKETEXPIRE));
  }

  test_support::GameHarness harness;
};

TEST_F(TicketRefreshTest, AnExpiryAddsOneTicketUpToThreeOnceDuelsAreOpen) {
  const struct {
    int chapter, before, after;
  } cases[] = {
      {5, 2, 3}, {5, 3, 3},
      {5, 0, 1}, {4, 1, 1},  // duels not yet open: the timer runs but adds nothing
      {0, 0, 0},
  };
  for (const auto& c : cases) {
    // Each row needs its own game, because the save is read at boot.
    test_support::GameHarness fresh;
    fresh.WriteSaveFile(R"({"CurrentLevel":)" + std::to_string(c.chapter) + R"(,"Tickets":)" +
                        std::to_string(c.before) + "}");
    fresh.Boot();
    fresh.Step();  // the first start finds the period run out
    EXPECT_EQ(fresh.save().Tickets, c.after) << c.chapter << " " << c.before;
    // Every row starts a new period, even those that add no ticket. The times match exactly
    // because both come from the harness's clock.
    EXPECT_EQ(*engine::DateTime::ParseGeneral(SaveMgr::GetTimeStamp(TimeStamp::TICKETEXPIRE)),
              fresh.clock().Now() + TimeSpan::FromMinutes(15));
  }
}

TEST_F(TicketRefreshTest, TheCountdownAddsTheNextTicketWhenItRunsOut) {
  Boot(6, 1);
  EXPECT_EQ(harness.save().Tickets, 2);
  int expiries = 0;
  const engine::Subscription counting =
      controller().OnTimerExpired.Subscribe([&expiries] { ++expiries; });
  // Cuts the wait from fifteen minutes to two seconds; the 2.5 s that follow hold one expiry and
  // no second one.
  controller().TimeLeft = TimeSpan::FromSeconds(2);
  harness.StepSeconds(2.5);
  EXPECT_EQ(harness.save().Tickets, 3);
  EXPECT_EQ(expiries, 1);
  controller().TimeLeft = TimeSpan::FromSeconds(2);
  harness.StepSeconds(2.5);
  EXPECT_EQ(harness.save().Tickets, 3);  // full: the period still cycles
  EXPECT_EQ(expiries, 2);
}

TEST_F(TicketRefreshTest, ADueTimeThatCannotBeReadStartsAFreshPeriod) {
  harness.WriteSaveFile(R"({"CurrentLevel":6,"Tickets":1})");
  harness.Boot();
  // Between Boot and the first step, so the unreadable text is already there when the timer
  // starts. No expiry is assumed, and the tickets stay at 1.
  SaveMgr::SetUpTimeStamp(TimeStamp::TICKETEXPIRE, "soon");
  harness.Step();
  EXPECT_EQ(harness.save().Tickets, 1);
  EXPECT_EQ(StoredDue(), harness.clock().Now() + TimeSpan::FromMinutes(15));
  EXPECT_GT(controller().TimeLeft, TimeSpan::FromMinutes(14));
}

TEST_F(TicketRefreshTest, AtMostOneTicketIsAddedHoweverLongTheGameWasClosed) {
  Boot(6, 0);
  EXPECT_EQ(harness.save().Tickets, 1);
  SaveMgr::Save();
  // Ten hours hold forty periods of fifteen minutes, yet the tickets go from 1 to 2.
  harness.clock().Advance(TimeSpan::FromHours(10));
  harness.engine().scenes().Load("GameScene");
  harness.Step();
  EXPECT_EQ(harness.save().Tickets, 2);
}

}  // namespace
}  // namespace game
