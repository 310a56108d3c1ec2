#include "core/object_pooler.h"

namespace game {

void ObjectPooler::CreatePools() {
  poolDictionary.clear();
  for (Pool& pool : pools) {
    std::deque<engine::Ref<engine::GameObject>> queue;
    if (!pool.Template) {
      engine::Log::Warning("[ObjectPooler] pool '" + pool.tag + "' has no template");
      continue;
    }
    if (!pool.parent) pool.parent = &transform();
    for (int i = 0; i < pool.size; ++i) {
      engine::GameObject& copy = engine::Instantiate(*pool.Template);
      copy.SetActive(false);
      copy.transform().SetParent(pool.parent.get(), false);
      queue.emplace_back(copy);
    }
    poolDictionary[pool.tag] = std::move(queue);
  }
}

engine::GameObject* ObjectPooler::SpawnFromPool(const std::string& tag, glm::vec3 position,
                                                glm::quat rotation) {
  auto found = poolDictionary.find(tag);
  if (found == poolDictionary.end() || found->second.empty()) return nullptr;
  auto& queue = found->second;
  engine::Ref<engine::GameObject> next = queue.front();
  queue.pop_front();
  queue.push_back(next);
  engine::GameObject* object = next.get();
  if (!object) return nullptr;
  object->SetActive(true);
  object->transform().SetPositionAndRotation(position, rotation);
  return object;
}

}  // namespace game
