/*
 * Guards the game's tables: first the loader, with small made-up unit tables in a temporary
 * folder, then the real catalogue, table by table. The later tests walk all entries and check
 * links between them, such as successors, research, terrain tiles, nations and texts, which no
 * single record can show to be wrong. An edit to the content can therefore fail here, and the
 * trace or message then gives the id or key of the entry.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "base/json.hpp"
#include "scenario/text_files.hpp"
#include "support/game_catalogue.hpp"
#include "support/temp_folder.hpp"

namespace tarkon {
namespace {

using test::gameCatalogue;

const UnitSpecs& types() {
    return gameCatalogue().unitSpecs;
}

Result<Catalogue> loadWithUnits(std::string_view units) {
    const test::TempFolder content;
    std::filesystem::create_directory(content.path() / "tables");
    // Six tables are written, five of them as empty lists, so a fault that the loader reports
    // comes from the units passed in. The string type of name matters too: it makes == compare
    // text and + join it.
    for (const std::string name : {"nation", "geography", "basic", "ressources", "generals", "units"}) {
        EXPECT_TRUE(files::write(content.path() / "tables" / (name + ".json"), name == "units" ? units : "[]"));
    }
    return loadCatalogue(content.path());
}

TEST(CatalogueFiles, ALaterModelTakesOverAllButItsPlaceInResearch) {
    const auto catalogue = loadWithUnits(R"([
        {"artId": 3, "unit": "tank", "origin": 3, "replace": 131, "basic": true, "science": [1], "available": 2,
         "alliance": [4], "hp": 20, "ranger": true, "ressources": {"gold": 50, "fuel": 5}},
        {"artId": 4, "unit": "air", "origin": 4},
        {"artId": 131, "unit": "tank", "origin": 3, "upgradeLevel": 1, "hp": 22, "ressources": {"gold": 60}}])");
    ASSERT_TRUE(catalogue) << catalogue.error();

    // Type 131 states only a few fields and takes the rest from type 3. Costs merge entry by
    // entry: gold 60 is its own, while the 5 of fuel comes from its predecessor.
    const UnitSpec& later = catalogue->unitSpecs.at(131);
    EXPECT_EQ(later.hp, 22);
    EXPECT_TRUE(later.ranger);
    EXPECT_EQ(later.ressources, (Stock{60, 0, 5}));
    EXPECT_EQ(later.alliance, std::set<NationId>{4});
    // The fields that place a type in research must not be inherited, or a later model would look
    // like a second starting point.
    EXPECT_FALSE(later.basic || later.replace || later.available || !later.science.empty());
    // A type that names no alliance is open to 34 nations, even though the nation table is empty
    // here.
    EXPECT_EQ(catalogue->unitSpecs.at(4).alliance.size(), 34);
}

TEST(CatalogueFiles, AFaultNamesTheFileAndTheReason) {
    // In order: an id used twice, a later model that no type names as its successor, an unknown
    // field, and a missing id.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"artId": 1, "unit": "air", "origin": 1}, {"artId": 1, "unit": "air", "origin": 1}])", "used twice"},
        {R"([{"artId": 111, "unit": "air", "origin": 1}])", "replaced by 111"},
        {R"([{"artId": 1, "unit": "air", "origin": 1, "hitPoints": 3}])", "hitPoints"},
        {R"([{"unit": "air", "origin": 1}])", "artId"},
    };
    for (const auto& [units, reason] : cases) {
        const auto catalogue = loadWithUnits(units);
        // Must stop the test here, because error() may be read only when loading has failed.
        ASSERT_FALSE(catalogue) << units;
        EXPECT_TRUE(catalogue.error().starts_with("tables/units.json")) << catalogue.error();
        EXPECT_NE(catalogue.error().find(reason), std::string::npos) << catalogue.error();
    }
}

TEST(UnitCatalogue, ModelsFollowEachOtherLaterBetterAndDearer) {
    for (const auto& [artId, type] : types()) {
        SCOPED_TRACE(artId);
        // Holds both ways: a first model is its own origin, and no later model is.
        EXPECT_EQ(type.upgradeLevel == 0, type.origin == artId);
        EXPECT_TRUE(type.year >= 1936 && type.year < 1943);
        if (!type.replace) continue;
        const UnitSpec& next = types().at(*type.replace);
        EXPECT_EQ(next.origin, type.origin);
        EXPECT_EQ(next.upgradeLevel, type.upgradeLevel + 1);
        // Only the step from the first model may lead to an id of any kind; from level 1 on, the
        // next id has to be the one that chainModel() computes.
        EXPECT_TRUE(type.upgradeLevel == 0 || next.artId == chainModel(artId, 1));
        EXPECT_GT(next.year, type.year);
        EXPECT_GT(next.hp, type.hp);
        EXPECT_GT(next.ressources.gold, type.ressources.gold);
        for (const UnitKind kind : allOf<UnitKind>()) {
            // Damage may stay the same from one model to the next, whereas year, hit points and
            // gold above must rise strictly.
            EXPECT_GE(next.damageAgainst(kind).min, type.damageAgainst(kind).min);
            EXPECT_GE(next.damageAgainst(kind).max, type.damageAgainst(kind).max);
        }
    }
}

TEST(UnitCatalogue, HoldsWhatTheRulesAndTheMapsNameById) {
    const std::pair<UnitKind, std::vector<ArtId>> kinds[] = {
        {UnitKind::soldier, {1, 2, 3, 4, 5, 6, 7, 9, 31}},
        {UnitKind::tank, {8, 10, 11, 12, 13, 14, 15, 26, 28, 29, 30, 32, 33, 34, 35, 2611, 2612, 2613, 2632, 5030}},
        {UnitKind::air, {18, 19, 20, 21, 23, 24, 25, 2519, 2520, 2619}},
        {UnitKind::naval, {39, 40, 41, 42, 43, 45}},
        {UnitKind::building, {53, 54, 55, 56, 1000, 2000, 2001, 2003}},
        {UnitKind::train, {57}},
    };
    for (const auto& [kind, artIds] : kinds) {
        // A missing id makes at() throw, so deleting one of these types fails the test just as
        // changing its kind does.
        for (const ArtId artId : artIds) EXPECT_EQ(types().at(artId).unit, kind) << artId;
    }
    for (const auto& [origin, model] : {std::pair{3, 131}, {5, 151}, {12, 224}, {19, 292}, {29, 391}}) {
        EXPECT_EQ(types().at(model).origin, origin);
    }
    // A unit steps off its lorry with the button that the lorry's own options offer.
    EXPECT_TRUE(types().at(unit_type::kLorry).transportOptions.lorry);
}

TEST(UnitCatalogue, TheTutorialCanPayForItsLessons) {
    EXPECT_TRUE((Stock{60, 15, 0}.covers(gameCatalogue().ressources.at(3).cost)));
    EXPECT_EQ(types().at(1).ressources, Stock{.gold = types().at(1).ressources.gold});
    for (const ArtId artId : {1, 2, 10, 11, 28}) {
        // The stocks are compared with one unit at a time; they need not pay for all five.
        EXPECT_TRUE((Stock{200, 80, 15}.covers(types().at(artId).ressources))) << artId;
        EXPECT_EQ(types().at(artId).year, 1936) << artId;
    }
}

TEST(UnitCatalogue, UsesEveryField) {
    // The search can tell used from unused only as long as dump() writes nothing for fields that
    // are not set.
    const std::string everything = json::dump(types());
    // Each piece ends with a space, since adjacent literals are joined as they stand and two names
    // would otherwise become one.
    const std::string flags =
        "research researchBlock basic elite production ignoreHud closeWeakness tank invisible sonar radar "
        "showRadarEffect firstStrike sneak airAttack airDefence steadfast defenceFire crossRiver crossMountain ranger "
        "geography buildingFighter torpedoSalvo flying airProtect airProtected armorPierce bombBuilding train "
        "repeatAttack selfDestroy durable massProduction vehicle notGeneral showInfo showShortName lorry plane ship "
        "groundAttack critical depthCharge hide scoutMove eliteTyp tonnage strength weakness available science";
    std::istringstream names(flags);
    // Quote and colon are part of the search, so a name counts only as a key: "unit":"tank" does
    // not pass for the field tank.
    for (std::string name; names >> name;) EXPECT_NE(everything.find('"' + name + "\":"), std::string::npos) << name;
}

/// Whether a player who may build `type` can ever unlock it: the research screen shows only nation 2's types.
bool canBeResearched(const UnitSpec& type, int depth = 0) {
    const auto isOpen = [depth](ArtId artId) { return canBeResearched(types().at(artId), depth + 1); };
    // Ends the recursion if types require each other in a circle; more than ten links deep counts
    // as out of reach.
    if (depth > 10) return false;
    // A link through available replaces the other conditions, so such a type is as open as the one
    // it names.
    if (type.available) return isOpen(*type.available);
    // A type without science passes all_of at once, which is where a successful chain ends.
    return type.artId < 1000 && type.alliance.contains(2) &&
           std::all_of(type.science.begin(), type.science.end(), isOpen);
}

TEST(UnitCatalogue, EveryTypeOnOfferCanBeUnlocked) {
    for (const auto& [artId, type] : types()) {
        // Leaves out types without a level, elite and research types, and the pontoon bridge, as
        // they are not expected to be unlocked this way.
        if (!type.level || type.elite || type.research || artId == unit_type::kPontoonBridge) continue;
        EXPECT_TRUE(canBeResearched(type)) << artId;
    }
}

TEST(UnitCatalogue, PicturesTerrainsAndTanksAreSound) {
    std::set<std::string> tiles;
    // Strengths and weaknesses name terrain by its tile, so the known tiles are gathered first and
    // a misspelt one shows up below.
    for (const auto& [id, terrain] : gameCatalogue().geography) tiles.insert(terrain.tile);
    for (const auto& [artId, type] : types()) {
        SCOPED_TRACE(artId);
        for (const char* family : {"axis", "allied", "usa", "russia"}) EXPECT_TRUE(type.pic.contains(family));
        for (const auto& [family, frame] : type.pic) EXPECT_TRUE(frame >= 1 && frame <= 120);
        for (const auto& tile : type.strength) EXPECT_TRUE(tiles.contains(tile)) << tile;
        for (const auto& tile : type.weakness) EXPECT_TRUE(tiles.contains(tile)) << tile;
        EXPECT_TRUE(type.visibilityRange && !type.attackRadius.empty());
        // Idle fuel counts along with the move: a cost of 4 and an idle rate of 1 call for at
        // least 30.
        EXPECT_GE(type.fuel.current, 6 * (type.fuel.cost + type.fuel.idle)) << "six rounds of moves";
    }
}

TEST(NationTable, TheComputerCanBuildSomethingFromEveryList) {
    for (NationId id = kFirstNation; id <= kLastNation; id = nextNation(id)) {
        const NationConfig& nation = gameCatalogue().nation.at(id);
        const auto allows = [id](ArtId artId) { return types().at(artId).alliance.contains(id); };
        for (const auto& list : {nation.soldier, nation.tank, nation.artillery, nation.airfighter, nation.bomber}) {
            // A list may contain types closed to the nation, provided one of them is open to it;
            // otherwise the computer could never choose from that list.
            EXPECT_GT(std::count_if(list.begin(), list.end(), allows), 0) << nation.name;
        }
        EXPECT_TRUE(allows(19) || allows(23)) << nation.name << " would never use an airfield";
    }
}

TEST(GeneralCatalogue, EveryEntryIsAPersonOfItsCountrysSide) {
    const GeneralSpecs& generals = gameCatalogue().npcGeneral;
    std::set<std::string> names;
    for (int id = 1; id <= 154; ++id) {
        SCOPED_TRACE(id);
        const GeneralRecord& general = generals.at(id);
        // Stops here when pic is out of range, because it is used as a key just below.
        ASSERT_TRUE(general.pic >= 1 && general.pic <= kGeneralAmount);
        EXPECT_EQ(general.originId, general.pic);
        EXPECT_EQ(general.name, generals.at(general.pic).name);
        // Several entries may show the same person, and pic is the id of the first. If entry 120
        // had pic 7, it would have to repeat the name of 7, so insert() finds it already there; a
        // new name is allowed only where pic equals id.
        EXPECT_EQ(names.insert(general.name).second, general.pic == id);
        EXPECT_LE(general.country, 30);
        EXPECT_EQ(general.nation, gameCatalogue().nation.at(general.country).unitAssets);
        EXPECT_EQ(general.generalArt.size(), 1);
        if (const ArtId preferred = general.skills.preferedType(); preferred != 0) {
            // The preferred type has to be a first model, not a later one.
            EXPECT_EQ(types().at(preferred).origin, preferred);
        }
    }
}

TEST(CatalogueTexts, EveryRecordHasItsWords) {
    const auto textFiles = readTextFiles(files::resourceFolder() / "content");
    ASSERT_TRUE(textFiles) << textFiles.error();
    std::set<std::string> keys;
    for (const auto& [artId, type] : types()) {
        // Names belong to each model, but the description is looked up by origin and shared by the
        // whole chain.
        keys.insert({fmt::format("unit_name.{}", artId), fmt::format("unit_desc.{}", type.origin)});
    }
    for (const auto& [id, nation] : gameCatalogue().nation) keys.insert(fmt::format("nation_name.{}", id));
    for (const auto& [id, terrain] : gameCatalogue().geography) keys.insert(fmt::format("terrain_name.{}", id));
    for (const auto& [id, building] : gameCatalogue().ressources) keys.insert(fmt::format("building_name.{}", id));
    // Generals of the same side ask for the same twenty ranks, and the set keeps each key once.
    for (const auto& [id, general] : gameCatalogue().npcGeneral) {
        for (int level = 1; level <= 20; ++level) {
            keys.insert(fmt::format("general_rank.{}.{}", wordOf(general.nation), level));
        }
    }

    for (const TextFile& file : *textFiles) {
        for (const auto& text : file.texts) keys.erase(text.first);
    }
    // What is left are keys without a text in any file. Comparing with an empty set makes a
    // failure print them, which a plain check for emptiness would not.
    EXPECT_EQ(keys, std::set<std::string>{});
}

}  // namespace
}  // namespace tarkon
