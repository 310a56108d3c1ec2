/*
 * Runs the power-up screen from opening to closing. OnEnterUpgrade leads to Show, which draws
 * distinct power-ups for the cards; a taken card goes through SelectPowerUp, flies off and, once
 * faded, calls Hide, while the continue button calls Hide directly. Hide fades the screen and
 * FinishSelection either leads a free selection into the advert one or leaves the room. Selected
 * and hiding_ guard against late taps and rewards, and only Show clears them.
 */
#include "progression/power_up_ui.h"

#include <algorithm>
#include <cassert>
#include <string>
#include <vector>

#include "combat/line_draw.h"
#include "combat/player_controller.h"
#include "data/db_mgr.h"
#include "data/power_up_exclusions.h"
#include "flow/camera_controller.h"
#include "flow/game_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/render/camera.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/text.h"
#include "progression/power_up_button.h"
#include "save/save_mgr.h"
#include "ui/ui_panel_menu.h"
#include "ui/ui_panel_top.h"

namespace game {
namespace {

constexpr float kBarPopFrom = 0.5f;
constexpr float kBarPopSeconds = 0.25f;
constexpr float kBadgeTilt = 10;
constexpr float kBadgeRockSeconds = 0.5f;
constexpr float kCardStagger = 0.1f;
constexpr float kCardShowSeconds = 0.05f;
constexpr float kCardPopScale = 1.25f;
constexpr float kCardPopSeconds = 0.25f;
constexpr float kCardSettleSeconds = 0.15f;
constexpr float kFlightSeconds = 0.75f;
constexpr float kFlightScale = 0.5f;
constexpr float kFlightFadeSeconds = 1.0f;
// Added after the fighter's position has been projected, so it is an offset in screen units, not
// world units.
constexpr glm::vec3 kAboveFighter{0, 2, 0};
constexpr float kScreenFadeSeconds = 0.15f;
constexpr double kAdSelectionPause = 0.25;

// The first power-up room of the chapter list: the one a new player meets first.
struct RoomPlace {
  int chapter = -1;
  int section = -1;
};
RoomPlace FirstPowerUpRoom() {
  const std::vector<LevelData>& chapters = DbMgr::Instance().Tables().LevelDb.Data;
  for (std::size_t chapter = 0; chapter < chapters.size(); ++chapter) {
    const std::vector<Section>& sections = chapters[chapter].Sections;
    for (std::size_t section = 0; section < sections.size(); ++section) {
      if (sections[section].Stage == StageType::PowerUp) {
        return {static_cast<int>(chapter), static_cast<int>(section)};
      }
    }
  }
  // Both indices stay -1 when no chapter has a power-up room.
  return {};
}

// The hint greets a player in the first power-up room they meet, for as long as they have never
// been recorded past the first chapter.
bool WantsHint() {
  const SaveData& saved = *SaveMgr::SaveData;
  const RoomPlace first = FirstPowerUpRoom();
  return saved.CurrentLevel == first.chapter && saved.CurrentSection == first.section &&
         saved.BestChapter <= 0;
}

// Where the fighter stands on the screen, so a taken card can fly into it.
glm::vec3 FighterOnScreen() {
  GameManager& manager = GameManager::Instance();
  if (!manager.PlayerController || !manager.CameraController || !manager.CameraController->Camera) {
    // Without a fighter or camera the card flies towards the screen's origin instead.
    return glm::vec3(0);
  }
  return manager.CameraController->Camera->WorldToScreenPoint(
      manager.PlayerController->transform().position());
}

}  // namespace

void PowerUpUI::Init() {
  enterUpgrade_ =
      GameManager::Instance().OnEnterUpgrade.Subscribe([this](SelectionType type) { Show(type); });
  if (ContinueButton) ContinueButton->onClick.Add([this] { Hide(); });
  for (std::size_t i = 0; i < PowerUpButtons.size(); ++i) {
    // The index passed here comes back as `placement` in SelectPowerUp, where it picks both the
    // card and its blank, so the two lists must be in the same order.
    if (PowerUpButtons[i]) PowerUpButtons[i]->Init(*this, static_cast<int>(i));
  }
}

void PowerUpUI::Show(SelectionType type) {
  OfferedTypes.clear();
  CurrentType = type;
  // Excluded types are entered as if already offered, so GetPowerUp needs a single test for both.
  for (PowerUpTypes excluded : PowerUpExclusions(type)) OfferedTypes.push_back(excluded);
  if (type == SelectionType::Free && WantsHint()) ToggleTutorial(true);

  // Both flags are still set from the previous selection; if they stayed, SelectPowerUp and Hide
  // would return at once.
  Selected = false;
  hiding_ = false;
  if (ContinueButton) ContinueButton->gameObject().SetActive(false);
  gameObject().SetActive(true);
  // Hide left the group faded to 0, and the same object is shown again.
  if (auto* group = gameObject().GetComponent<engine::CanvasGroup>()) group->alpha = 1;

  if (Bar) {
    Bar->SetLocalScale(glm::vec3(kBarPopFrom));
    engine::TweenScale(*Bar, 1, kBarPopSeconds);
  }
  if (AdImage) AdImage->SetActive(false);
  if (type == SelectionType::Ad) RockAdBadge();

  for (std::size_t i = 0; i < PowerUpButtons.size(); ++i) {
    PowerUpButton* card = PowerUpButtons[i].get();
    if (!card) continue;
    // Each call also records the type it returns, so the next card of this selection cannot get
    // the same one.
    const PowerUpData& data = GetPowerUp();
    if (card->Button) card->Button->interactable = true;
    card->Setup(data, type);
    AnimateCard(card->transform(), static_cast<float>(i) * kCardStagger);
  }
  if (type == SelectionType::Ad) StartRoutine(ShowContinueButton());
}

// Both halves of the rocking are killed: a second advert selection in the same scene starts
// from an upright badge instead of stacking rotations.
void PowerUpUI::RockAdBadge() {
  // The second swing exists only after the first completes, so either of the two may be the one
  // running.
  AdRotate.Kill();
  adRock_.Kill();
  if (!AdImage) return;
  AdImage->SetActive(true);
  engine::Transform& badge = AdImage->transform();
  badge.SetLocalEulerAngles(glm::vec3(0));
  AdRotate = engine::TweenLocalRotate(badge, {0, 0, kBadgeTilt}, kBadgeRockSeconds)
                 .SetOwner(*this)
                 .OnComplete([this, &badge] {
                   // The first tween only leans the badge from upright to +10 degrees; from there
                   // this one swings between +10 and -10.
                   adRock_ = engine::TweenLocalRotate(badge, {0, 0, -kBadgeTilt}, kBadgeRockSeconds)
                                 .SetLoopsYoyo();
                 });
}

// Draws entries at random until one has a type not yet in OfferedTypes, then adds it. The table
// must hold more types than are excluded and already drawn, as the loop has no other end. With 10
// types, 2 of them excluded, the third card chooses among 10 - 2 - 2 = 6.
const PowerUpData& PowerUpUI::GetPowerUp() {
  const std::vector<PowerUpData>& table = DbMgr::Instance().Tables().PowerUpDb.Data;
  const auto offered = [this](const PowerUpData& entry) {
    return std::ranges::find(OfferedTypes, entry.Type) != OfferedTypes.end();
  };
  assert(!std::ranges::all_of(table, offered) && "the power-up table cannot fill the selection");
  const PowerUpData* drawn = nullptr;
  do {
    const int index = engine::Random::Shared().Range(0, static_cast<int>(table.size()));
    drawn = &table[static_cast<std::size_t>(index)];
  } while (offered(*drawn));
  OfferedTypes.push_back(drawn->Type);
  return *drawn;
}

// Grows the card from nothing past full size and settles it at 1. The fade has no delay, but a
// waiting card stays unseen at scale 0. The card at index 2 starts at 0.2 s, peaks at 0.45 s and
// settles at 0.6 s.
void PowerUpUI::AnimateCard(engine::Transform& card, float delay) {
  if (auto* group = card.gameObject().GetComponent<engine::CanvasGroup>()) {
    engine::TweenFade(*group, 1, kCardShowSeconds);
  }
  card.SetLocalScale(glm::vec3(0));
  const float overshoot = PopInOvershoot(SaveMgr::Feel(), kCardPopScale);
  engine::TweenScale(card, overshoot, kCardPopSeconds).SetDelay(delay).OnComplete([&card] {
    engine::TweenScale(card, 1, kCardSettleSeconds);
  });
}

engine::Routine PowerUpUI::ShowContinueButton() {
  if (!ContinueButton) co_return;
  ContinueButton->gameObject().SetActive(true);
  ContinueButton->interactable = false;
  // The button is visible but cannot be tapped while its caption counts down one number a second.
  for (int count = kCountdownFrom; count > 0; --count) {
    SetCaption(std::to_string(count).c_str());
    co_await engine::WaitSeconds(1);
  }
  SetCaption(kNoThanks);
  // A card may have been taken during the countdown; the button then stays disabled.
  ContinueButton->interactable = !Selected;
}

// Reads ContinueButton unchecked; ShowContinueButton, its caller, has already returned if there is
// none.
void PowerUpUI::SetCaption(const char* caption) {
  if (auto* text = ContinueButton->gameObject().GetComponentInChildren<engine::Text>()) {
    text->text = caption;
  }
}

void PowerUpUI::SelectPowerUp(PowerUpTypes type, int placement) {
  // A second reward (two adverts asked for at once) or one landing while the screen fades out
  // takes nothing more: one card per selection.
  if (Selected || hiding_) return;
  Selected = true;
  if (ContinueButton) ContinueButton->gameObject().SetActive(false);

  if (placement >= 0 && placement < static_cast<int>(PowerUpButtons.size())) {
    if (PowerUpButton* card = PowerUpButtons[static_cast<std::size_t>(placement)].get()) {
      engine::Transform& flying = card->transform();
      engine::TweenMove(flying, FighterOnScreen() + kAboveFighter, kFlightSeconds);
      engine::TweenScale(flying, kFlightScale, kFlightSeconds);
      if (engine::CanvasGroup* group = card->Group()) {
        // The end of this fade closes the screen. It lasts 1 s against 0.75 s for the flight, so
        // the card arrives before Hide runs.
        engine::TweenFade(*group, 0, kFlightFadeSeconds).SetOwner(*this).OnComplete([this] {
          Hide();
        });
      }
    }
  }
  // The power-up takes effect at the tap or reward, without waiting for the card's flight.
  GameManager::Instance().HandlePowerUp(type);
  if (placement >= 0 && placement < static_cast<int>(BlankButtons.size())) {
    if (engine::GameObject* blank = BlankButtons[static_cast<std::size_t>(placement)].get()) {
      // Fills the slot the flying card has left; Hide switches it off again.
      blank->SetActive(true);
    }
  }
  SetCardsInteractable(false);
  ToggleTutorial(false);
}

void PowerUpUI::SetCardsInteractable(bool interactable) {
  for (const engine::Ref<PowerUpButton>& card : PowerUpButtons) {
    if (card && card->Button) card->Button->interactable = interactable;
  }
}

void PowerUpUI::Hide() {
  // "NO THANKS" tapped twice, or a tap as the taken card's flight ends: the room closes once.
  if (hiding_) return;
  hiding_ = true;
  SetCardsInteractable(false);
  if (ContinueButton) ContinueButton->interactable = false;

  auto* group = gameObject().GetComponent<engine::CanvasGroup>();
  for (const engine::Ref<engine::GameObject>& blank : BlankButtons) {
    if (blank) blank->SetActive(false);
  }
  // The menu is opened before the fade starts, so it is already there as this screen disappears.
  if (CurrentType == SelectionType::Chapter) {
    LineDraw::Instance().ShowPanel();
    UIPanelMenu::Open();
  }
  if (!group) {
    FinishSelection();
    return;
  }
  engine::TweenFade(*group, 0, kScreenFadeSeconds).SetOwner(*this).OnComplete([this] {
    FinishSelection();
  });
}

void PowerUpUI::FinishSelection() {
  if (CurrentType == SelectionType::Free) {
    // The object stays active because Show uses it again for the advert selection. hiding_ remains
    // true during the pause, so a late reward is still refused.
    StartRoutine(DelayAdShow());
    return;
  }
  gameObject().SetActive(false);
  GameManager& manager = GameManager::Instance();
  manager.ExitUpgrade();
  manager.CheckLevelProgress();
}

engine::Routine PowerUpUI::DelayAdShow() {
  co_await engine::WaitSeconds(kAdSelectionPause);
  Show(SelectionType::Ad);
}

void PowerUpUI::ToggleTutorial(bool value) {
  if (!TutorialPanel) return;
  // Closing a hint that is not showing must change nothing, or every card taken would switch the
  // top panel on.
  if (!value && !TutorialPanel->activeSelf()) return;
  if (UIPanelTop* top = UIPanelTop::Instance()) top->gameObject().SetActive(!value);
  TutorialPanel->SetActive(value);
}

}  // namespace game
