/*
 * Pins the built-in values of ConfigManager::Configs, read with nothing loaded first, so changing
 * a tuning default means changing its number here too.
 */
#include "data/config.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(ConfigManager, DefaultsAreTheTuningTable) {
  const ConfigVariables& configs = ConfigManager::Configs;
  EXPECT_EQ(configs.duelDelay, 90.0f);
  EXPECT_EQ(configs.duelMinLevel, 7.0f);
  EXPECT_EQ(configs.duelPanelLevel, 4);
  EXPECT_EQ(configs.ticketTimer, 15);
  EXPECT_EQ(configs.moveSpeed, 6.5f);
  EXPECT_EQ(configs.fullHeal, 1);
  EXPECT_EQ(configs.weaponRvShow, 1);
}

}  // namespace
}  // namespace game
