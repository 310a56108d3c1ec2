/*
 * Checks the two ways ObjectPooler hands out copies of a template. SpawnFromPool goes round a
 * fixed set of copies found by tag, while TakeSpare makes copies on demand and reuses those
 * returned through PutBack. The fixture loads a scene whose pooler holds three copies of the
 * "Coin" template under the tag "Cash". StartCounter, copied along with the template, shows how
 * often a copy has started and marks the objects to count.
 */
#include <gtest/gtest.h>

#include "core/object_pooler.h"
#include "platform/engine/engine.h"

namespace game {
namespace {

struct StartCounter : engine::Component {
  int starts = 0;
  void Start() override { ++starts; }
};

class ObjectPoolerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The template gets its component before the scene loads, since the pool's copies are made
    // from it.
    coin = &engine.templates().CreateObject("Coin");
    coin->AddComponent<StartCounter>();
    engine.scenes().Register("Scene", [this](engine::Scene& scene) {
      auto& pooler = scene.CreateObject("ObjectPooler").AddComponent<ObjectPooler>();
      pooler.pools.push_back({"Cash", coin, 3, {}});
    });
    engine.scenes().Load("Scene");
  }

  engine::Engine engine;
  engine::GameObject* coin = nullptr;
};

TEST_F(ObjectPoolerTest, CopiesWaitInactiveUnderThePoolerUntilRequested) {
  ObjectPooler& pooler = ObjectPooler::Instance();
  ASSERT_EQ(pooler.transform().childCount(), 3);
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& copy = pooler.transform().child(i).gameObject();
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_EQ(copy.GetComponent<StartCounter>()->starts, 0);  // first-active hook waits
  }
}

TEST_F(ObjectPoolerTest, TheFourthRequestOfAPoolOfThreeReturnsTheFirstAgainRepositioned) {
  ObjectPooler& pooler = ObjectPooler::Instance();
  engine::GameObject* first = pooler.SpawnFromPool("Cash", {1, 0, 0}, {});
  engine::GameObject* second = pooler.SpawnFromPool("Cash", {2, 0, 0}, {});
  pooler.SpawnFromPool("Cash", {3, 0, 0}, {});
  // Requests one to three use up the copies, so the fourth wraps round to the first, even though
  // it is still active. Whoever kept the first pointer now sees that object moved.
  engine::GameObject* fourth = pooler.SpawnFromPool("Cash", {4, 5, 6}, {});
  EXPECT_NE(first, second);
  EXPECT_EQ(fourth, first);
  EXPECT_TRUE(fourth->activeSelf());  // never deactivated by the pooler
  EXPECT_EQ(fourth->transform().position(), glm::vec3(4, 5, 6));
  engine.Tick(1.0 / 60.0);
  // Both requests for this copy came before the first tick, and it starts only once.
  EXPECT_EQ(first->GetComponent<StartCounter>()->starts, 1);
}

TEST_F(ObjectPoolerTest, AnUnknownTagReturnsNothingAndChangesNothing) {
  ObjectPooler& pooler = ObjectPooler::Instance();
  EXPECT_EQ(pooler.SpawnFromPool("Confetti", {}, {}), nullptr);
  // Getting child 0 shows that the failed request did not use up a turn.
  EXPECT_EQ(pooler.SpawnFromPool("Cash", {}, {}), &pooler.transform().child(0).gameObject());
}

// Missiles: made on demand, kept when spent, and handed out again before any new copy is made.
class SparesTest : public ObjectPoolerTest {
 protected:
  engine::GameObject& Take() { return ObjectPooler::Instance().TakeSpare(*coin, {1, 2, 3}, {}); }
  int Copies() {
    int copies = 0;
    engine.activeScene().ForEachObjectOfType<StartCounter>([&copies](StartCounter&) { ++copies; },
                                                           true);
    return copies;
  }
};

TEST_F(SparesTest, EachRequestMakesANewCopyUntilOneIsPutBack) {
  // The Cash copies carry the same component, so spares are counted as the difference from this
  // number.
  const int pooled = Copies();
  engine::GameObject& first = Take();
  engine::GameObject& second = Take();
  EXPECT_NE(&first, &second);
  EXPECT_EQ(Copies(), pooled + 2);
  ObjectPooler::Instance().PutBack(first);
  EXPECT_FALSE(first.activeSelf());
  engine::GameObject& third = Take();
  EXPECT_EQ(&third, &first);
  EXPECT_EQ(Copies(), pooled + 2);
}

TEST_F(SparesTest, ASpareTakenAgainIsPlacedAndStartsAgain) {
  engine::GameObject& spare = Take();
  engine.Tick(1.0 / 60.0);
  ObjectPooler::Instance().PutBack(spare);
  // Moved away so that the position checked below can only come from the second Take().
  spare.transform().SetPosition({9, 9, 9});
  ASSERT_EQ(&Take(), &spare);
  EXPECT_TRUE(spare.activeSelf());
  EXPECT_EQ(spare.transform().position(), glm::vec3(1, 2, 3));
  engine.Tick(1.0 / 60.0);
  // One start for each time it was taken, so Start() on a reused spare has to cope with running
  // again.
  EXPECT_EQ(spare.GetComponent<StartCounter>()->starts, 2);
}

TEST_F(SparesTest, ACopyNotTakenFromTheSparesIsFreedWhenPutBack) {
  // The Ref turns empty when its object is destroyed, which a plain pointer could not show.
  const engine::Ref<engine::GameObject> stray = &engine::Instantiate(*coin);
  ObjectPooler::Instance().PutBack(*stray);
  EXPECT_FALSE(stray);
}

}  // namespace
}  // namespace game
