#include <gmock/gmock.h>

#include "rules/mission/result.hpp"
#include "sim/commands.hpp"
#include "sim/match.hpp"

namespace tarkon::sim {
namespace {

const Content& gameContent() {
    static const Content content = Content::load(files::resourceFolder() / "content").value();
    return content;
}

/// What the bot scores on the game's own maps, over a few seeds, stays below what the server takes as the most that
/// a map can yield. The bound grows with the stars, and a nation without turns on the map scores nothing.
TEST(HighestScore, LiesAboveWhatIsPlayedAndBelowWhatAnIntCanHold) {
    const Content& content = gameContent();
    for (const char* name : {"spain_1", "polen_1", "polen_4"}) {
        const ScenarioRecord map = content.scenarios.build(name, content.catalogue, content.loca).value();
        const NationId nation = playableNations(map).front();
        for (std::uint64_t seed = 1; seed <= 2; ++seed) {
            const auto report = playMatch(content.catalogue, content.loca, map, {.nation = nation, .seed = seed});
            ASSERT_TRUE(report) << name << ": " << report.error();
            const int stars = report->result.stars;
            const int highest = highestScore(content.catalogue, map, nation, stars);
            EXPECT_LE(report->result.score, highest) << name << " with " << stars << " stars";
            EXPECT_LT(highest, 1'000'000'000) << name;
            RecordProperty(fmt::format("{}_played_{}", name, seed),
                           fmt::format("{} of {}", report->result.score, highest));
        }
        EXPECT_LT(highestScore(content.catalogue, map, nation, 1), highestScore(content.catalogue, map, nation, 2));
        EXPECT_EQ(highestScore(content.catalogue, map, 99, 6), 0) << name;
        RecordProperty(name, highestScore(content.catalogue, map, nation, kMaxStars));
    }
}

/// A convoy that arrives adds its load to the stock, so the bound holds it: without the loads a map yields less.
TEST(HighestScore, CountsWhatConvoysDeliver) {
    const Content& content = gameContent();
    ScenarioRecord map = content.scenarios.build("africa_7", content.catalogue, content.loca).value();
    const NationId nation = playableNations(map).front();
    const int withLoads = highestScore(content.catalogue, map, nation, kMaxStars);
    int delivered = 0;
    for (auto& [turn, events] : map.eventTable.turns) {
        for (ScenarioEvent& event : events) {
            for (EventUnitSpawn& spawn : event.units) delivered += std::exchange(spawn.load, std::nullopt) ? 1 : 0;
        }
    }
    ASSERT_GT(delivered, 0);
    // 250 gold and 75 material, at no less than a point for 75 gold and for 35 material, at ten a point and star.
    EXPECT_GE(withLoads - highestScore(content.catalogue, map, nation, kMaxStars),
              (250 / 75 + 75 / 35) * 10 * kMaxStars);
}

}  // namespace
}  // namespace tarkon::sim
