#include "platform/input/sdl_event_pump.h"

#include <SDL.h>

#include <gtest/gtest.h>

namespace engine {
namespace {

// On a phone taking text holds the on-screen keyboard up, so it is on only while asked for.
TEST(SdlEventPumpTest, TakesTextOnlyWhileAskedTo) {
  SdlEventPump pump;
  EXPECT_FALSE(pump.textInputActive());
  EXPECT_FALSE(SDL_IsTextInputActive());
  pump.SetTextInputActive(true);
  EXPECT_TRUE(SDL_IsTextInputActive());
  pump.SetTextInputActive(true);
  EXPECT_TRUE(pump.textInputActive());
  pump.SetTextInputActive(false);
  EXPECT_FALSE(SDL_IsTextInputActive());
  EXPECT_FALSE(pump.textInputActive());
}

}  // namespace
}  // namespace engine
