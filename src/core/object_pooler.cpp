#include "core/object_pooler.h"

namespace game {

void ObjectPooler::CreatePools() {
  poolDictionary.clear();
  for (Pool& pool : pools) {
    Copies copies;
    if (!pool.Template) {
      engine::Log::Warning("[ObjectPooler] pool '" + pool.tag + "' has no template");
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
  copies.next = (copies.next + 1) % copies.objects.size();
  if (!object) return nullptr;
  object->SetActive(true);
  object->transform().SetPositionAndRotation(position, rotation);
  return object;
}

}  // namespace game
