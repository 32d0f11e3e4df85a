/*
 * Goes through the content and collects a finding for each picture, frame or sound it names that
 * the resource folder lacks or holds empty. The constructor reads the index of sheet grids, which
 * every later look at a picture needs. Then run checks the sound files, the tables, the scenarios
 * and the campaigns in turn. Their picture checks all end in expectFrame, which asks drawnFrames
 * which frames have something on them. Nothing stops at a fault: all checks add to the one list of
 * findings, which run hands out at the end.
 */
#include "sim/resource_check.hpp"

#include <map>

#include "base/json.hpp"
#include "platform/inspection.hpp"
#include "profile/campaign_files.hpp"
#include "scenario/sound_table.hpp"

namespace tarkon::sim {
namespace {

constexpr std::string_view kPortraits = "assets/sprite/general_detail_head.png";
constexpr std::string_view kCountryFlags = "assets/flag/general_nation_sheet.png";  ///< The frame is the nation's id.
constexpr std::string_view kRoundFlags = "assets/flag/flag_round_sheet.png";        ///< The frame is the nation's id.
constexpr std::string_view kSkillIcons = "assets/sprite/skill_icons_sheet.png";
constexpr std::string_view kBuildings = "assets/building/building_sheet.png";

/// An entry of the index that the art's build writes.
struct SheetGrid {
    int columns = 1;
    int rows = 1;
};

void describe(json::Node& node, SheetGrid& grid) {
    node.field("columns", grid.columns);
    node.field("rows", grid.rows);
}

/// A nation's own frames lie on the sheet of its side.
std::string unitSheetOf(std::string_view family) {
    // "italy" leads to the axis sheet and "usa" to its own; any family not named here gets the
    // allied one.
    const bool axis = family == "axis" || family == "italy" || family == "slovakia";
    const bool ownSheet = family == "usa" || family == "russia";
    return fmt::format("assets/units/{}/unit_sprite.png", axis ? "axis" : ownSheet ? family : "allied");
}

class ResourceCheck {
public:
    ResourceCheck(const Content& content, files::Path resources) : content_(content), resources_(std::move(resources)) {
        const auto index = files::read(resources_ / "pictures.json").and_then([](const std::string& text) {
            return json::parse<std::map<std::string, SheetGrid>>(text);
        });
        // Without a readable index the grids stay empty, and then every picture asked for is
        // reported as not there.
        if (index) grids_ = *index;
    }

    Findings run() {
        checkSoundFiles();
        checkTables();
        for (const std::string& map : content_.scenarios.maps()) {
            const auto record =
                content_.scenarios.buildUnchecked(map, content_.catalogue, content_.loca, kUsualContentWidth);
            // A scenario that cannot be built is passed over here without a finding, as is a
            // campaign table below that cannot be read.
            if (record) checkScenario(Place(findings_, ScenarioLibrary::fileOf(map)), *record);
        }
        for (const auto& [name, table] : readCampaignFiles(content_.folder)) {
            if (table) checkCampaign(Place(findings_, fmt::format("campaign/{}.json", name)), *table);
        }
        // Moves the list out of the member, which a plain return would copy. The object is spent
        // afterwards, so run is meant for a single call.
        return std::move(findings_);
    }

private:
    template <class Key>
    Place record(std::string_view table, Key id) {
        return Place(findings_, fmt::format("tables/{}.json: {}", table, id));
    }

    /// Empty for a picture that is missing or cannot be read.
    const std::vector<bool>& drawnFrames(const std::string& picture) {
        // The empty entry goes in before the picture is looked at, so a failure is remembered as
        // well and no picture is read twice. A map's entries stay where they are when others are
        // added, so the returned reference remains valid.
        const auto [entry, isNew] = drawn_.try_emplace(picture);
        if (const auto grid = grids_.find(picture); isNew && grid != grids_.end()) {
            const auto drawn = platform::drawnFrames(resources_ / picture, grid->second.columns, grid->second.rows);
            if (drawn) entry->second = *drawn;
        }
        return entry->second;
    }

    // Frames count from 1, while the list counts from 0: of 6 frames, frame 6 is drawn[5], and 0
    // and 7 are reported. The order matters, since the last test may index the list only after the
    // range has been checked. A picture that is not a sheet is asked for its frame 1.
    void expectFrame(const Place& at, std::string_view picture, int frame = 1) {
        const std::vector<bool>& drawn = drawnFrames(std::string(picture));
        if (!at.expect(!drawn.empty(), "there is no picture {}", picture)) return;
        if (!at.expect(frame >= 1 && frame <= std::ssize(drawn), "{} has no frame {}", picture, frame)) return;
        at.expect(drawn[static_cast<std::size_t>(frame - 1)], "frame {} of {} is empty", frame, picture);
    }

    /// The picture that a name stands for, if there is a name.
    void expectNamed(const Place& at, fmt::format_string<const std::string&> pattern, const std::string& name) {
        if (!name.empty()) expectFrame(at, fmt::format(pattern, name));
    }

    void expectSoundFile(const std::string& file) {
        std::error_code missing;
        // With an error code the call does not throw for a missing file, but returns the largest
        // possible size. That is above 0, so the size alone would not show that the file is
        // missing.
        const auto size = std::filesystem::file_size(resources_ / file, missing);
        Place(findings_, "the sound table").expect(!missing && size > 0, "{} is missing or empty", file);
    }

    void checkSoundFiles() {
        expectSoundFile(std::string(kMusicFile));
        for (const SoundEffect& effect : soundTable()) {
            // An effect with voices at 0 still has its voice 1 checked; with 3 voices, the files
            // of 1, 2 and 3 are checked.
            for (int voice = 1; voice <= std::max(1, effect.voices); ++voice) expectSoundFile(effect.path(voice));
        }
    }

    void checkGeneral(const Place& at, const GeneralRecord& general) {
        expectFrame(at, kPortraits, general.pic);
        expectFrame(at, kCountryFlags, general.country.value());
    }

    void checkTables() {
        const Catalogue& catalogue = content_.catalogue;
        for (const auto& [id, type] : catalogue.unitSpecs) {
            const Place at = record("units", id);
            // These two families are required; any others are optional, but their frames are
            // checked below if they are given.
            at.expect(type.pic.contains("axis") && type.pic.contains("allied"), "needs a frame for both sides");
            for (const auto& [family, frame] : type.pic) expectFrame(at, unitSheetOf(family), frame);
            // The eliteTyp serves directly as the number of the frame among the skill icons.
            if (type.eliteTyp) expectFrame(at, kSkillIcons, *type.eliteTyp);
            for (const std::string& sound : {type.sound.attack, type.sound.move, type.sound.voice}) {
                // No name means no sound and is allowed. Only the name is looked up here, as
                // checkSoundFiles has already been through the files of the sound table.
                at.expect(sound.empty() || findSoundEffect(sound) != nullptr, "there is no sound \"{}\"", sound);
            }
        }
        for (const auto& [id, general] : catalogue.npcGeneral) checkGeneral(record("generals", id), general);
        for (const auto& [id, nation] : catalogue.nation) {
            // Frames begin at 1, so an id of 0 has no flag on the sheet and would be reported if
            // it were not skipped.
            if (id > 0) expectFrame(record("nation", id), kRoundFlags, id.value());
        }
        for (const auto& [id, building] : catalogue.ressources) {
            // A build site is nothing but its flag.
            if (id > 0 && id != building_id::kBuildSite) expectFrame(record("ressources", id), kBuildings, id.value());
        }
    }

    // An event can show a portrait, an option's picture, both or neither. For the option's picture
    // the first match counts: a unit sheet, then the portraits, then an image file of its own, of
    // which only frame 1 is looked at.
    void checkPopup(const Place& at, const ScenarioEvent& event) {
        if (event.panel.showTutorPic) expectFrame(at, kPortraits, *event.panel.showTutorPic);
        if (!event.option || !event.option->picture) return;
        const PanelPicture& picture = *event.option->picture;
        if (picture.unitSheet) {
            // Only the sheets of the two sides can be chosen here: whatever is not allied counts
            // as axis.
            expectFrame(at, unitSheetOf(picture.unitSheet == UnitAssets::allied ? "allied" : "axis"), picture.frame);
        } else if (picture.pictureSheet) {
            expectFrame(at, kPortraits, picture.frame);
        } else {
            expectFrame(at, picture.image);
        }
    }

    void checkScenario(const Place& at, const ScenarioRecord& scenario) {
        for (const SpecialImageEntry& entry : scenario.config.specialImageData) {
            expectNamed(at / "specialImageData", "{}", entry.image);
        }
        for (const FieldBuilding& building : scenario.config.buildingData) {
            // A building without a special picture is treated as a build site, so one comparison
            // skips both.
            const BuildingId picture = building.specialPic.value_or(building_id::kBuildSite);
            if (picture != building_id::kBuildSite) expectFrame(at / "buildings", kBuildings, picture.value());
        }
        for (const auto& [id, general] : scenario.generalSpecs) {
            // These generals belong to the scenario itself and get the same check as those of the
            // tables, but their findings name the scenario's file.
            if (id > 0) checkGeneral(at / "generals" / id, general);
        }
        eachEvent(at, scenario.eventTable,
                  [this](const Place& place, const ScenarioEvent& event) { checkPopup(place, event); });
    }

    void checkCampaign(const Place& at, const GameEventTable& table) {
        expectNamed(at / "background", "assets/background/{}.jpg", table.config.background);
        expectNamed(at / "eventPremiumBar", "assets/{}.png", table.config.eventPremiumBar);
        for (const GameEventNode& node : table.node) {
            expectNamed(at / "node" / node.id, "assets/icons/{}.png", node.image);
            // Both rewards are optional. A reward that names no campaign asks for no picture,
            // because expectNamed ignores empty names.
            for (const auto& reward : {node.reward, node.extraReward}) {
                if (reward) expectNamed(at / "node" / node.id, "assets/events/{}_starter_image.jpg", reward->campaign);
            }
        }
    }

    const Content& content_;
    const files::Path resources_;
    std::map<std::string, SheetGrid> grids_;
    // Kept for the whole run, since sheets such as the portraits are asked for again by tables,
    // generals and popups.
    std::map<std::string, std::vector<bool>> drawn_;
    Findings findings_;
};

}  // namespace

Findings checkResources(const Content& content, const files::Path& resources) {
    return ResourceCheck(content, resources).run();
}

}  // namespace tarkon::sim
