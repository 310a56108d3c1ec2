/*
 * Reuses scene objects in two independent ways. Pools named by tag are filled up front and handed
 * out in a circle, even if a copy is still in use. Spares are kept per prefab, grow on demand and
 * go out again only after PutBack. Both keep handles that test empty once a copy is freed: a pool
 * answers nullptr for that copy's turn, while the spares skip it.
 */
#include "core/object_pooler.h"

#include <algorithm>

namespace game {

void ObjectPooler::CreatePools() {
  poolDictionary.clear();
  for (Pool& pool : pools) {
    Copies copies;
    if (!pool.Template) {
      engine::Log::Warning("[ObjectPooler] pool '" + pool.tag + "' has no template");
      // A skipped pool gets no entry, so requests for its tag get nullptr, like those for an
      // unknown tag.
      continue;
    }
    if (!pool.parent) pool.parent = &transform();
    for (int i = 0; i < pool.size; ++i) {
      engine::GameObject& copy = engine::Instantiate(*pool.Template);
      copy.SetActive(false);
      copy.transform().SetParent(pool.parent.get(), false);
      copies.objects.emplace_back(copy);
    }
    poolDictionary[pool.tag] = std::move(copies);
  }
}

engine::GameObject* ObjectPooler::SpawnFromPool(std::string_view tag, glm::vec3 position,
                                                glm::quat rotation) {
  auto found = poolDictionary.find(tag);
  if (found == poolDictionary.end() || found->second.objects.empty()) return nullptr;
  Copies& copies = found->second;
  engine::GameObject* object = copies.objects[copies.next].get();
  // With 3 copies `next` runs 0, 1, 2, 0. It advances before the null test, so a freed copy costs
  // one request per round instead of blocking the pool for good.
  copies.next = (copies.next + 1) % copies.objects.size();
  if (!object) return nullptr;
  object->SetActive(true);
  object->transform().SetPositionAndRotation(position, rotation);
  return object;
}

engine::GameObject& ObjectPooler::TakeSpare(const engine::GameObject& prefab, glm::vec3 position,
                                            glm::quat rotation) {
  auto spares = std::find_if(spares_.begin(), spares_.end(),
                             [&prefab](const Spares& kept) { return kept.prefab == &prefab; });
  if (spares == spares_.end()) {
    spares = spares_.insert(spares_.end(),
                            Spares{engine::Ref<const engine::GameObject>(prefab), {}, {}});
  }
  while (!spares->waiting.empty()) {
    engine::GameObject* copy = spares->waiting.back().get();
    spares->waiting.pop_back();
    if (!copy) continue;  // freed meanwhile, with its scene or by hand
    return engine::Reissue(*copy, position, rotation);
  }
  engine::GameObject& copy = engine::Instantiate(prefab, position, rotation);
  spares->made.emplace_back(copy);
  // Room is made here, while a copy is being instantiated anyway, so that PutBack need not
  // allocate: no more copies can wait than were made, as long as each is put back once per take.
  spares->waiting.reserve(spares->made.size());
  return copy;
}

// Call it once per take. Nothing here checks whether the copy is already waiting, and one listed
// twice would be handed to two users.
void ObjectPooler::PutBack(engine::GameObject& copy) {
  copy.SetActive(false);
  for (Spares& spares : spares_) {
    if (std::find(spares.made.begin(), spares.made.end(), &copy) != spares.made.end()) {
      spares.waiting.emplace_back(copy);
      return;
    }
  }
  engine::Destroy(copy);
}

}  // namespace game
