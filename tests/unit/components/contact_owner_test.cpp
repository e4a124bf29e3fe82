// Contacts reach the components of the two objects that touched, also after bodies were
// destroyed, rebuilt at a new scale and created anew, so that Box2D reuses their memory. The
// physics world keeps which component owns each body itself: Box2D's user data is a
// pointer-sized field, 32 bits on wasm32, too narrow for a slot id.
#include "tests/unit/components/component_fixture.h"

namespace pz::test {
namespace {

class ContactLog : public Component {
  PZ_COMPONENT(ContactLog)
 public:
  void onTriggerEnter(ObjRef other) override { seen.push_back("trigger " + other.name()); }
  void onCollisionEnter(ObjRef other) override { seen.push_back("collision " + other.name()); }
  std::vector<std::string> seen;
};

const bool logRegistered = [] {
  ClassBuilder<ContactLog>("ContactLog").base<Component>().add();
  return true;
}();

std::string piece(const std::string& name, const std::string& pos, const std::string& body) {
  return R"({"id": ")" + name + R"(", "name": ")" + name + R"(", "pos": )" + pos +
         R"(, "components": [{"class": "Body", )" + body + R"(}, {"class": "ContactLog"}]})";
}

TEST_F(ComponentTest, ContactsNameTheirObjectsAfterBodiesComeAndGo) {
  load(piece("Decoy1", "[-3, 0]", R"("type": "static", "size": [1, 1])") + ",\n" +
       piece("Decoy2", "[3, 0]", R"("type": "static", "size": [1, 1])") + ",\n" +
       piece("Gate", "[0, 0]", R"("type": "static", "size": [1, 1], "sensor": true)") + ",\n" +
       piece("Floor", "[0, -4]", R"("type": "static", "size": [6, 0.5])") + ",\n" +
       piece("Ball", "[0, 3]",
             R"("type": "dynamic", "shape": "circle", "radius": 0.2, "density": 1)"));
  // Two bodies go and the gate's is rebuilt twice its size before the ball arrives.
  world().destroy(obj("Decoy1"));
  world().destroy(obj("Decoy2"));
  steps(2);
  obj("Gate").get()->scale = {2, 2, 1};
  steps(2);
  wait(3);
  EXPECT_EQ(comp<ContactLog>("Ball", "ContactLog")->seen,
            (std::vector<std::string>{"trigger Gate", "collision Floor"}));
  EXPECT_EQ(comp<ContactLog>("Gate", "ContactLog")->seen, std::vector<std::string>{"trigger Ball"});
  EXPECT_EQ(comp<ContactLog>("Floor", "ContactLog")->seen,
            std::vector<std::string>{"collision Ball"});
}

}  // namespace
}  // namespace pz::test
