// The platform tests start every test from a fresh engine state.
#include "support/process_state.h"

namespace test_support {
namespace {
[[maybe_unused]] const bool kResetAroundEveryPlatformTest = ResetAroundEveryTest(&ResetEngineState);
}  // namespace
}  // namespace test_support
