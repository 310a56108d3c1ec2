/*
 * Calls the static `EffectMgr` functions and reads what reached the recording haptics device. A
 * preset and the plain vibration arrive there as the same kind of request, told apart by its
 * `vibration` flag. The saved `Vibrate` setting gates both.
 */
#include "combat/effect_mgr.h"

#include "combat/combat_fixture.h"
#include "data/enum_names.h"

namespace game {
namespace {

class EffectMgrTest : public test_support::CombatScene {
 protected:
  // Each test gets a new fixture, and with it an empty request list and fresh save data.
  void SetUp() override { Load(); }
};

struct PresetCase {
  VibrateType type;
  engine::HapticPreset preset;
};

// The base brings the scene and `WithParamInterface` only the parameter, since the fixture is
// already a gtest `Test`.
class HapticPresetTest : public EffectMgrTest, public ::testing::WithParamInterface<PresetCase> {};

TEST_P(HapticPresetTest, EachTypePlaysItsPresetWithoutThePlainVibration) {
  EffectMgr::HapticVibrate(GetParam().type);
  ASSERT_EQ(haptics_.requests.size(), 1u);
  EXPECT_FALSE(haptics_.requests[0].vibration);
  EXPECT_EQ(haptics_.requests[0].preset, GetParam().preset);
}

INSTANTIATE_TEST_SUITE_P(
    Presets, HapticPresetTest,
    ::testing::Values(PresetCase{VibrateType::Selection, engine::HapticPreset::kSelection},
                      PresetCase{VibrateType::Light, engine::HapticPreset::kLightImpact},
                      PresetCase{VibrateType::Medium, engine::HapticPreset::kMediumImpact},
                      PresetCase{VibrateType::Heavy, engine::HapticPreset::kHeavyImpact}),
    [](const auto& info) { return std::string(EnumName(info.param.type)); });

// 4 and -1 lie just past either end of the values 0 to 3 that the last test loops over.
TEST_F(EffectMgrTest, AValueOutsideThePresetsPlaysNothing) {
  EffectMgr::HapticVibrate(static_cast<VibrateType>(4));
  EffectMgr::HapticVibrate(static_cast<VibrateType>(-1));
  EXPECT_TRUE(haptics_.requests.empty());
}

TEST_F(EffectMgrTest, ThePlainVibrationIsOneRequest) {
  EffectMgr::Vibrate();
  ASSERT_EQ(haptics_.requests.size(), 1u);
  EXPECT_TRUE(haptics_.requests[0].vibration);
}

TEST_F(EffectMgrTest, WithVibrationSwitchedOffNeitherHapticsNorVibrationHappen) {
  // The save data is static, but the fixture's constructor replaces it, so this doesn't leak into
  // later tests.
  SaveMgr::SaveData->Vibrate = false;
  for (int type = 0; type < 4; ++type) EffectMgr::HapticVibrate(static_cast<VibrateType>(type));
  EffectMgr::Vibrate();
  EXPECT_TRUE(haptics_.requests.empty());
}

}  // namespace
}  // namespace game
