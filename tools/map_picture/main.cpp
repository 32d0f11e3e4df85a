// tarkon-map: draws a whole scenario into a PNG, as the game would show it without fog, or checks its labels.

#include <algorithm>
#include <charconv>
#include <fstream>
#include <set>
#include <span>

#include <fmt/ranges.h>

#include "base/log.hpp"
#include "base/numbers.hpp"
#include "game/battle/map/label_clashes.hpp"
#include "rules/battle/setup.hpp"
#include "sim/commands.hpp"

namespace {

using namespace tarkon;
using platform::Screenshot;

constexpr std::string_view kUsage = R"(usage: tarkon-map MAP FILE.png [OPTION...]
       tarkon-map MAP --labels [--nation N] [--content DIR]
  --labels         names every label that a unit hides at the start or another label overlaps, every objective
                   cell without a label, and every place that the map's texts name and no label shows; fails on any
  --scale N        pixels to a map unit, 0.25 to 8; a cell is 40 units wide (1.5)
  --cells X,Y,X,Y  only the cells from this corner to that
  --coordinates    label every cell
  --owners         wash all land in its owner's colour
  --strategic      symbols in place of figures
  --fog            what the player sees at the start
  --nation N       the nation played
  --content DIR    another content folder)";

/// The stage on which the picture is painted piece by piece.
constexpr platform::PixelSize kPiece{1440, 1080};
// Map units added around the outermost cell centres. Half a cell is 20 units wide, so the edge
// cells fit with a little to spare.
constexpr double kMargin = 30;
constexpr double kOutOfPlayShade = 0.45;

struct Request {
    std::string map;
    std::string file;  ///< Empty for the check of the labels.
    double scale = 1.5;
    // Two opposite corners as x, y, x, y, in either order; without a value the whole map is drawn.
    std::optional<std::array<int, 4>> cells;
    bool coordinates = false;
    bool owners = false;
    bool strategic = false;
    bool fog = false;
    std::optional<NationId> nation;
    files::Path content = files::resourceFolder() / "content";
};

/// Numbers with a comma between them.
template <class Number>
bool readNumbers(std::string_view text, std::span<Number> numbers) {
    // Exactly as many numbers as the span holds must be there. For two numbers, "1" fails because
    // the second finds no digits, and "1,2,3" fails because "3" is left over.
    for (Number& number : numbers) {
        const std::string_view digits = text.substr(0, text.find(','));
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
        // The second test refuses a number with something behind it, such as "12x", of which
        // from_chars would read just the 12.
        if (error != std::errc{} || end != digits.end()) return false;
        // Drops the number and its comma; the last number has no comma, so the count is capped at
        // what is left.
        text.remove_prefix(std::min(digits.size() + 1, text.size()));
    }
    return text.empty();
}

bool readNation(std::string_view text, std::optional<NationId>& nation) {
    int number = 0;
    if (!readNumbers(text, std::span(&number, 1))) return false;
    nation = number;
    return true;
}

// An unknown option and a bad value both give false, and readRequest answers either with no
// request.
bool readOption(Request& request, std::string_view option, std::string_view value) {
    // The range test also turns away "nan", which from_chars can read into a double, since
    // comparisons with it are false.
    if (option == "--scale") {
        return readNumbers(value, std::span(&request.scale, 1)) && request.scale >= 0.25 && request.scale <= 8;
    }
    // The array must exist before numbers can be read into it. If reading fails it stays half
    // filled, but then the whole request is dropped.
    if (option == "--cells") return readNumbers<int>(value, request.cells.emplace());
    if (option == "--nation") return readNation(value, request.nation);
    if (option == "--content") request.content = value;
    return option == "--content";
}

std::optional<Request> readRequest(const std::vector<std::string>& words) {
    if (words.size() < 2) return std::nullopt;
    // An empty file name is what later tells main to check the labels instead of drawing.
    Request request{.map = words[0], .file = words[1] == "--labels" ? "" : words[1]};
    const std::map<std::string, bool*> switches = {{"--coordinates", &request.coordinates},
                                                   {"--owners", &request.owners},
                                                   {"--strategic", &request.strategic},
                                                   {"--fog", &request.fog}};
    for (std::size_t index = 2; index < words.size(); ++index) {
        const std::string& option = words[index];
        // A switch stands alone, while any other option takes the next word as its value. The
        // increment steps onto that value, so the loop goes on behind it; an option at the very
        // end has none and is refused.
        if (switches.contains(option)) {
            *switches.at(option) = true;
        } else if (++index == words.size() || !readOption(request, option, words[index])) {
            return std::nullopt;
        }
    }
    return request;
}

// Lays a dark hexagon over each blocked field. Rows of pointed hexagons lie three quarters of a
// hexagon's height apart, so a third of the pitch is a quarter of that height: a pitch of 30 gives
// y = 10 and a hexagon 40 high, whose edges meet its neighbours'.
void shadeOutOfPlay(const MapCanvas& canvas) {
    const Size pitch = canvas.geometry.pitch;
    const double x = pitch.width / 2;
    const double y = pitch.height / 3;
    for (const HexField& field : canvas.battle.MapData) {
        if (!field.blocked()) continue;
        canvas.layers.FOWLayer.newPolygon({.points = {{0, -2 * y}, {x, -y}, {x, y}, {0, 2 * y}, {-x, y}, {-x, -y}},
                                           .at = canvas.centerOf(field.cell),
                                           .fill = Color::grey(0, kOutOfPlayShade)});
    }
}

/// In map units.
Rect areaOf(const Request& request, const MapCanvas& canvas) {
    const Grid& grid = canvas.battle.MapData;
    // The default far corner is the map size itself; clamp brings it, and corners given outside
    // the map, back onto the grid.
    const auto cells = request.cells.value_or(std::array{0, 0, grid.mapSizeX(), grid.mapSizeY()});
    const Cell one = grid.clamp({cells[0], cells[1]});
    const Cell other = grid.clamp({cells[2], cells[3]});
    const Size pitch = canvas.geometry.pitch;
    // The corners are sorted here, so 8,5,3,2 gives columns 3 to 8 and rows 2 to 5. The extra half
    // pitch on the right leaves room for rows that a hexagonal grid shifts by half a cell.
    const Rect centres{std::min(one.x, other.x) * pitch.width, std::min(one.y, other.y) * pitch.height,
                       (std::max(one.x, other.x) + 0.5) * pitch.width, std::max(one.y, other.y) * pitch.height};
    return centres.grown(kMargin);
}

// Draws an area larger than the stage by moving the map under it, capturing one stage-sized piece
// at a time and copying the pieces into one picture. The map keeps its last scale and position
// afterwards.
Screenshot paint(platform::Stage& stage, const BattleMap& map, const Rect& area, double pixelsToUnit) {
    // Pixels of the captured piece to one unit of the stage. Sizes of the picture are in pixels,
    // but the map group is placed in stage units, so the code converts between them.
    const double density = kPiece.width / stage.width();
    const Size pitch = map.canvas().geometry.pitch;
    // The scale comes back separately for x and y, so everything below must measure with it and
    // not with pixelsToUnit, or the pieces would not match the map.
    const Point scale = stage.scaleOnPixels(pixelsToUnit / density, {pitch.width / 2, pitch.height});
    const auto pixelsAcross = [&](double units) { return roundNearest(units * scale.x * density); };
    const auto pixelsDown = [&](double units) { return roundNearest(units * scale.y * density); };
    const int width = pixelsAcross(area.width());
    const int height = pixelsDown(area.height());

    map.group().setScale(scale.x, scale.y);
    // The cast comes before the multiplication so that the pixel count of a large picture is not
    // worked out in int.
    Screenshot picture{{width, height}, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    for (std::ptrdiff_t top = 0; top < height; top += kPiece.height) {
        for (std::ptrdiff_t left = 0; left < width; left += kPiece.width) {
            // Brings pixel (left, top) of the area to the stage's origin. With the area's left
            // edge at pixel 135, the second piece starts at pixel 1575, which at a density of 2
            // puts the map at -787.5 units.
            map.group().setPosition(Point{pixelsAcross(area.left) + left, pixelsDown(area.top) + top} / -density);
            const Screenshot piece = stage.capture();
            // The last pieces may reach beyond the picture, so rows and columns are cut off at its
            // edge: of a width of 3000, the third piece starts at 2880 and gives 120 columns.
            for (std::ptrdiff_t row = 0; row < kPiece.height && top + row < height; ++row) {
                std::copy_n(piece.pixels.begin() + row * kPiece.width,
                            std::min<std::ptrdiff_t>(kPiece.width, width - left),
                            picture.pixels.begin() + (top + row) * width + left);
            }
        }
    }
    return picture;
}

/// The nation for which a map is opened: the one asked for, else the file's own player if he can play it, else the
/// first nation that can.
std::optional<NationId> nationToPlay(const ScenarioRecord& record, std::optional<NationId> asked) {
    const VictoryCondition& playable = record.victoryCondition;
    // A nation that was asked for is passed on without a look at whether it can be played. An
    // empty result means that the file's own player stands, or that no nation is listed as
    // playable.
    if (asked || playable.empty() || playable.contains(record.config.activePlayer)) return asked;
    return playable.begin()->first;
}

Result<> draw(const Request& request) {
    const auto content = sim::Content::load(request.content);
    if (!content) return failure(content);
    auto record = content->scenarios.build(request.map, content->catalogue, content->loca);
    if (!record) return failure(record);
    // The editor's setting shows even the units that hide.
    const BattleSettings settings{.FOW = request.fog, .MAPGENERATOR = !request.fog};
    // Must be found before the next statement, which moves the record into the battle.
    const std::optional<NationId> nation = nationToPlay(*record, request.nation);
    const auto battle = loadBattle(content->catalogue, content->loca, std::move(*record),
                                   {.settings = settings, .choosenNation = nation});
    if (!battle) return failure(battle);
    for (HexField& field : (*battle)->MapData) {
        // Land whose owner is below kFirstNation keeps the tint it has.
        if (request.owners && field.owner >= kFirstNation) field.tint = field.owner;
    }

    platform::Stage stage({.pixels = kPiece});
    BattleMap map(stage.top(), **battle, {.coordinates = request.coordinates ? Coordinates::brief : Coordinates::off});
    map.setStrategic(request.strategic);
    if (!request.fog) shadeOutOfPlay(map.canvas());
    return paint(stage, map, areaOf(request, map.canvas()), request.scale).writePng(request.file);
}

// The check of the labels.

/// A fault that one or more languages show, with the words of the first.
struct Fault {
    std::string key;  ///< The same in every language.
    std::string line;
    std::vector<std::string_view> languages;
};

class Faults {
public:
    // A known key only gains the language, so the line keeps the words of the language that was
    // checked first. New faults go to the end, which keeps the report in the order of finding.
    void add(std::string key, std::string line, std::string_view language) {
        auto found = std::ranges::find(faults_, key, &Fault::key);
        if (found == faults_.end()) found = faults_.insert(faults_.end(), {std::move(key), std::move(line), {}});
        // One language can meet a fault twice, as when two texts name the same place. Counting it
        // twice would spoil the comparison with the number of languages in checkLabels.
        if (!contains(found->languages, language)) found->languages.push_back(language);
    }
    [[nodiscard]] const std::vector<Fault>& all() const { return faults_; }

private:
    std::vector<Fault> faults_;
};

std::string describeLabel(const PlaceLabel& label) {
    return fmt::format("'{}' at {},{}", label.text, label.cell.x, label.cell.y);
}

/// What one language shows of the map as the game opens it, at the scale at which it opens.
struct MapInLanguage {
    std::vector<PlaceLabel> labels;
    std::vector<std::string> texts;  ///< Of the briefings, speeches and other panels.
    std::vector<Cell> unlabelledObjectives;
    std::vector<std::pair<LabelClash, Cell>> clashes;  ///< With the cell of the unit, if it is one.
};

// Takes texts and objectives from the record first, because loading the battle moves the record
// away. Labels and clashes come from a real BattleMap on a stage, so this needs a working stage
// although nothing is drawn to a file.
Result<MapInLanguage> readMap(const sim::Content& content, std::string_view mapName, const TextTable& loca,
                              std::optional<NationId> nation) {
    auto record = content.scenarios.build(mapName, content.catalogue, loca);
    if (!record) return failure(record);
    MapInLanguage read;
    for (const ScenarioEvent& event : record->eventTable.special) read.texts.push_back(event.panel.text);
    for (const auto& [turn, events] : record->eventTable.turns) {
        for (const ScenarioEvent& event : events) read.texts.push_back(event.panel.text);
    }
    const ScenarioConfig& config = record->config;
    // Row 0 and column 0 do not count as in play. The test also comes before indexOf below, so
    // that objective coordinates outside the map are not looked up.
    const auto inPlay = [&](Cell cell) {
        return cell.x > 0 && cell.y > 0 && cell.x < config.mapSizeX && cell.y < config.mapSizeY;
    };
    // A cell that several objectives share is kept once, and the cells come out sorted by x, then
    // y.
    std::set<std::pair<int, int>> unlabelled;
    for (const MissionObjective& objective : record->targetObjective) {
        for (const Cell cell : objective.coords) {
            if (inPlay(cell) && config.buildingData[config.indexOf(cell)].text.empty()) {
                unlabelled.insert({cell.x, cell.y});
            }
        }
    }
    for (const auto& [x, y] : unlabelled) read.unlabelledObjectives.push_back({x, y});

    // Scale 1 unless the map's limits forbid it: limits of 1.25 to 3 give 1.25.
    const double scale = std::clamp(1.0, config.mapScaleMin, config.mapScaleMax);
    // As in draw, this shows the units that hide, so they too can cover a label.
    const BattleSettings settings{.FOW = false, .MAPGENERATOR = true};
    const std::optional<NationId> played = nationToPlay(*record, nation);
    const auto battle =
        loadBattle(content.catalogue, loca, std::move(*record), {.settings = settings, .choosenNation = played});
    if (!battle) return failure(battle);
    platform::Stage stage({.pixels = kPiece});
    BattleMap map(stage.top(), **battle);
    const Size pitch = map.canvas().geometry.pitch;
    const Point shown = stage.scaleOnPixels(scale, {pitch.width / 2, pitch.height});
    map.group().setScale(shown.x, shown.y);
    read.labels = map.placeLabels();
    for (const LabelClash& clash : labelClashes(map)) {
        const auto* unit = std::get_if<UnitId>(&clash.with);
        // A clash is with a unit or with another label; for a label the empty cell is a mere
        // filler that checkLabels does not read.
        read.clashes.emplace_back(clash, unit != nullptr ? *(*battle)->unitData.at(*unit).cell : Cell{});
    }
    return read;
}

// In UTF-8 every byte of a letter beyond ASCII is 0x80 or more, so "Górka" stays one word. The
// cast is needed because isalnum is undefined for negative values.
bool isWordByte(char byte) {
    return std::isalnum(static_cast<unsigned char>(byte)) != 0 || static_cast<unsigned char>(byte) >= 0x80;
}

/// Where the name stands in the text as a word of its own.
std::vector<std::pair<std::size_t, std::size_t>> occurrences(std::string_view text, std::string_view name) {
    std::vector<std::pair<std::size_t, std::size_t>> found;
    for (std::size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || !isWordByte(text[at - 1])) && (end == text.size() || !isWordByte(text[end]))) {
            found.emplace_back(at, end);
        }
    }
    return found;
}

/// The known places that the text names. Where names overlap the longest counts: "Wola Gułowska", not "Wola".
std::set<std::string> knownPlacesIn(std::string_view text, const std::set<std::string>& places) {
    // Every match is gathered before any is judged, since a longer name may come later in the set.
    // The pointers lead into places, which outlives them.
    std::vector<std::tuple<std::size_t, std::size_t, const std::string*>> matches;
    for (const std::string& place : places) {
        for (const auto& [from, to] : occurrences(text, place)) matches.emplace_back(from, to, &place);
    }
    std::set<std::string> named;
    for (const auto& [from, to, place] : matches) {
        const bool inLonger = std::ranges::any_of(matches, [start = from, end = to](const auto& other) {
            const auto& [otherFrom, otherTo, otherPlace] = other;
            // In "Wola Gułowska", "Wola" covers bytes 0 to 4 and the full name 0 to 14, so the
            // short match is dropped. Another "Wola" elsewhere in the text still counts, and names
            // that overlap only in part both stay.
            return otherTo - otherFrom > end - start && otherFrom <= start && otherTo >= end;
        });
        if (!inLonger) named.insert(*place);
    }
    return named;
}

/// Whether the word begins with a capital of the Latin letters that the game's place names use.
bool isCapitalised(std::string_view word) {
    if (word.empty()) return false;
    const auto first = static_cast<unsigned char>(word[0]);
    if (first < 0x80) return std::isupper(first) != 0;
    // Only two-byte UTF-8 sequences go on, as the letters looked for below all have that length.
    if (word.size() < 2 || (first & 0xE0) != 0xC0) return false;
    // Joins five bits of the first byte and six of the second: "Ł" is C5 81, which gives 0x141, an
    // odd number in the range 0x139 to 0x148 and so a capital; "ł" is 0x142 and is not.
    const int letter = (first & 0x1F) << 6 | (static_cast<unsigned char>(word[1]) & 0x3F);
    // 0xD7 is the multiplication sign, which stands among the capitals of Latin-1.
    if (letter >= 0xC0 && letter <= 0xDE) return letter != 0xD7;
    if (letter < 0x100 || letter > 0x17F) return false;
    // Latin Extended-A pairs capitals with small letters, with a shift of one at Ĺ and another at Ŋ.
    if (letter >= 0x139 && letter <= 0x148) return (letter & 1) == 1;
    if (letter >= 0x179) return (letter & 1) == 1;
    // 0x178 is "Ÿ", whose small letter lies back in Latin-1 at 0xFF, so it has no partner here.
    // Otherwise capitals are even, as "Ś" at 0x15A.
    return letter == 0x178 || (letter & 1) == 0;
}

/// Runs of capitalised words in an English text that do not begin a sentence: "Węgierska Górka", "Gulf of Sidra".
std::set<std::string> capitalisedNamesIn(std::string_view text) {
    // Small words that may stand inside a name but not end it.
    static const std::set<std::string_view> kJoiners = {"of", "on", "upon", "de", "del", "la", "am", "an", "der", "el"};
    struct Word {
        std::string_view letters;  ///< Without an "'s".
        std::size_t from = 0;
        std::size_t to = 0;
        bool opensSentence = false;
    };
    std::vector<Word> words;
    bool sentenceStart = true;
    for (std::size_t at = 0; at < text.size();) {
        if (!isWordByte(text[at])) {
            // A colon, semicolon, quotation mark or opening bracket counts like a full stop, as a
            // capital after it may be mere grammar.
            if (std::string_view(".!?:;\"(").find(text[at]) != std::string_view::npos) sentenceStart = true;
            ++at;
            continue;
        }
        std::size_t end = at;
        // A hyphen or apostrophe belongs to the word only if a letter or digit follows:
        // "Bielsko-Biała" is one word, while the apostrophe that ends "allies'" is left out.
        const auto joins = [&](std::size_t inside) {
            return (text[inside] == '-' || text[inside] == '\'') && inside + 1 < text.size() &&
                   isWordByte(text[inside + 1]);
        };
        while (end < text.size() && (isWordByte(text[end]) || joins(end))) ++end;
        std::string_view letters = text.substr(at, end - at);
        if (letters.ends_with("'s")) letters.remove_suffix(2);
        // The end offset still includes an "'s", so that joined measures the gap to the next word
        // rightly. The exchange hands the sentence mark to this word and clears it for the next.
        words.push_back({letters, at, end, std::exchange(sentenceStart, false)});
        at = end;
    }
    // Exactly one space may lie between the words, so "Warsaw, Lublin" gives two names. The index
    // must be at least 1.
    const auto joined = [&](std::size_t index) {
        return !words[index].opensSentence && words[index].from == words[index - 1].to + 1 &&
               text[words[index - 1].to] == ' ';
    };
    const auto isName = [](std::string_view word) { return word.size() > 1 && isCapitalised(word); };
    std::set<std::string> names;
    for (std::size_t first = 0; first < words.size(); ++first) {
        if (words[first].opensSentence || !isName(words[first].letters)) continue;
        std::size_t last = first;
        // Only a capitalised word moves the end forward. "Gulf of Sidra" is taken whole, but "Gulf
        // of the" stops at "the" and gives "Gulf".
        for (std::size_t next = first + 1; next < words.size() && joined(next); ++next) {
            if (isName(words[next].letters)) {
                last = next;
            } else if (!kJoiners.contains(words[next].letters)) {
                break;
            }
        }
        const std::size_t from = words[first].from;
        // Cut from the text itself, which keeps the joiners and spaces, and ended at the last
        // word's letters, which drops a final "'s".
        names.emplace(text.substr(from, words[last].from + words[last].letters.size() - from));
        first = last;
    }
    return names;
}

/// The names that the map texts may use without a label: countries, regions, rivers, seas, peoples, and on one map
/// ("polen_6: Warsaw") a place beyond its edges, or an objective cell that cannot carry a label ("spain_1: 8,2").
/// Places go by their English names.
struct UnlabelledNames {
    std::set<std::string> everywhere;
    std::set<std::string> onThisMap;
};

// Sorts the lines into names for all maps and names for this one, and skips lines meant for other
// maps. If the file cannot be opened, both sets stay empty.
UnlabelledNames readUnlabelledNames(std::string_view mapName) {
    UnlabelledNames names;
    std::ifstream file(TARKON_UNLABELLED_NAMES);
    for (std::string line; std::getline(file, line);) {
        // Cuts off a remark behind the name. A line that is all remark has no space before its
        // "#", so it is caught by the test below.
        line = line.substr(0, line.find(" #"));
        while (line.ends_with(' ')) line.pop_back();
        if (line.empty() || line.starts_with('#')) continue;
        const std::size_t colon = line.find(": ");
        if (colon == std::string::npos) {
            names.everywhere.insert(line);
        } else if (line.substr(0, colon) == mapName) {
            names.onThisMap.insert(line.substr(colon + 2));
        }
    }
    return names;
}

// Gives true if no fault was found, false if some were printed, and a failure if the content or
// the map could not be read.
Result<bool> checkLabels(const Request& request) {
    const auto content = sim::Content::load(request.content);
    if (!content) return failure(content);
    if (!content->scenarios.has(request.map)) return failure("no scenario named {}", request.map);
    const UnlabelledNames unlabelled = readUnlabelledNames(request.map);
    // The list of names allowed without a label is in English, so names found in other languages
    // are looked up here through their keys.
    const TextTable english = textTableOf(content->textFiles, Language::english);
    Faults faults;
    std::size_t languages = 0;
    for (const Language language : kLanguages) {
        const TextTable loca = textTableOf(content->textFiles, language);
        // A language without a title for the map does not show it.
        if (loca.find(request.map) == nullptr && language != Language::english) continue;
        // Counts only the languages really checked, which is what the report later compares with.
        ++languages;
        const std::string_view code = languageCode(language);
        const auto map = readMap(*content, request.map, loca, request.nation);
        if (!map) return failure(map);

        for (const auto& [clash, unitCell] : map->clashes) {
            const Cell cell = clash.label.cell;
            if (const auto* unit = std::get_if<UnitId>(&clash.with)) {
                // The key holds cells and the unit, not the label's words, so the same clash in
                // several languages becomes one fault.
                faults.add(fmt::format("cover {},{} {}", cell.x, cell.y, *unit),
                           fmt::format("{} lies under unit {} at {},{}", describeLabel(clash.label), *unit, unitCell.x,
                                       unitCell.y),
                           code);
            } else {
                const PlaceLabel& other = std::get<PlaceLabel>(clash.with);
                faults.add(fmt::format("overlap {},{} {},{}", cell.x, cell.y, other.cell.x, other.cell.y),
                           fmt::format("{} and {} overlap", describeLabel(clash.label), describeLabel(other)), code);
            }
        }
        for (const Cell cell : map->unlabelledObjectives) {
            if (unlabelled.onThisMap.contains(fmt::format("{},{}", cell.x, cell.y))) continue;
            faults.add(fmt::format("objective {},{}", cell.x, cell.y),
                       fmt::format("objective cell {},{} has no label", cell.x, cell.y), code);
        }

        // The places that the game knows in this language: the labels of all maps, and the names of places.json.
        std::set<std::string> places;
        std::map<std::string, std::string_view> placeKeys;  ///< The same place in every language.
        for (const std::string& other : content->scenarios.maps()) {
            // Labels of all maps are needed because a text may name a place that only another map
            // labels. Scenarios that cannot be built are passed over.
            const auto record = content->scenarios.buildUnchecked(other, content->catalogue, loca, kUsualContentWidth);
            if (!record) continue;
            for (const FieldBuilding& building : record->config.buildingData) {
                if (!building.text.empty()) places.insert(building.text);
            }
        }
        for (const auto& [key, text] : loca.texts()) {
            if (!key.starts_with("place.")) continue;
            places.insert(text);
            // If two keys have the same text, the first one stays.
            placeKeys.emplace(text, key);
        }
        std::set<std::string> shown;
        for (const PlaceLabel& label : map->labels) shown.insert(label.text);
        std::set<std::string> nations;
        for (const auto& [key, text] : loca.texts()) {
            if (key.starts_with("nation_name.")) nations.insert(text);
        }
        for (const std::string& text : map->texts) {
            std::set<std::string> named = knownPlacesIn(text, places);
            // In English an unknown capitalised name counts too, which finds places that no map
            // labels yet. Other languages may capitalise more than names, as German does with
            // every noun, so there only known places count.
            if (language == Language::english) {
                for (const std::string& name : capitalisedNamesIn(text)) {
                    if (!unlabelled.everywhere.contains(name) && !nations.contains(name)) named.insert(name);
                }
            }
            for (const std::string& place : named) {
                if (shown.contains(place)) continue;
                const auto known = placeKeys.find(place);
                // A place with a key is compared by its English name, any other by the words as
                // they stand in the text.
                if (unlabelled.onThisMap.contains(known != placeKeys.end() ? english(known->second) : place)) continue;
                // With a key, "Warsaw" and "Warszawa" are one fault; without one, each spelling is
                // a fault of its own.
                faults.add(fmt::format("name {}", known != placeKeys.end() ? known->second : place),
                           fmt::format("the texts name '{}', which no label shows", place), code);
            }
        }
    }
    for (const Fault& fault : faults.all()) {
        // The languages are named only if some checked language lacks the fault.
        const bool everywhere = fault.languages.size() == languages;
        fmt::print("{}: {}{}\n", request.map, fault.line,
                   everywhere ? "" : fmt::format(" ({})", fmt::join(fault.languages, ", ")));
    }
    return faults.all().empty();
}

}  // namespace

// A fault that throws ends the tool with its message, which is all that a tool run by hand can do with it.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    const auto request = readRequest({argv + 1, argv + argc});
    if (!request) {
        fmt::print(stderr, "{}\n", kUsage);
        return 2;
    }
    if (request->file.empty()) {
        const Result<bool> clean = checkLabels(*request);
        if (!clean) log::error("tarkon-map: {}", clean.error());
        // Faults in the labels and a failed reading both end with 1. Only the failure is logged
        // here, as checkLabels has already printed the faults; 2 is kept for wrong usage.
        return clean && *clean ? 0 : 1;
    }
    const Result<> drawn = draw(*request);
    if (!drawn) log::error("tarkon-map: {}", drawn.error());
    return drawn ? 0 : 1;
}
