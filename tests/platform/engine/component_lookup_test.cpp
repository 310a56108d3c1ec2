#include <gtest/gtest.h>

#include "platform/engine/engine.h"

namespace engine {
namespace {

struct Shape : Component {};
struct Circle : Shape {};
struct Dot : Circle {};
struct Square : Shape {};
struct Label : Component {};
struct Clickable {  // an interface beside the component hierarchy
  virtual ~Clickable() = default;
};
struct ClickableLabel : Label, Clickable {};

// Each class is asked about in turn, so the answers a look-up remembers for one concrete class
// are never taken for another.
TEST(ComponentLookupTest, BasesAnswerForEveryConcreteClassAndItsClones) {
  Engine engine;
  GameObject& object = CreateGameObject("object");
  Label& label = object.AddComponent<Label>();
  Square& square = object.AddComponent<Square>();
  Dot& dot = object.AddComponent<Dot>();
  ClickableLabel& clickable = object.AddComponent<ClickableLabel>();

  EXPECT_EQ(object.GetComponent<Shape>(), &square);
  EXPECT_EQ(object.GetComponent<Circle>(), &dot);
  EXPECT_EQ(object.GetComponent<Label>(), &label);
  EXPECT_EQ(object.GetComponent<Clickable>(), static_cast<Clickable*>(&clickable));
  const std::vector<Shape*> shapes = object.GetComponents<Shape>();
  EXPECT_EQ(shapes, (std::vector<Shape*>{&square, &dot}));
  EXPECT_EQ(object.GetComponents<Label>(), (std::vector<Label*>{&label, &clickable}));

  GameObject& copy = Instantiate(object);
  EXPECT_EQ(copy.GetComponents<Shape>().size(), 2u);
  EXPECT_NE(copy.GetComponent<Circle>(), nullptr);
  EXPECT_EQ(copy.GetComponent<Circle>(), copy.GetComponent<Dot>());
  EXPECT_NE(copy.GetComponent<Clickable>(), nullptr);

  Destroy(dot);
  EXPECT_EQ(object.GetComponent<Circle>(), nullptr);
  EXPECT_EQ(object.GetComponents<Shape>(), (std::vector<Shape*>{&square}));
}

}  // namespace
}  // namespace engine
