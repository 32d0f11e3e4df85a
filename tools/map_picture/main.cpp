// tarkon-map: draws a whole scenario into a PNG, as the game would show it without fog.

#include <algorithm>
#include <charconv>
#include <span>

#include "base/log.hpp"
#include "base/numbers.hpp"
#include "game/battle/map/battle_map.hpp"
#include "rules/battle/setup.hpp"
#include "sim/commands.hpp"

namespace {

using namespace tarkon;
using platform::Screenshot;

constexpr std::string_view kUsage = R"(usage: tarkon-map MAP FILE.png [OPTION...]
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
constexpr double kMargin = 30;
constexpr double kOutOfPlayShade = 0.45;

struct Request {
    std::string map;
    std::string file;
    double scale = 1.5;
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
    for (Number& number : numbers) {
        const std::string_view digits = text.substr(0, text.find(','));
        const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
        if (error != std::errc{} || end != digits.end()) return false;
        text.remove_prefix(std::min(digits.size() + 1, text.size()));
    }
    return text.empty();
}

bool readOption(Request& request, std::string_view option, std::string_view value) {
    if (option == "--scale") {
        return readNumbers(value, std::span(&request.scale, 1)) && request.scale >= 0.25 && request.scale <= 8;
    }
    if (option == "--cells") return readNumbers<int>(value, request.cells.emplace());
    if (option == "--nation") return readNumbers(value, std::span(&request.nation.emplace(), 1));
    if (option == "--content") request.content = value;
    return option == "--content";
}

std::optional<Request> readRequest(const std::vector<std::string>& words) {
    if (words.size() < 2) return std::nullopt;
    Request request{.map = words[0], .file = words[1]};
    const std::map<std::string, bool*> switches = {{"--coordinates", &request.coordinates},
                                                   {"--owners", &request.owners},
                                                   {"--strategic", &request.strategic},
                                                   {"--fog", &request.fog}};
    for (std::size_t index = 2; index < words.size(); ++index) {
        const std::string& option = words[index];
        if (switches.contains(option)) {
            *switches.at(option) = true;
        } else if (++index == words.size() || !readOption(request, option, words[index])) {
            return std::nullopt;
        }
    }
    return request;
}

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
    const auto cells = request.cells.value_or(std::array{0, 0, grid.mapSizeX(), grid.mapSizeY()});
    const Cell one = grid.clamp({cells[0], cells[1]});
    const Cell other = grid.clamp({cells[2], cells[3]});
    const Size pitch = canvas.geometry.pitch;
    const Rect centres{std::min(one.x, other.x) * pitch.width, std::min(one.y, other.y) * pitch.height,
                       (std::max(one.x, other.x) + 0.5) * pitch.width, std::max(one.y, other.y) * pitch.height};
    return centres.grown(kMargin);
}

Screenshot paint(platform::Stage& stage, const BattleMap& map, const Rect& area, double pixelsToUnit) {
    const double density = kPiece.width / stage.width();
    const Size pitch = map.canvas().geometry.pitch;
    const Point scale = stage.scaleOnPixels(pixelsToUnit / density, {pitch.width / 2, pitch.height});
    const auto pixelsAcross = [&](double units) { return roundNearest(units * scale.x * density); };
    const auto pixelsDown = [&](double units) { return roundNearest(units * scale.y * density); };
    const int width = pixelsAcross(area.width());
    const int height = pixelsDown(area.height());

    map.group().setScale(scale.x, scale.y);
    Screenshot picture{{width, height}, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height)};
    for (std::ptrdiff_t top = 0; top < height; top += kPiece.height) {
        for (std::ptrdiff_t left = 0; left < width; left += kPiece.width) {
            map.group().setPosition(Point{pixelsAcross(area.left) + left, pixelsDown(area.top) + top} / -density);
            const Screenshot piece = stage.capture();
            for (std::ptrdiff_t row = 0; row < kPiece.height && top + row < height; ++row) {
                std::copy_n(piece.pixels.begin() + row * kPiece.width,
                            std::min<std::ptrdiff_t>(kPiece.width, width - left),
                            picture.pixels.begin() + (top + row) * width + left);
            }
        }
    }
    return picture;
}

Result<> draw(const Request& request) {
    const auto content = sim::Content::load(request.content);
    if (!content) return failure(content);
    auto record = content->scenarios.build(request.map, content->catalogue, content->loca);
    if (!record) return failure(record);
    // The editor's setting shows even the units that hide.
    const BattleSettings settings{.FOW = request.fog, .MAPGENERATOR = !request.fog};
    const auto battle = loadBattle(content->catalogue, content->loca, std::move(*record),
                                   {.settings = settings, .choosenNation = request.nation});
    if (!battle) return failure(battle);
    for (HexField& field : (*battle)->MapData) {
        if (request.owners && field.owner >= kFirstNation) field.tint = field.owner;
    }

    platform::Stage stage({.pixels = kPiece});
    BattleMap map(stage.top(), **battle, {.coordinates = request.coordinates ? Coordinates::brief : Coordinates::off});
    map.setStrategic(request.strategic);
    if (!request.fog) shadeOutOfPlay(map.canvas());
    return paint(stage, map, areaOf(request, map.canvas()), request.scale).writePng(request.file);
}

}  // namespace

int main(int argc, char** argv) {
    const auto request = readRequest({argv + 1, argv + argc});
    if (!request) {
        fmt::print(stderr, "{}\n", kUsage);
        return 2;
    }
    const Result<> drawn = draw(*request);
    if (!drawn) log::error("tarkon-map: {}", drawn.error());
    return drawn ? 0 : 1;
}
