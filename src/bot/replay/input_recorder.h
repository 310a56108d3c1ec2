#pragma once

#include <memory>
#include <ostream>

#include "platform/input/input.h"

namespace bot {

// Passes on what another input source gives (the window, a script, the bot) and writes it, as
// scripted-input lines, to `out`: a replay of these lines gives the game the same frames.
// Typed text has no line of its own and is not kept.
class InputRecorder final : public engine::InputSource {
 public:
  InputRecorder(std::shared_ptr<engine::InputSource> source, std::ostream& out)
      : source_(std::move(source)), out_(out) {}

  void Sample(std::int64_t frameIndex, engine::InputFrame& frame) override;

 private:
  std::shared_ptr<engine::InputSource> source_;
  std::ostream& out_;
};

}  // namespace bot
