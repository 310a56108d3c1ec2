#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"

namespace game {

// One authored pool: `size` copies of `template`, kept under `parent` (the pooler when empty).
struct Pool {
  std::string tag;
  engine::Ref<engine::GameObject> Template;
  int size = 0;
  engine::Ref<engine::Transform> parent;
};

// Short-lived effects and pick-ups are copied once when the scene starts and handed out
// round-robin by tag; nothing is instantiated or destroyed during play. An object comes round
// again after `size` further requests whether or not its last use has ended, so users reset
// what they need when they receive one.
class ObjectPooler : public Singleton<ObjectPooler> {
 public:
  std::vector<Pool> pools;

  void Awake() override { CreatePools(); }

  // The next object of the tag's pool, activated and placed; nullptr for an unknown tag.
  engine::GameObject* SpawnFromPool(std::string_view tag, glm::vec3 position, glm::quat rotation);

 private:
  // A pool's copies in the order they come round, and the next one to hand out.
  struct Copies {
    std::vector<engine::Ref<engine::GameObject>> objects;
    std::size_t next = 0;
  };

  void CreatePools();

  // Looked up by a tag's view, so that handing out makes no string.
  std::map<std::string, Copies, std::less<>> poolDictionary;
};

}  // namespace game
