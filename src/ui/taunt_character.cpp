/*
 * Dresses the opponent shown with a duel offer. Awake subscribes to the offer event and hides the
 * preview; an offer then runs SetupPlayer, which shows the preview, replaces hat and weapon with
 * copies of the templates at the indices held in GameManager, and plays the taunt. MakePreviewOnly
 * sets the layer of those copies and disables their colliders.
 */
#include "ui/taunt_character.h"

#include <vector>

#include "data/db_mgr.h"
#include "flow/game_manager.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"

namespace game {
namespace {

constexpr const char* kTauntState = "Taunt";

// An index outside the list gives null, which Wear takes as nothing to put on: with 3 entries, 0
// to 2 are valid and -1 or 3 leave the slot bare.
template <class Entry>
Entry* EntryAt(const std::vector<engine::Ref<Entry>>& list, int index) {
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(index)].get();
}

const TemplateLibrary* Templates() {
  return DbMgr::Exists() ? DbMgr::Instance().Templates : nullptr;
}

// Takes off the worn copy, then wears a copy of `templ` (if any) under `slot`.
template <class Template>
void Wear(engine::Ref<engine::GameObject>& worn, Template* templ, engine::Transform* slot) {
  // The old copy goes and the reference is cleared before the early return, so a missing template
  // or slot leaves nothing worn.
  if (worn) engine::Destroy(*worn);
  worn = {};
  if (!templ || !slot) return;
  engine::GameObject& copy = engine::Instantiate(templ->gameObject(), slot);
  MakePreviewOnly(copy, kInterfaceLayer);
  worn = copy;
}

void SetLayerOfTree(engine::Transform& root, int layer) {
  root.gameObject().SetLayer(layer);
  for (engine::Transform* child : root.children()) SetLayerOfTree(*child, layer);
}

}  // namespace

void MakePreviewOnly(engine::GameObject& object, int layer) {
  SetLayerOfTree(object.transform(), layer);
  for (engine::Collider* collider : object.GetComponentsInChildren<engine::Collider>(true)) {
    collider->SetEnabled(false);
  }
}

void TauntCharacter::Awake() {
  offer_ = GameManager::Instance().OnOfferDuel.Subscribe([this] { SetupPlayer(); });
  if (engine::Transform* parent = transform().parent()) parent->gameObject().SetActive(false);
}

void TauntCharacter::SetupPlayer() {
  if (engine::Transform* parent = transform().parent()) parent->gameObject().SetActive(true);
  SetupHat();
  SetupWeapon();
  if (Animator) Animator->Play(kTauntState);
}

void TauntCharacter::SetupHat() {
  const TemplateLibrary* templates = Templates();
  Wear(Hat, templates ? EntryAt(templates->Hats, GameManager::PvpHat) : nullptr, Head.get());
}

void TauntCharacter::SetupWeapon() {
  const TemplateLibrary* templates = Templates();
  Wear(Weapon, templates ? EntryAt(templates->Weapons, GameManager::PvpWeapon) : nullptr,
       WeaponSlot.get());
}

}  // namespace game
