#pragma once

#include "platform/engine/component.h"
#include "platform/engine/date_time.h"
#include "platform/engine/event.h"
#include "platform/engine/routine.h"

namespace game {

// Refills the duel tickets one at a time every `ticketTimer` minutes of real time, once the
// duels are open, up to 3. The period runs on while the stock is full; however long the game
// was closed, its start adds at most one ticket.
class TicketRefreshController : public engine::Component {
 public:
  static constexpr int kMaxTickets = 3;

  // Raised after every expiry of the period, a ticket added or not.
  engine::Event<> OnTimerExpired;
  // Until the next ticket is due; counted down once a second between expiries.
  engine::TimeSpan TimeLeft;

  void Start() override;

  void CheckTimePassed();
  void UpdateRemainTime();
  void HandleTimerExpired();

 private:
  engine::Routine UpdatePerSecond();

  engine::DateTime MissionTimeExpire;
};

}  // namespace game
