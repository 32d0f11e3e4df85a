#include <cstdlib>
#include <map>

#include "base/cipher.hpp"
#include "base/random.hpp"
#include "fixture.hpp"
#include "profile/new_player.hpp"
#include "rules/battle/setup.hpp"
#include "rules/battle/turn_loop.hpp"
#include "rules/mission/popups.hpp"
#include "scenario/record_check.hpp"
#include "sim/bot/bot.hpp"

namespace tarkon::test {
namespace {

/// For each of the three kinds of file. TARKON_MUTATIONS asks for another number, for a longer run by hand.
const int kMutations = [] {
    const char* asked = std::getenv("TARKON_MUTATIONS");
    return asked != nullptr && std::atoi(asked) > 0 ? std::atoi(asked) : 4000;
}();

/// Damages a text, the same way in every run.
class Mutator {
public:
    explicit Mutator(std::string original) : original_(std::move(original)) { findValues(); }

    /// One byte changed, or a stretch cut out, doubled or cut off.
    std::string damageBytes(std::string text) {
        const std::size_t at = pick(text.size());
        const std::size_t length = 1 + pick(40);
        switch (random_.between(0, 3)) {
            case 0: return text.replace(at, 1, 1, static_cast<char>(random_.between(0, 255)));
            case 1: return text.erase(at, length);
            case 2: return text.insert(at, text.substr(at, length));
            default: return text.substr(0, at);
        }
    }

    /// Mostly a number, key, text, array or object replaced, which leaves valid JSON with a wrong meaning.
    std::string damageJson() {
        constexpr auto kHostile =
            words("-1", "0", "1", "2", "7", "36", "61", "999", "0.5", "2147483647", "-2147483648", "1e300", "null",
                  "true", "false", "[]", "{}", "[[]]", "\"\"", "\"7\"", "\"../x\"");
        const int way = random_.between(0, 5);
        if (way == 0) return damageBytes(original_);
        const Span target = values_[pick(values_.size())];
        const Span donor = values_[pick(values_.size())];
        const std::string_view value =
            way == 1 ? std::string_view(original_).substr(donor.start, donor.length) : kHostile[pick(kHostile.size())];
        return std::string(original_).replace(target.start, target.length, value);
    }

private:
    struct Span {
        std::size_t start;
        std::size_t length;
    };

    std::size_t pick(std::size_t count) { return random_.next() % count; }

    /// Numbers inside texts count too: they are the ids in keys and the cells in a scenario's lines.
    void findValues() {
        std::vector<std::size_t> open;
        bool inText = false;
        for (std::size_t at = 0; at < original_.size(); ++at) {
            const char letter = original_[at];
            const std::size_t digits = std::min(original_.find_first_not_of("0123456789", at), original_.size()) - at;
            if (digits > 0) {
                values_.push_back({at, digits});
                at += digits - 1;
            } else if (!inText && (letter == '"' || letter == '[' || letter == '{')) {
                open.push_back(at);
            } else if (inText ? letter == '"' : letter == ']' || letter == '}') {
                values_.push_back({open.back(), at + 1 - open.back()});
                open.pop_back();
            }
            if (letter == '"') inText = !inText;
        }
    }

    std::string original_;
    std::vector<Span> values_;
    Random random_{1939};
};

class Mutations : public ScenarioTest {
protected:
    /// A record that is accepted must be safe to walk by its ids and cells; a refusal must say why.
    void judge(const Result<ScenarioRecord>& record) {
        ++(record ? accepted : refused);
        if (record) {
            checkMission(*record, content.catalogue);
        } else {
            ASSERT_NE(record.error(), "");
        }
    }

    void TearDown() override {
        RecordProperty("accepted", accepted);
        RecordProperty("refused", refused);
        EXPECT_GT(accepted, kMutations / 20) << "the mutations rarely get past the parser";
        EXPECT_GT(refused, kMutations / 20) << "damage goes unnoticed";
    }

    int accepted = 0;
    int refused = 0;
};

TEST_F(Mutations, OfASaveGiveARecordOrAnError) {
    ASSERT_TRUE(games.saveGameSlot(1, crossing()));
    const files::Path file = documentsFolder / "1_save.json";
    const std::string intact = valueOf(files::read(file));
    Mutator mutator(json::dump(valueOf(games.loadGameSlot(1))));
    for (int count = 0; count < kMutations; ++count) {
        overwrite(file, count % 4 == 0 ? mutator.damageBytes(intact)
                                       : cipher::toBase64(cipher::encrypt(mutator.damageJson(), kPassphrase)));
        judge(games.loadGameSlot(1));
    }
}

/// Where each number of a JSON text stands, by the name of the member that holds it.
std::map<std::string, std::vector<std::pair<std::size_t, std::size_t>>> numbersByMember(const std::string& text) {
    std::map<std::string, std::vector<std::pair<std::size_t, std::size_t>>> found;
    std::string member;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '"') {
            const std::size_t end = text.find('"', at + 1);
            if (text[end + 1] == ':') member = text.substr(at + 1, end - at - 1);
            at = end;
        } else if (text[at] == '-' || std::isdigit(static_cast<unsigned char>(text[at])) != 0) {
            const std::size_t end = text.find_first_not_of("-+.eE0123456789", at);
            found[member].emplace_back(at, end - at);
            at = end - 1;
        }
    }
    return found;
}

/// Plays a few rounds of a saved game: the computer's turns, and the bot's for the player.
void playRounds(const sim::Content& content, ScenarioRecord record, int rounds) {
    const PlayerData profile = newPlayer(content.catalogue, Language::english);
    const BattleSettings settings{.playerSpeed = kInstantSpeed,
                                  .globalSpeed = kInstantSpeed,
                                  .research = profile.basic.research,
                                  .year = profile.basic.year};
    auto loaded = loadBattle(content.catalogue, content.loca, std::move(record), {.settings = settings});
    if (!loaded) return;
    Battle& battle = **loaded;
    battle.onCue = [&battle](const Cue& cue) {
        if (std::holds_alternative<cue::OpenPopup>(cue)) closePopup(battle);
    };
    sim::bot::Bot bot(profile.userGeneral);
    for (int round = 0; round < rounds && battle.phase != Phase::over; ++round) {
        battle.phase == Phase::loading ? startBattle(battle) : startTurn(battle);
        battle.clock.drain(100'000);
        if (battle.phase != Phase::player) continue;
        bot.playTurn(battle);
        endTurn(battle);
        battle.clock.drain(100'000);
    }
}

class EditedSaves : public ScenarioTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(games.saveGameSlot(1, crossing()));
        intact = json::dump(valueOf(games.loadGameSlot(1)));
    }

    /// The save with the number at `at` replaced, as the game reads it.
    Result<ScenarioRecord> load(std::pair<std::size_t, std::size_t> at, std::string_view number) const {
        const std::string edited = std::string(intact).replace(at.first, at.second, number);
        overwrite(documentsFolder / "1_save.json", cipher::toBase64(cipher::encrypt(edited, kPassphrase)));
        return games.loadGameSlot(1);
    }

    std::string intact;
};

TEST_F(EditedSaves, WithAnAbsurdStrengthAreRefusedWithAMessage) {
    const auto numbers = numbersByMember(intact);
    for (const auto& [member, number] : {std::pair("startHp", "1e300"), std::pair("honor", "2147483647"),
                                         std::pair("level", "-2147483648"), std::pair("gold", "2147483647")}) {
        ASSERT_TRUE(numbers.contains(member)) << member;
        EXPECT_THAT(errorOf(load(numbers.at(member).front(), number)), testing::HasSubstr(member)) << member;
    }
}

/// The share of a mission that an objective has reached counts up the stars; an edited one must not overflow them.
TEST_F(EditedSaves, WithAnAbsurdObjectiveAreRefusedWithAMessage) {
    ScenarioRecord record = valueOf(games.loadGameSlot(1));
    ASSERT_FALSE(record.targetObjective.empty());
    EXPECT_THAT(checkRecord(record, content.catalogue), testing::IsEmpty());
    record.targetObjective.front().missionPercentage = 2'147'483'647;
    record.targetObjective.front().minTurn = -2'147'483'647;
    EXPECT_THAT(checkRecord(record, content.catalogue),
                testing::ElementsAre(testing::HasSubstr("missionPercentage"), testing::HasSubstr("turn")));
}

/// Each number of a save at the ends of what a file can hold: the record check refuses it with a message, or the battle
/// plays. The sanitizers watch the second.
TEST_F(EditedSaves, WithAnyNumberAtItsExtremesAreRefusedOrPlay) {
    constexpr auto kExtremes = words("2147483647", "-2147483648", "1e300", "-1e300", "-1");
    // TARKON_MUTATIONS tries more places for a longer run.
    const auto placesOfEachMember = static_cast<std::size_t>(std::max(3, kMutations / 1000));
    Random random(1941);
    int refused = 0;
    int played = 0;
    const auto members = numbersByMember(intact);
    for (const auto& [member, places] : members) {
        for (std::size_t count = 0; count < std::min(places.size(), placesOfEachMember); ++count) {
            const auto place = places[random.next() % places.size()];
            for (const std::string_view extreme : kExtremes) {
                Result<ScenarioRecord> record = load(place, extreme);
                if (!record) {
                    ASSERT_NE(record.error(), "") << member;
                    ++refused;
                    continue;
                }
                SCOPED_TRACE(member + " = " + std::string(extreme));
                playRounds(content, std::move(*record), 2);
                ++played;
            }
        }
    }
    RecordProperty("members", static_cast<int>(members.size()));
    RecordProperty("refused", refused);
    RecordProperty("played", played);
}

TEST_F(Mutations, OfAScenarioFileGiveARecordOrAnError) {
    Mutator mutator(mapText);
    for (int count = 0; count < kMutations; ++count) {
        overwrite(mapFile, mutator.damageJson());
        judge(content.scenarios.build("crossing", content.catalogue, content.loca));
    }
}

TEST_F(Mutations, OfTheSlotListGiveTenSlotsOrAreSetAside) {
    ASSERT_TRUE(games.saveGameSlot(kVersusSlot, crossing()));
    const files::Path file = documentsFolder / "savedGames.json";
    Mutator mutator(valueOf(files::read(file)));
    for (int count = 0; count < kMutations; ++count) {
        overwrite(file, mutator.damageJson());
        // Not through `getSaveGames`, whose fresh list would wait for the disk each time.
        const std::optional<SlotList> list = valueOf(documents.getSaveFile<SlotList>("savedGames.json"));
        ++(list ? accepted : refused);
        ASSERT_EQ(std::filesystem::remove(documentsFolder / "savedGames.json.damaged"), !list);
        for (int slot = 1; list && slot <= kVersusSlot; ++slot) ASSERT_EQ((*list)[slot].slot, slot);
    }
}

}  // namespace
}  // namespace tarkon::test
