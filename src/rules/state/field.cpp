/*
 * Turns a cell's building and its target mark into JSON and back, each in the shortest form that
 * holds it. The same function serves both directions: reading picks the form by the node's kind,
 * writing by the value.
 */
#include "rules/state/field.hpp"

#include "base/json.hpp"

namespace tarkon {

void describe(json::Node& node, BuildingTarget& target) {
    if (node.reading() ? node.kind() == json::Kind::text : target == BuildingTarget::important) {
        std::string word = "important";
        node.value(word);
        node.expect(word == "important", "needs true, false or \"important\"");
        if (node.reading()) target = BuildingTarget::important;
        return;
    }
    bool marked = target == BuildingTarget::marked;
    node.value(marked);
    if (node.reading()) target = marked ? BuildingTarget::marked : BuildingTarget::none;
}

void describe(json::Node& node, FieldBuilding& building) {
    // On writing, the building is compared with a fresh one of the same id: id 7 alone becomes a
    // plain 7, while id 7 with hp 20 needs the object.
    const bool bare = node.reading() ? node.kind() != json::Kind::object : building == FieldBuilding{.id = building.id};
    if (bare) return node.value(building.id);

    node.required("id", building.id);
    // Both start as true in the struct, and the default named here must agree with it.
    node.sparse("recruit", building.recruit, true);
    node.sparse("upgrade", building.upgrade, true);
    node.sparse("text", building.text);
    node.sparse("target", building.target);
    node.sparse("targetOwner", building.targetOwner);
    node.sparse("important", building.important);
    node.sparse("convoy", building.convoy);
    node.sparse("specialPic", building.specialPic);
    node.sparse("doNotShow", building.doNotShow);
    node.sparse("hp", building.hp);
    node.sparse("maxHp", building.maxHp);
}

}  // namespace tarkon
