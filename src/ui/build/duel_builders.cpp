// The duel offer with its opponent standing beside the reward, and the marker on the menu's
// duels button that tickets are waiting.
#include "combat/body_parts.h"
#include "combat/enemies/enemy_standard.h"
#include "data/db_mgr.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/render/camera.h"
#include "ui/build/panel_builders.h"
#include "ui/camera_in_rect.h"
#include "ui/taunt_character.h"
#include "ui/ui_kit.h"
#include "ui/ui_panel_duels.h"
#include "ui/ui_panel_menu.h"
#include "ui/ui_panel_pvp_popup.h"

namespace game {
namespace {

using engine::SpriteShape;
namespace palette = ui::palette;

// Far below every stage, where nothing of a level goes: only the preview camera looks here.
constexpr glm::vec3 kPreviewPlace{0, -500, 0};
// The camera stands in front of the opponent (which faces +z), looking back at it.
constexpr glm::vec3 kPreviewEye{0, 1.5f, 6.5f};
constexpr float kPreviewFieldOfView = 30;
// Half turned, so the weapon held up behind the head shows beside it.
constexpr float kOpponentYaw = 45;

// The enemy every duel is fought against, as the arena's first section names it; nullptr
// (after a warning) when the content has none.
const EnemyStandard* ArenaOpponent() {
  const DbMgr* db = DbMgr::Exists() ? &DbMgr::Instance() : nullptr;
  if (!db || !db->Content || !db->Templates) return nullptr;
  const LevelData& arena = db->Content->PvpArena;
  if (arena.Sections.empty() || arena.Sections.front().Enemies.empty()) return nullptr;
  const std::string& name = arena.Sections.front().Enemies.front().Template;
  const engine::GameObject* templ = db->Templates->FindEnemy(name);
  const EnemyStandard* opponent = templ ? templ->GetComponent<EnemyStandard>() : nullptr;
  if (!opponent || !opponent->SkinData) {
    engine::Log::Warning("[Interface] The duel arena's " + name +
                         " has no body: the offer shows no opponent");
  }
  return opponent;
}

// The arena opponent's body, coloured as in the arena, wired into `taunt`.
void DressPreviewBody(TauntCharacter& taunt) {
  const EnemyStandard* opponent = ArenaOpponent();
  if (!opponent || !opponent->SkinData) return;
  SkinData& body = engine::Instantiate(*opponent->SkinData, &taunt.transform());
  SetSkinColor(SkinRenderers(body), opponent->Color);
  taunt.transform().SetLocalScale(opponent->Scale);
  taunt.Head = body.Head;
  taunt.WeaponSlot = body.WeaponSlot;
  taunt.Animator = body.Animator;
}

// The preview's camera and the opponent, under one parent that the opponent hides until the
// first offer.
void BuildOpponentPreview(engine::Scene& scene, engine::RectTransform& frame) {
  engine::GameObject& preview = scene.CreateObject("OpponentPreview");
  preview.transform().SetPosition(kPreviewPlace);

  engine::GameObject& eye = scene.CreateObject("PreviewCamera", &preview.transform());
  eye.transform().SetLocalPosition(kPreviewEye);
  eye.transform().SetLocalEulerAngles({0, 180, 0});
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.fieldOfView = kPreviewFieldOfView;
  camera.clear = engine::CameraClear::kDepthOnly;
  camera.cullingMask = engine::LayerBit(kInterfaceLayer);
  camera.drawsOverUi = true;
  camera.SetEnabled(false);
  auto& follower = eye.AddComponent<CameraInRect>();
  follower.Camera = &camera;
  follower.Frame = &frame;

  engine::GameObject& opponent = scene.CreateObject("Opponent", &preview.transform());
  opponent.transform().SetLocalEulerAngles({0, kOpponentYaw, 0});
  auto& taunt = opponent.AddComponent<TauntCharacter>();
  DressPreviewBody(taunt);
  MakePreviewOnly(opponent, kInterfaceLayer);
}

}  // namespace

void BuildPvPPopupPanel(engine::Transform& root) {
  engine::Canvas& canvas = ui::ScreenCanvas("UIPanelPvPPopup", root, sort_order::kOffer);
  auto& panel = canvas.gameObject().AddComponent<UIPanelPvPPopup>();
  engine::Transform& card =
      ui::Popup(canvas.transform(), {940, 1060}, "DUEL!", {.ribbon = palette::kRed})
          .card.transform();
  ui::Label("Challenge", card, "A CHALLENGER APPEARS", {860, 90}, {{0.5f, 1}, {0, -100}},
            {.fontSize = 52});

  engine::Image& frame = ui::Card("OpponentPreview", card, {400, 560}, {{0, 1}, {40, -200}},
                                  engine::WithAlpha(palette::kInk, 0.45f), 40);
  frame.raycastTarget = false;
  BuildOpponentPreview(root.gameObject().scene(),
                       *frame.gameObject().GetComponent<engine::RectTransform>());

  panel.EnemyNameText = &ui::Label("EnemyNameText", card, "", {440, 200}, {{1, 1}, {-30, -230}},
                                   {.fontSize = 72, .color = palette::kRed});
  ui::Label("RewardCaption", card, "REWARD", {440, 80}, {{1, 1}, {-30, -480}}, {.fontSize = 48});
  engine::Image& reward = ui::Card("Reward", card, {420, 130}, {{1, 1}, {-40, -570}},
                                   engine::WithAlpha(palette::kInk, 0.6f), 65);
  ui::Icon("Coin", reward.transform(), SpriteShape::kCoin, {100, 100}, {{0, 0.5f}, {20, 0}},
           palette::kYellow);
  panel.RewardText = &ui::Label("RewardText", reward.transform(), "", {280, 110},
                                {{1, 0.5f}, {-24, 0}}, {.fontSize = 66});
  panel.AcceptButton = &ui::PushButton("AcceptButton", card, "FIGHT!", {500, 150},
                                       {{0.5f, 0}, {0, 60}}, palette::kGreen, 76);
  panel.CloseButton = &ui::CloseButton(card);
}

void AddTicketMarker(UIPanelDuels& duels, engine::Transform& root) {
  const auto* menu = root.gameObject().GetComponentInChildren<UIPanelMenu>(true);
  engine::Transform& button =
      menu && menu->DuelsButton ? menu->DuelsButton->transform() : duels.transform();
  engine::Image& marker =
      ui::Card("NotifyImage", button, {84, 84}, {{1, 1}, {18, 18}}, palette::kRed, 42);
  marker.raycastTarget = false;
  duels.NotifyTicketAmount = &ui::Label("NotifyTicketAmount", marker.transform(), "", {70, 76}, {},
                                        {.fontSize = 54, .outlineWidth = 5});
  duels.NotifyImage = &marker.gameObject();
  marker.gameObject().SetActive(false);
}

}  // namespace game
