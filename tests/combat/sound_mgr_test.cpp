/*
 * Plays sounds through the SoundMgr singleton and checks two results: the plays recorded in the
 * fixture's audio_.played, and the volume left on the manager's own AudioSource. A table sends
 * each listed SoundType through one parameterized test, and two more tests cover values outside
 * the enum and sound switched off in the save. SetUp calls Load() before each test body, ahead of
 * any use of Sounds().
 */
#include "combat/sound_mgr.h"

#include "combat/combat_fixture.h"
#include "data/enum_names.h"
#include "platform/audio/audio_source.h"

namespace game {
namespace {

class SoundMgrTest : public test_support::CombatScene {
 protected:
  void SetUp() override { Load(); }

  SoundMgr& Sounds() { return SoundMgr::Instance(); }
};

struct SoundCase {
  SoundType type;
  const char* clip;
  float volume;
};

class SoundVolumeTest : public SoundMgrTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(SoundVolumeTest, EachSoundPlaysItsOwnClipOnceAtItsOwnVolume) {
  const SoundCase& c = GetParam();
  Sounds().PlayOneShot(c.type);
  // Stops the test here on a wrong count, because the lines below index played[0].
  ASSERT_EQ(audio_.played.size(), 1u);
  EXPECT_EQ(audio_.played[0].clip, c.clip);
  EXPECT_FLOAT_EQ(audio_.played[0].volume, c.volume);
  EXPECT_FLOAT_EQ(Sounds().AudioSource->volume, c.volume);
}

// The clip doubles as the test's name, so it must be unique in the table and hold only characters
// valid in a test name.
INSTANTIATE_TEST_SUITE_P(Sounds, SoundVolumeTest,
                         ::testing::Values(SoundCase{SoundType::Clash, "ClashSound", 0.25f},
                                           SoundCase{SoundType::Impact, "ImpactSound", 0.75f},
                                           SoundCase{SoundType::Explode, "ExplodeSound", 0.35f},
                                           SoundCase{SoundType::Shoot, "ShootArrowSound", 0.75f},
                                           SoundCase{SoundType::Money, "CollectMoneySound", 0.5f},
                                           SoundCase{SoundType::Throw, "ThrowSound", 0.45f},
                                           SoundCase{SoundType::Heart, "CollectHeartSound", 0.5f},
                                           SoundCase{SoundType::Upgrade, "UpgradeSound", 0.45f},
                                           SoundCase{SoundType::Button, "ButtonSound", 0.3f},
                                           SoundCase{SoundType::Win, "WinSound", 0.5f},
                                           SoundCase{SoundType::Lose, "LoseSound", 0.5f}),
                         [](const auto& info) { return std::string(info.param.clip); });

TEST_F(SoundMgrTest, AnUnknownSoundPlaysNothingAndKeepsTheVolume) {
  Sounds().PlayOneShot(SoundType::Clash);
  // With enumerators numbered from 0, the count is one past the last of them; -1 below tries the
  // other end.
  Sounds().PlayOneShot(static_cast<SoundType>(EnumCount<SoundType>()));
  Sounds().PlayOneShot(static_cast<SoundType>(-1));
  EXPECT_EQ(audio_.played.size(), 1u);
  EXPECT_FLOAT_EQ(Sounds().AudioSource->volume, 0.25f);
}

TEST_F(SoundMgrTest, WithSoundSwitchedOffNothingPlaysAndTheVolumeIsUntouched) {
  // No row of the table uses 0.6, so a sound that still set its volume would show.
  Sounds().AudioSource->volume = 0.6f;
  SaveMgr::SaveData->Sound = false;
  for (int type = 0; type < EnumCount<SoundType>(); ++type) {
    Sounds().PlayOneShot(static_cast<SoundType>(type));
  }
  EXPECT_TRUE(audio_.played.empty());
  EXPECT_FLOAT_EQ(Sounds().AudioSource->volume, 0.6f);
}

}  // namespace
}  // namespace game
