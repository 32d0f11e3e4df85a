/*
 * Checks JSON writing and reading through a sample record, whose one `describe` serves both
 * directions. The tests cover which fields are left out, how ids are written, which loose forms
 * are accepted and how an error names its place.
 */
#include "base/json.hpp"

#include <gmock/gmock.h>

namespace tarkon {
namespace {

enum class Cargo { gold, oil };
// Only position ties a word to its enumerator, so the order must match that of `Cargo`.
constexpr auto wordsOf(Cargo) {
    return words("gold", "oil");
}

struct Convoy {
    int id = 0;
    double speed = 1;
    Cargo cargo = Cargo::gold;
    std::optional<int> escort;
    std::vector<int> route;
    std::map<int, std::string> ships;

    bool operator==(const Convoy&) const = default;
};

// A `sparse` field is left out when it equals its default, here 1 for the speed or an empty
// container. A plain `field` is written even then, as `cargo` shows, unless it is an empty
// optional.
void describe(json::Node& node, Convoy& convoy) {
    node.required("id", convoy.id);
    node.sparse("speed", convoy.speed, 1);
    node.field("cargo", convoy.cargo);
    node.field("escort", convoy.escort);
    node.sparse("route", convoy.route);
    node.sparse("ships", convoy.ships);
}

TEST(Json, WritesWhatDiffersAndReadsItBack) {
    EXPECT_EQ(json::dump(Convoy{.id = 3}), R"({"cargo":"gold","id":3})");
    // An escort of 0 is a value, and must not come back as an absent one.
    const Convoy full{.id = 1, .speed = 2.5, .cargo = Cargo::oil, .escort = 0, .route = {4, 5}, .ships = {{7, "Ås"}}};
    EXPECT_EQ(json::parse<Convoy>(json::dump(full)).value(), full);
}

using ShipId = Id<struct ShipTag>;
using Escorts = std::map<ShipId, std::vector<std::optional<ShipId>>>;

TEST(Json, WritesIdsAsTheirNumbers) {
    const Escorts escorts{{7, {2, std::nullopt}}};
    EXPECT_EQ(json::dump(escorts), R"({"7":[2,null]})");
    // Reads `false` where the writer puts `null`; both mean an empty optional.
    EXPECT_EQ(json::parse<Escorts>(R"({"7":[2,false]})").value(), escorts);
    EXPECT_EQ(json::parse<ShipId>(R"("38")").value(), 38);
    static_assert(!std::is_convertible_v<ShipId, int> && !std::is_convertible_v<ShipId, Id<struct PortTag>>);
    // These types are refused even for explicit construction, so a size, flag or fraction cannot
    // become an id by accident.
    static_assert(!std::is_constructible_v<ShipId, std::size_t> && !std::is_constructible_v<ShipId, bool> &&
                  !std::is_constructible_v<ShipId, double>);
}

TEST(Json, IsLenientAboutForm) {
    const auto convoy = json::parse<Convoy>(
        R"({"id": "12", "escort": false, "route": {"10": 2, "9": "1"}, "ships": ["a", null, "c"]})");
    // The object for `route` becomes a list in numeric key order: 9 gives 1, then 10 gives 2,
    // where text order would put 10 first. The list for `ships` becomes a map with keys from 1,
    // and the null leaves out key 2.
    EXPECT_EQ(convoy.value(), (Convoy{.id = 12, .route = {1, 2}, .ships = {{1, "a"}, {3, "c"}}}));
}

TEST(Json, NamesThePlaceOfAFault) {
    // Places in a list count from 1, so `true` in `[1, true]` is `route.2`. The last case needs a
    // limit on depth, so that hostile nesting ends in an error and not in an exhausted stack.
    const std::pair<std::string, std::string> cases[] = {
        {"{}", "id is missing"},
        {R"({"id": 1.5})", "id: needs a whole number"},
        {R"({"id": 1e12})", "id: the number is too large"},
        {R"({"id": 1, "speed": "nan"})", "speed: needs a number"},
        {R"({"id": 1, "cargo": "tea"})", "cargo: unknown word \"tea\""},
        {R"({"id": 1, "route": [1, true]})", "route.2: needs a number"},
        {R"({"id": 1, "ships": {"x": "a"}})", "ships.x: the key"},
        {R"({"id": 1, "sped": 2})", "unknown key \"sped\""},
        {R"({"id": 1, "route": [1], "id": 2})", "the key \"id\" is given twice"},
        {R"({"id": 1, "ships": {"4": "a", "4": "b"}})", "the key \"4\" is given twice"},
        {"{\n\"id\": }", "line 2"},
        {std::string(100'000, '['), "nested too deeply"},
    };
    for (const auto& [text, fault] : cases) {
        const auto convoy = json::parse<Convoy>(text, {.rejectUnknownKeys = true});
        ASSERT_FALSE(convoy) << fault;
        // Looks for a part only, as a message may say more than the words listed.
        EXPECT_THAT(convoy.error(), testing::HasSubstr(fault));
    }
    // A key may come again in another object.
    EXPECT_TRUE(
        json::parse<Convoy>(R"({"id": 1, "ships": {"1": "a"}, "route": {"1": 2}})", {.rejectUnknownKeys = true}));
}

}  // namespace
}  // namespace tarkon
