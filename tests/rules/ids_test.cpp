#include "rules/state/ids.hpp"

#include <gtest/gtest.h>

#include "base/json.hpp"

namespace tarkon {
namespace {

/// `Own` stands once in the list, no other id of it makes an `Own`, and `Own` turns into no plain number.
template <class Own, class... Ids>
constexpr bool standsApart = (0 + ... + int{std::is_same_v<Own, Ids>}) == 1 && !std::is_convertible_v<Own, int> &&
                             (... && (std::is_same_v<Own, Ids> || !std::is_constructible_v<Own, Ids>));

template <class List>
constexpr bool allApart = false;
template <class... Ids>
constexpr bool allApart<testing::Types<Ids...>> = (standsApart<Ids, Ids...> && ...);

using AllIds = testing::Types<NationId, UnitId, ArtId, GeneralId, TerrainId, BuildingId, CellKey>;
static_assert(allApart<AllIds>);

template <class Id>
class IdInFiles : public testing::Test {};
TYPED_TEST_SUITE(IdInFiles, AllIds);

TYPED_TEST(IdInFiles, IsTheBareNumberAloneAsAKeyAndWhereItMayBeMissing) {
    using Table = std::map<TypeParam, std::vector<std::optional<TypeParam>>>;
    const Table table{{7, {2, std::nullopt}}};
    EXPECT_EQ(json::dump(table), R"({"7":[2,null]})");
    EXPECT_EQ(json::parse<Table>(R"({"7":["2",false]})").value(), table);
    EXPECT_EQ(json::dump(TypeParam(38)), "38");
}

}  // namespace
}  // namespace tarkon
