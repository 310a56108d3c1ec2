/*
 * Writes a run to a file while it is played, and holds a replayed run against the hashes kept from
 * it. A recording's header, input, hashes and end line share one stream, so they stand in the file
 * in the order of the calls: Open comes first and Finish last.
 */
#include "bot/replay/replay_session.h"

#include "bot/replay/input_recorder.h"
#include "bot/replay/state_hash.h"
#include "platform/engine/engine.h"

namespace bot {

bool Recording::Open(const std::string& path, const ReplayHeader& header) {
  out_.open(path, std::ios::trunc);
  if (!out_) return false;
  out_ << HeaderLine(header) << "\n";
  return static_cast<bool>(out_);
}

std::shared_ptr<engine::InputSource> Recording::Wrap(std::shared_ptr<engine::InputSource> source) {
  // The recorder keeps a reference to `out_`, so this Recording must outlive it and not be moved.
  return std::make_shared<InputRecorder>(std::move(source), out_);
}

void Recording::AfterFrame(engine::Engine& engine) {
  const std::int64_t frame = engine.time().frameCount();
  if (frame % kHashEveryFrames == 0) out_ << HashLine(frame, StateHash(engine)) << "\n";
}

void Recording::Finish(std::int64_t lastFrame) {
  out_ << EndLine(lastFrame) << "\n";
  out_.flush();
}

std::optional<std::int64_t> ReplayCheck::AfterFrame(engine::Engine& engine) const {
  const std::int64_t frame = engine.time().frameCount();
  const auto recorded = hashes_.find(frame);
  // A frame with no recorded hash passes, without the cost of hashing the scene.
  if (recorded == hashes_.end() || recorded->second == StateHash(engine)) return std::nullopt;
  return frame;
}

}  // namespace bot
