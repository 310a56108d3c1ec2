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

  // Missiles are kept when spent instead of being freed: a copy of `prefab` put back after its
  // last flight, brought back as a new copy would come (see engine::Reissue), or else a new
  // copy. Unlike the pools above nothing caps how many are in play, and nothing is handed out
  // twice.
  engine::GameObject& TakeSpare(const engine::GameObject& prefab, glm::vec3 position,
                                glm::quat rotation);
  // Takes a copy handed out by TakeSpare out of play (deactivated, which stops its routines)
  // until it is taken again; a copy of no prefab here is freed.
  void PutBack(engine::GameObject& copy);

 private:
  // A pool's copies in the order they come round, and the next one to hand out.
  struct Copies {
    std::vector<engine::Ref<engine::GameObject>> objects;
    std::size_t next = 0;
  };

  // Every copy made of one prefab, and those of them waiting to be taken again, newest last.
  struct Spares {
    engine::Ref<const engine::GameObject> prefab;
    std::vector<engine::Ref<engine::GameObject>> made;
    std::vector<engine::Ref<engine::GameObject>> waiting;  // room for every copy made
  };

  void CreatePools();

  // Looked up by a tag's view, so that handing out makes no string.
  std::map<std::string, Copies, std::less<>> poolDictionary;
  std::vector<Spares> spares_;  // in the order the prefabs were first asked for
};

}  // namespace game
