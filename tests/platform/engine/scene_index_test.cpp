/*
 * Checks that a scene's lookups by component class stay right while objects are created, copied,
 * deactivated, moved and destroyed. One test collects components through their base class; the
 * other lists the outermost objects carrying a marker, leaving out carriers below another carrier.
 * Both query after each change, and again after a tick where something was destroyed, because a
 * destroyed component must vanish from the results at once and freeing it later must not disturb
 * them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/scene.h"

namespace engine {
namespace {

struct Shape : Component {};
struct Circle : Shape {};
struct Square : Shape {};
struct Label : Component {};
struct Marker : Component {};

std::vector<const Shape*> ShapesIn(const Scene& scene) {
  std::vector<const Shape*> shapes;
  scene.ForEachComponentOfTypeAnyOrder<Shape>(
      [&shapes](Shape& shape) { shapes.push_back(&shape); });
  // Sorting by address gives both sides of a comparison one order; Sorted does the same for the
  // expected list.
  std::sort(shapes.begin(), shapes.end());  // no order is promised
  return shapes;
}

std::vector<const Shape*> Sorted(std::vector<const Shape*> shapes) {
  std::sort(shapes.begin(), shapes.end());
  return shapes;
}

std::vector<std::string> OutermostMarked(const Scene& scene) {
  std::vector<std::string> names;
  for (const GameObject* object : scene.OutermostWith<Marker>()) names.push_back(object->name());
  return names;
}

TEST(SceneIndexTest, ComponentsOfAClassAreFoundAsObjectsComeGoAndMove) {
  Engine engine;
  Scene& scene = engine.activeScene();
  GameObject& one = CreateGameObject("one");
  const Circle& circle = one.AddComponent<Circle>();
  // A label is not a shape, so it must not turn up in the results below.
  one.AddComponent<Label>();
  GameObject& two = CreateGameObject("two");
  Square& square = two.AddComponent<Square>();
  GameObject& copy = Instantiate(one);
  const Shape* copied = copy.GetComponent<Circle>();
  EXPECT_EQ(ShapesIn(scene), Sorted({&circle, &square, copied}));

  // Deactivating the object takes its square out of the lookup, unlike the marker list in the next
  // test, which keeps inactive carriers.
  two.SetActive(false);
  EXPECT_EQ(ShapesIn(scene), Sorted({&circle, copied}));
  two.SetActive(true);
  Destroy(square);
  EXPECT_EQ(ShapesIn(scene), Sorted({&circle, copied}));
  engine.Tick(1.0 / 60.0);  // the square is freed
  EXPECT_EQ(ShapesIn(scene), Sorted({&circle, copied}));

  // Moves the object to the persistent scene, so its circle must leave one scene's results and
  // enter the other's.
  DontDestroyOnLoad(one);
  EXPECT_EQ(ShapesIn(scene), Sorted({copied}));
  EXPECT_EQ(ShapesIn(engine.persistentScene()), Sorted({&circle}));
  Destroy(copy);
  engine.Tick(1.0 / 60.0);
  EXPECT_EQ(ShapesIn(scene), Sorted({}));
  const Square& added = two.AddComponent<Square>();
  EXPECT_EQ(ShapesIn(scene), Sorted({&added}));
}

TEST(SceneIndexTest, OutermostCarriersFollowParentsComponentsAndDestruction) {
  Engine engine;
  Scene& scene = engine.activeScene();
  GameObject& a = CreateGameObject("a");
  a.AddComponent<Marker>();
  GameObject& plain = CreateGameObject("plain");
  GameObject& b = CreateGameObject("b", &plain.transform());
  Marker& bMarker = b.AddComponent<Marker>();
  GameObject& c = CreateGameObject("c", &b.transform());
  c.AddComponent<Marker>();
  using Names = std::vector<std::string>;
  // b counts because its parent carries no marker; c is hidden below b.
  EXPECT_EQ(OutermostMarked(scene), (Names{"a", "b"}));

  b.SetActive(false);  // inactive carriers stay on the list; walkers skip them
  EXPECT_EQ(OutermostMarked(scene), (Names{"a", "b"}));
  b.SetActive(true);
  Destroy(bMarker);  // at once, before the marker is freed
  EXPECT_EQ(OutermostMarked(scene), (Names{"a", "c"}));
  // The chain is now plain, b, c, a, and c is the first marked object on it.
  a.transform().SetParent(&c.transform());
  EXPECT_EQ(OutermostMarked(scene), (Names{"c"}));
  // A marker at the top hides the whole chain below it.
  plain.AddComponent<Marker>();
  EXPECT_EQ(OutermostMarked(scene), (Names{"plain"}));
  GameObject& copy = Instantiate(plain);
  // Renamed so that the list can tell the copy from its source.
  copy.SetName("copy");
  EXPECT_EQ(OutermostMarked(scene), (Names{"plain", "copy"}));
  Destroy(plain);
  EXPECT_EQ(OutermostMarked(scene), (Names{"copy"}));
  engine.Tick(1.0 / 60.0);
  EXPECT_EQ(OutermostMarked(scene), (Names{"copy"}));
}

}  // namespace
}  // namespace engine
