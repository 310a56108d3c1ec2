/*
 * Checks what a copy of a template hierarchy shares with its source and what it gets for itself.
 * MakeTemplate builds a sword with two children and a component whose references point both inside
 * and outside the hierarchy. The tests instantiate it and follow those references, the lifecycle
 * hooks, the placement and the handles after destruction.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"

namespace engine {
namespace {

// A component whose authored references point inside and outside its hierarchy.
struct Wiring : Component {
  Ref<Transform> tip;             // inside the template
  Ref<GameObject> otherTemplate;  // outside: another template
  Ref<Component> sibling;         // a component on the same template
  int authored = 0;
  int awakeCount = 0;
  void Awake() override { ++awakeCount; }
};
struct Marker : Component {};

class CloneTest : public ::testing::Test {
 protected:
  // The order of creation matters: Tip becomes child 0 and Hidden child 1, and the tests look them
  // up by those indices.
  GameObject& MakeTemplate() {
    GameObject& root = engine.templates().CreateObject("Sword");
    root.SetTag("Enemy");
    GameObject& tip = engine.templates().CreateObject("Tip", &root.transform());
    tip.transform().SetLocalPosition({0, 2, 0});
    GameObject& hidden = engine.templates().CreateObject("Hidden", &root.transform());
    hidden.SetActive(false);
    hidden.AddComponent<Marker>();
    auto& wiring = root.AddComponent<Wiring>();
    wiring.tip = &tip.transform();
    wiring.otherTemplate = &engine.templates().CreateObject("Arrow");
    // The hidden child carries a Marker too, so the reference must land on the one beside the
    // copied Wiring, not on just any Marker in the copy.
    wiring.sibling = &root.AddComponent<Marker>();
    wiring.authored = 7;
    return root;
  }

  Engine engine;
};

TEST_F(CloneTest, InternalReferencesPointIntoTheCopyAndExternalOnesAreKept) {
  GameObject& source = MakeTemplate();
  GameObject& copy = Instantiate(source);
  auto* wiring = copy.GetComponent<Wiring>();
  auto* original = source.GetComponent<Wiring>();
  ASSERT_NE(wiring, nullptr);
  EXPECT_EQ(wiring->authored, 7);
  // The reference was to the template's Tip and must now name the child at the same place in the
  // copy.
  EXPECT_EQ(wiring->tip.get(), &copy.transform().child(0));
  EXPECT_EQ(wiring->tip->gameObject().name(), "Tip");
  EXPECT_EQ(wiring->otherTemplate.get(), original->otherTemplate.get());
  EXPECT_EQ(wiring->sibling.get(), copy.GetComponent<Marker>());
  EXPECT_NE(wiring->sibling.get(), original->sibling.get());
  EXPECT_EQ(copy.tag(), "Enemy");
  EXPECT_FLOAT_EQ(copy.transform().child(0).position().y, 2.0f);
}

TEST_F(CloneTest, CreateHooksRunInsideInstantiateOnlyForActiveParts) {
  GameObject& source = MakeTemplate();
  EXPECT_EQ(source.GetComponent<Wiring>()->awakeCount, 0);  // templates never run
  GameObject& copy = Instantiate(source);
  // The template's count was 0 when it was copied, so 1 means a single Awake, already run when
  // Instantiate returned.
  EXPECT_EQ(copy.GetComponent<Wiring>()->awakeCount, 1);
  GameObject& hidden = copy.transform().child(1).gameObject();
  EXPECT_FALSE(hidden.activeInHierarchy());
  EXPECT_TRUE(copy.activeInHierarchy());
}

TEST_F(CloneTest, InstantiateUnderAParentKeepsTheLocalPlacement) {
  GameObject& source = MakeTemplate();
  source.transform().SetLocalPosition({1, 0, 0});
  GameObject& slot = CreateGameObject("slot");
  slot.transform().SetPosition({10, 0, 0});
  GameObject& copy = Instantiate(source, &slot.transform());
  EXPECT_EQ(copy.transform().parent(), &slot.transform());
  // The template's local x of 1 is kept under a slot at x 10, which gives 11 in the world.
  EXPECT_FLOAT_EQ(copy.transform().position().x, 11.0f);
}

TEST_F(CloneTest, TheMatchingComponentOfTheCopyIsReturned) {
  GameObject& source = MakeTemplate();
  const Wiring& templ = *source.GetComponent<Wiring>();
  // Passing a component copies the whole object it sits on and returns its counterpart there.
  Wiring& copy = Instantiate(templ);
  EXPECT_NE(&copy, &templ);
  EXPECT_EQ(copy.gameObject().name(), "Sword");
}

TEST_F(CloneTest, RefsToTheCopyTestEmptyOnceItIsDestroyed) {
  GameObject& copy = Instantiate(MakeTemplate());
  Ref<Wiring> wiring(copy.GetComponent<Wiring>());
  // This one points at a child, so it shows that destroying the root reaches down the hierarchy.
  // Both handles must test empty straight after Destroy, with no tick in between.
  Ref<Transform> tip(wiring->tip);
  Destroy(copy);
  EXPECT_FALSE(wiring);
  EXPECT_FALSE(tip);
}

}  // namespace
}  // namespace engine
