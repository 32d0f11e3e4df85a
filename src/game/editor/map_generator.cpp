/*
 * Draws the map editor's buttons and popups over the battle screen and turns taps on the map into
 * changes of the running battle. The pickers only store a choice in the app's `EditorState`; the
 * mode button decides which choice a tap on a cell applies, through `changeTile`. A tap on a shown
 * unit opens its menu instead. Popups share one layer, whose contents also tell `takesTap` to
 * leave the map alone, so they go through `openPopup` and `closePopup`. Edits end in `changed`,
 * which refreshes the screen, and the result can be saved to a file and read back into the log.
 */
#include "game/editor/map_generator.hpp"

#include "base/log.hpp"
#include "game/battle/map/battle_map.hpp"
#include "game/battle/map_view.hpp"
#include "game/ui/tooltip.hpp"
#include "game/ui/unit_pictures.hpp"
#include "platform/widgets.hpp"
#include "rules/editor/map_scenario.hpp"

namespace tarkon {
namespace {

using namespace mapGeneratorHelper;

constexpr Size kColumnButton{75, 20};
constexpr double kColumnStep = 22;
constexpr double kColumnTop = 40;
constexpr double kPopupDim = 0.2;
constexpr double kRowFont = 7;
constexpr double kBarHeight = 18;
// The step is counted from middle to middle: bars 18 high leave gaps of 3, and the tap area of a
// list row is one less than the step.
constexpr double kBarStep = 21;
constexpr Size kField{24, 18};

const char* const kBuildingSheet = "assets/building/building_sheet.png";

std::string yesNo(const TextTable& loca, bool value) {
    return loca(value ? "editor_true" : "editor_false");
}

}  // namespace

MapGenerator::MapGenerator(MapView& screen) : screen_(screen) {
    // This comes before the drawing because the mode button takes its label from the state.
    initGenerator(state(), battle());
    drawColumn();
    drawToggle();
}

EditorState& MapGenerator::state() const {
    return screen_.app.mapGenerator;
}

Battle& MapGenerator::battle() const {
    return screen_.battle();
}

std::string MapGenerator::loca(std::string_view key) const {
    return screen_.loca(key);
}

void MapGenerator::drawColumn() {
    const Group& layer = screen_.layers().UILayout;
    const double x = screen_.stage().width() - kColumnButton.width / 2 - 4;
    double y = kColumnTop;
    // `add` holds `y` by reference and moves it on for each button, so the order of the calls is
    // the order on the screen. The tap actions run long after this method has returned and
    // therefore capture only `this`.
    const auto add = [&](const std::string& text, const char* name, Action onTap) {
        UI::Button button = UI::createButton(layer, {.text = text,
                                                     .at = Point{x, y},
                                                     .size = kColumnButton,
                                                     .fontSize = kRowFont,
                                                     .onTap = std::move(onTap),
                                                     .name = name});
        y += kColumnStep;
        return button;
    };
    // The button is kept because its label has to follow the mode. Nothing on the map changes
    // until the next tap there.
    modeButton_ = add(screen_.loca("editor_mode", wordOf(state().state)), "editorMode", [this] {
        state().state = nextMode(state().state);
        modeButton_.buttonText().setText(screen_.loca("editor_mode", wordOf(state().state)));
    });
    add(loca("editor_select_tile"), "editorTile", [this] { showTerrainPicker(); });
    add(loca("editor_select_unit"), "editorUnit", [this] { showUnitPicker(); });
    add(loca("editor_select_building"), "editorBuilding", [this] { showBuildingPicker(); });
    add(loca("editor_select_nation"), "editorNation", [this] { showNationPicker(); });
    add(loca("editor_select_map"), "editorMap", [this] { showMapMenu(); });
    add(loca("editor_select_basic"), "editorBasic", [this] { showBasicPicker(); });
    y += kColumnStep / 2;
    add(loca("editor_save"), "editorSave", [this] { saveMapData(); });
    add(loca("editor_show"), "editorShow", [this] { showScenarioData(); });
}

/// It lies above the blocker, so that the whole interface can be put away and back while a popup is open.
void MapGenerator::drawToggle() {
    // The square's middle is 91 from the right edge, so it ends 83.5 from it, while the column
    // starts at 79: the two do not overlap.
    const double x = screen_.stage().width() - kColumnButton.width - 16;
    const Shape square = screen_.layers().BlockLayer.newRect({.at = {x, kColumnTop},
                                                              .size = {15, 15},
                                                              .cornerRadius = 2,
                                                              .fill = theme::kBrass,
                                                              .stroke = {1, theme::kBrassDark},
                                                              .name = "editorToggle"});
    square.onTap([this](const platform::TapEvent&) {
        // Only the layer of the buttons fades; this square is on another layer and stays there to
        // bring them back.
        const Group& hud = screen_.layers().UILayout;
        hud.setAlpha(hud.alpha() > 0 ? 0 : 1);
    });
}

// Every path returns true, so the editor claims all taps, also those it does nothing with. While a
// popup is open the map is not touched, and a cell off the map is dropped before it is looked up.
// A unit that is not `shown` does not catch the tap; the field under it is edited.
bool MapGenerator::takesTap(Cell cell) {
    if (screen_.layers().DebugLayer.childCount() > 0) return true;
    if (!battle().MapData.contains(cell)) return true;
    const UnitRecord* unit = battle().unitAt(cell);
    if (unit != nullptr && unit->shown) {
        showUnitMenu(unit->unitId);
    } else {
        changeTile(cell);
    }
    return true;
}

// Applies the choice of the current mode to the cell. Tile, basic and nation are painted over the
// whole brush, unit and building go on the one cell. Cases that leave by `return` skip the
// refresh: `setMap` changes nothing, and the building menu refreshes by itself after each edit.
void MapGenerator::changeTile(Cell cell) {
    EditorState& editor = state();
    Battle& fight = battle();
    switch (editor.state) {
        case EditorMode::setTile:
            paintTerrain(fight, cell, editor.radius, editor.choosenTile);
            labelPainted(cell);
            break;
        case EditorMode::setBasic:
            paintBasic(fight, cell, editor.radius, editor.choosenBasic);
            labelPainted(cell);
            break;
        case EditorMode::setNation: paintOwner(fight, cell, editor.radius, editor.nation); break;
        case EditorMode::setMap: return;
        case EditorMode::setUnit: report(placeUnit(fight, cell, editor.choosenUnit, editor.nation)); break;
        case EditorMode::setBuilding:
            if (tapBuilding(fight, cell, editor.choosenBuilding) == BuildingTap::edit) return showBuildingMenu(cell);
            break;
    }
    changed();
}

/// Painted cells are marked on the coordinate labels, for as long as the battle lasts.
void MapGenerator::labelPainted(Cell cell) const {
    const MapCanvas& canvas = screen_.map().canvas();
    if (canvas.style.coordinates == Coordinates::off) return;
    // The brush is worked out again from the same cell and radius, so the labels fall on the cells
    // that were just painted.
    for (const Cell painted : brushOf(battle(), cell, state().radius)) {
        const HexField& field = battle().MapData[painted];
        canvas.layers.CoordsLayer.newText(
            {.text = fmt::format("{} \n, {} , {} , {}", field.basic, field.terrain->tile, painted.x, painted.y),
             .at = canvas.centerOf(painted),
             .font = BOLDFONT,
             .fontSize = 6,
             .align = Align::center,
             .color = Color{0, 0.8, 0.8}});
    }
}

template <class Value>
bool MapGenerator::report(const Result<Value>& result) const {
    // True means that the call worked, not that its value is true: a `Result<bool>` holding false
    // passes as well, so a caller who cares has to look at the value itself.
    if (result) return true;
    log::info("{}", result.error());
    UI::showNotice(screen_.stage(), result.error());
    return false;
}

void MapGenerator::changed() const {
    screen_.refresh();
}

// Opens a popup in place of the one before. The old one is cleared first, so the layer holds one
// at a time. The dimming comes last, since `closePopup` releases the same blocker and would undo
// it.
UI::PopupBox MapGenerator::openPopup(const std::string& headline, Size size, double headlineSize, Point at) {
    closePopup();
    const BlockContext& blocker = screen_.blockContext();
    UI::PopupBoxOption options{.headline = headline,
                               .size = size,
                               .headlineSize = headlineSize,
                               .onClose = [blocker] { blocker.release(); },
                               .returnScreen = route::Close{}};
    // `Point{}` stands for no position given; the box then keeps the default place of its options.
    if (at != Point{}) options.at = at;
    UI::PopupBox box = UI::showPopupBox(screen_.app, screen_.layers().DebugLayer, options);
    blocker.setAlpha(kPopupDim);
    return box;
}

void MapGenerator::closePopup() const {
    // Emptying the layer is also what lets `takesTap` reach the map again, as it counts the
    // children there.
    screen_.layers().DebugLayer.clear();
    screen_.blockContext().release();
}

// Rows are placed in the coordinates of the scrolled content, so callers start `y` near 0 and not
// at `inner.top`, as the menus without a list do.
Group MapGenerator::listOf(const UI::PopupBox& box) const {
    return platform::newScrollView(box.layer, {.at = box.inner.center(),
                                               .size = box.inner.size(),
                                               .endPadding = kBarStep / 2,
                                               .bounce = false,
                                               .name = "editorList"})
        .content();
}

// Adds a row centred on `y`. A transparent strip 400 wide and 20 high takes the tap, so a press
// beside the text counts too. `chosen` only changes font and colour, and `indent` makes room for a
// picture that the caller draws.
void MapGenerator::addRow(const Group& list, double y, const std::string& text, bool chosen, Action onTap,
                          double indent) const {
    const Shape hit = list.newRect(
        {.at = {0, y}, .size = {400, kBarStep - 1}, .fill = platform::kTransparent, .anchor = anchor::kLeft});
    hit.onTap([action = std::move(onTap)](const platform::TapEvent&) { action(); });
    list.newText({.text = text,
                  .at = {4 + indent, y},
                  .font = chosen ? BOLDFONT : MAINFONT,
                  .fontSize = kRowFont,
                  .color = chosen ? theme::kHeadline : theme::kText,
                  .anchor = anchor::kLeft});
}

void MapGenerator::addBar(const Group& layer, Rect area, const std::string& text, Action onTap,
                          const std::string& name) const {
    UI::createButton(layer, {.text = text,
                             .at = area.center(),
                             .size = area.size(),
                             .fontSize = 6,
                             .onTap = std::move(onTap),
                             .name = name});
}

// Stores the picked tile only. The mode is not switched, so the tile is painted once the mode
// button stands at `setTile`.
void MapGenerator::showTerrainPicker() {
    const Group list = listOf(openPopup(loca("editor_select_tile"), {150, 200}));
    double y = kBarStep / 2;
    for (const auto& [id, terrain] : battle().catalogue.geography) {
        const std::string text = fmt::format("{} ( {})", terrain.tile, wordOf(terrain.typ));
        addRow(list, y, text, id == state().choosenTile, [this, id = id] {
            state().choosenTile = id;
            closePopup();
        });
        y += kBarStep;
    }
}

void MapGenerator::showBasicPicker() {
    const Group list = listOf(openPopup(loca("editor_select_basic"), {150, 200}));
    double y = kBarStep / 2;
    for (const auto& [id, cover] : battle().catalogue.basic) {
        // The action needs its own copy of the key, as the loop is long over when a row is tapped.
        addRow(list, y, cover.typ, id == state().choosenBasic, [this, id = id] {
            state().choosenBasic = id;
            closePopup();
        });
        y += kBarStep;
    }
}

// Offers the types that fit the nation chosen at present and the scenario's year, so the nation
// has to be picked before the unit. Each row has two lines and takes 42, hence the first middle at
// 21.
void MapGenerator::showUnitPicker() {
    const Group list = listOf(openPopup(loca("editor_select_unit"), {190, 300}));
    const NationId nation = state().nation;
    const double year = battle().data.config.scenarioYear;
    double y = kBarStep;
    for (const auto& [id, type] : battle().catalogue.unitSpecs) {
        // Only a type that is its own origin is listed, which leaves out those that name another
        // type there. With a scenario year of 1941 a type of 1941 is kept and one of 1942 is
        // skipped.
        if (id != type.origin || type.year > year || !type.alliance.contains(nation)) continue;
        UI::displayUnitPic(battle().catalogue, list, {.artId = id, .owner = nation, .at = {14, y}, .size = 24});
        const std::string* common = battle().loca.find(fmt::format("unit_name.{}", id));
        const std::string text = fmt::format("{}\n{} ( {})", UI::showUnitName(screen_.app, battle(), id, nation),
                                             common != nullptr ? *common : "", wordOf(type.unit));
        addRow(
            list, y, text, id == state().choosenUnit,
            [this, id = id] {
                state().choosenUnit = id;
                closePopup();
            },
            24);
        y += 2 * kBarStep;
    }
}

// Picks the owner for painting and new units, and the brush radius as well. The radius buttons
// stand at the right edge beside the rows, starting level with the first one.
void MapGenerator::showNationPicker() {
    const UI::PopupBox box = openPopup(loca("editor_select_nation"), {220, 300});
    const Group list = listOf(box);
    const double width = box.inner.width();
    double y = kBarStep / 2;
    // Builds the action for one nation. The returned action holds its own `id`, because `choose`
    // itself ends with this method.
    const auto choose = [this](NationId id) {
        return [this, id] {
            state().nation = id;
            closePopup();
        };
    };
    addRow(list, y, loca("editor_neutral_end"), false, choose(0));
    addRow(list, y + kBarStep, loca("editor_neutral_pass"), false, choose(1));
    // The largest radius is included, so there is one button more than `kLargestBrush`. They do
    // not move `y`, which still belongs to the rows on the left.
    for (int radius = 0; radius <= kLargestBrush; ++radius) {
        const bool chosen = radius == state().radius;
        UI::createButton(list, {.text = fmt::format("{}({})", loca("editor_range"), radius),
                                .at = Point{width - 24, y + radius * kBarStep},
                                .size = {44, kBarHeight},
                                .buttonImage = chosen ? theme::kGreenButton : theme::kGreyButton,
                                .fontSize = 6,
                                .onTap =
                                    [this, radius] {
                                        state().radius = radius;
                                        closePopup();
                                    },
                                .name = fmt::format("editorRange{}", radius)});
    }
    // Makes room for the two neutral rows above: they are at 10.5 and 31.5, so the first nation is
    // at 52.5.
    y += 2 * kBarStep;
    for (const auto& [id, nation] : battle().catalogue.nation) {
        if (battle().findNation(id) == nullptr) continue;
        const bool chosen = id == state().nation;
        list.newImage({.file = theme::kFlagSheet,
                       .frame = theme::flagFrame(id),
                       .at = {14, y},
                       .size = Size{16, 16},
                       .desaturate = chosen ? 0.0 : 1.0,
                       .alpha = chosen ? 1 : 0.6});
        addRow(list, y, fmt::format("{} ( {})", nation.name, id), chosen, choose(id), 22);
        y += kBarStep;
    }
}

void MapGenerator::showBuildingPicker() {
    const Group list = listOf(openPopup(loca("editor_select_building"), {150, 300}));
    double y = kBarStep / 2;
    const auto row = [&](BuildingId id, const std::string& text) {
        // Id 0 is the delete row and has neither picture nor indent.
        if (id > 0) list.newImage({.file = kBuildingSheet, .frame = id.value(), .at = {14, y}, .size = Size{20, 20}});
        addRow(
            list, y, text, id == state().choosenBuilding,
            [this, id] {
                state().choosenBuilding = id;
                closePopup();
            },
            id > 0 ? 22 : 0);
        y += kBarStep;
    };
    row(0, loca("editor_delete_building"));
    for (const auto& [id, building] : battle().catalogue.ressources) {
        if (id > 0) row(id, fmt::format("{} ( {})", loca("editor_building"), id));
    }
}

// Shows name and flags of the building on the cell. The record is copied for display, while the
// actions take the cell and so work on the live field. Each edit closes the menu, so the values
// shown are read afresh the next time it opens.
void MapGenerator::showBuildingMenu(Cell cell) {
    const FieldBuilding building = battle().MapData[cell].building;
    const UI::PopupBox box = openPopup(loca("editor_edit_building"), {150, 180});
    const Rect inner = box.inner;
    double y = inner.top + 12;
    platform::newTextField(box.layer, {.text = building.text,
                                       .placeholder = loca("editor_name"),
                                       .at = {inner.center().x, y},
                                       .size = {inner.width(), 20},
                                       .fontSize = 8,
                                       .maxLength = 40,
                                       .onSubmit =
                                           [this, cell](const std::string& name) {
                                               renameBuilding(battle(), cell, name);
                                               closePopup();
                                               changed();
                                           },
                                       .name = "editorBuildingName"});
    const std::array<std::pair<BuildingFlag, const char*>, 4> flags = {
        std::pair{BuildingFlag::target, "editor_target"}, std::pair{BuildingFlag::important, "editor_important"},
        std::pair{BuildingFlag::recruit, "editor_recruit"}, std::pair{BuildingFlag::convoy, "editor_convoy"}};
    for (const auto& [kind, key] : flags) {
        y += 28;
        const std::string text = loca(key) + yesNo(battle().loca, flagOf(building, kind));
        addBar(
            box.layer, Rect::around({inner.center().x, y}, {inner.width(), 22}), text,
            [this, cell, flag = kind] {
                toggleBuildingFlag(battle(), cell, flag);
                closePopup();
                changed();
            },
            fmt::format("editorFlag{}", static_cast<int>(kind)));
    }
}

// `mapSizeX` and `mapSizeY` are the highest coordinates, not counts, hence the `+ 1`: 19 is shown
// as 0-19 (20). The present size is only a placeholder in the fields.
void MapGenerator::showMapMenu() {
    const ScenarioConfig& config = battle().data.config;
    const UI::PopupBox box = openPopup(loca("editor_map_dimension"), {200, 200});
    const Rect inner = box.inner;
    double y = inner.top + 14;
    const auto field = [&](double x, int value, const char* name) {
        return platform::newTextField(box.layer, {.placeholder = std::to_string(value),
                                                  .at = {x, y},
                                                  .size = {32, 20},
                                                  .fontSize = 8,
                                                  .inputType = platform::InputType::number,
                                                  .maxLength = 4,
                                                  .name = name});
    };
    const platform::TextField width = field(inner.right - 56, config.mapSizeX + 1, "editorWidth");
    const platform::TextField height = field(inner.right - 18, config.mapSizeY + 1, "editorHeight");
    addBar(
        box.layer, Rect::around({inner.left + 50, y}, {100, 22}), loca("editor_dimension"),
        [this, width, height] {
            const auto resized = setMapWidth(battle(), width.text(), height.text());
            // The popup closes only if the size was accepted and `*resized` is true. On an error
            // the notice appears and the popup stays, so the entry can be corrected.
            if (report(resized) && *resized) {
                closePopup();
                changed();
            }
        },
        "editorDimension");
    const std::string cells = std::to_string(config.cellCount());
    // Sets the number of records beside the number of cells: 380 records on a map of 400 cells
    // read 380 (400).
    const auto amount = [&](const char* key, std::size_t highest) {
        return screen_.loca(key, fmt::format("{} ({})", highest, cells));
    };
    const std::array lines = {
        screen_.loca("editor_map_config", fmt::format("0-{} ({})", config.mapSizeX, config.mapSizeX + 1),
                     fmt::format("0-{} ({})", config.mapSizeY, config.mapSizeY + 1)),
        amount("editor_terrain_amount", config.terrainData.size()),
        amount("editor_building_amount", config.buildingData.size()),
        amount("editor_nation_amount", config.nationData.size())};
    y += 24;
    for (const std::string& line : lines) {
        box.layer.newText({.text = line,
                           .at = {inner.left + 2, y},
                           .font = MAINFONT,
                           .fontSize = kRowFont,
                           .color = theme::kText,
                           .anchor = anchor::kLeft});
        y += 18;
    }
}

/// What a button of the unit's menu does: the change, then the popup closed if `closes`, then the screen told.
MapGenerator::Action MapGenerator::editing(Action change, bool closes) const {
    // `change` reports its own failure and gives nothing back, so popup and refresh follow in
    // either case. Buttons that close the menu only on success, such as the upgrade, do not use
    // this.
    return [this, change = std::move(change), closes] {
        change();
        if (closes) closePopup();
        changed();
    };
}

/// The rows of the orders that take a cell, and of the nation that the unit is hidden from. Returns the next row's y.
double MapGenerator::addOrderFields(const Group& list, UnitId id, double width, double y) const {
    const UnitRecord& unit = battle().unitData.at(id);
    // The two fields end at `width`. With a width of 144 they start at 94: X covers 94 to 118, Y
    // 120 to 144, and the button 2 to 90.
    const double fieldsAt = width - kField.width * 2 - 2;
    const auto orderRow = [&](const char* key, OrderArt art, const char* name) {
        const auto newField = [&](double at, const char* placeholder, std::string fieldName) {
            return platform::newTextField(list, {.placeholder = placeholder,
                                                 .at = {at, y},
                                                 .size = kField,
                                                 .fontSize = 7,
                                                 .maxLength = 4,
                                                 .name = std::move(fieldName)});
        };
        const platform::TextField fieldX = newField(fieldsAt + kField.width / 2, "X", std::string(name) + "X");
        const platform::TextField fieldY = newField(fieldsAt + kField.width * 1.5 + 2, "Y", std::string(name) + "Y");
        const auto give = [this, id, art, fieldX, fieldY] {
            report(setOrder(battle(), id, art, fieldX.text(), fieldY.text()));
        };
        addBar(list, Rect{2, y - 12, fieldsAt - 4, y + 12}, loca(key), editing(give, false), name);
        y += 28;
    };
    orderRow("editor_order_guard", OrderArt::guard, "editorGuard");
    orderRow("editor_order_convoy", OrderArt::convoy, "editorConvoy");
    orderRow("editor_order_move", OrderArt::move, "editorMove");

    // Shows the first nation of the list, even if it has more; "ID" marks an empty one.
    const std::string hidden =
        unit.showPlayerNation.empty() ? "ID" : std::to_string(unit.showPlayerNation.front().value());
    const platform::TextField nation = platform::newTextField(list, {.placeholder = hidden,
                                                                     .at = {2 + kField.width, y},
                                                                     .size = {kField.width * 2, kField.height},
                                                                     .fontSize = 7,
                                                                     .maxLength = 4,
                                                                     .name = "editorHideNation"});
    addBar(list, Rect{kField.width * 2 + 6, y - 12, width + 2, y + 12}, loca("editor_hide"),
           editing([this, id, nation] { report(hideFrom(battle(), id, nation.text())); }, false), "editorHide");
    y += 28;
    return y;
}

// Opens the menu of one unit at the left edge: 160 wide around x 85, it covers 5 to 165. The
// height is 335, or less on a low stage, where the list has to scroll. Rows are laid from the top
// down by moving `y`, and the actions keep the id rather than the reference to the unit.
void MapGenerator::showUnitMenu(UnitId id) {
    const UnitRecord& unit = battle().unitData.at(id);
    const UI::PopupBox box =
        openPopup(screen_.loca("editor_unit_title", fmt::format("(id={})", id),
                               std::to_string(battle().ownType(unit).upgradeLevel)),
                  {160, std::min(335.0, screen_.stage().height() - 8)}, 8, Point{85, screen_.stage().center().y});
    const Group list = listOf(box);
    const double width = box.inner.width() - 6;
    double y = kBarStep / 2;
    // `full` reads `y` when it is called, so each `next` has to come after the bar it follows.
    const auto full = [&](double height = kBarHeight) { return Rect{2, y - height / 2, width + 2, y + height / 2}; };
    const auto next = [&](double step = kBarStep) { y += step; };

    // This edit closes the menu, because the other buttons are bound to the id that is being
    // deleted.
    addBar(list, full(), loca("editor_delete_unit"), editing([this, id] { deleteUnit(battle(), id); }, true),
           "editorDeleteUnit");
    next();
    addBar(list, full(), loca("editor_level_up"), editing([this, id] { levelUpUnit(state(), battle(), id); }, false),
           "editorLevelUp");
    next();
    addBar(list, full(), loca("editor_level_down"),
           editing([this, id] { levelDownUnit(state(), battle(), id); }, false), "editorLevelDown");
    next();
    addBar(
        list, full(), loca("editor_upgrade"),
        [this, id] {
            if (report(upgradeUnit(battle(), id))) closePopup();
            changed();
        },
        "editorUpgrade");
    next();
    addBar(
        list, full(), loca("editor_downgrade"),
        [this, id] {
            if (report(downgradeUnit(battle(), id))) closePopup();
            changed();
        },
        "editorDowngrade");
    next(kBarStep + 4);

    // Three bars with two gaps of 2 fill the row: a width of 144 gives 46.67 each, and the last
    // one ends at 146, like a full bar.
    const double third = (width - 4) / 3;
    const std::array<std::pair<const char*, ArtId>, 3> carriers = {std::pair{"editor_load_lorry", unit_type::kLorry},
                                                                   std::pair{"editor_load_plane", unit_type::kPlane},
                                                                   std::pair{"editor_load_ship", unit_type::kShip}};
    double x = 2;
    for (const auto& [key, type] : carriers) {
        addBar(
            list, Rect{x, y - 12, x + third, y + 12}, loca(key),
            [this, id, carrier = type] {
                report(toggleCarrier(battle(), id, carrier));
                changed();
            },
            fmt::format("editorCarrier{}", type));
        x += third + 2;
    }
    next(28);
    const double half = (width - 2) / 2;
    addBar(list, Rect{2, y - 12, 2 + half, y + 12}, loca("editor_order_secure"),
           editing([this, id] { report(setOrder(battle(), id, OrderArt::secure)); }, false), "editorSecure");
    addBar(list, Rect{4 + half, y - 12, 4 + 2 * half, y + 12}, loca("editor_order_delete"),
           editing([this, id] { report(setOrder(battle(), id, OrderArt::none)); }, false), "editorNoOrder");
    next(28);

    // The method gets `y` by value, so the next row's place has to be taken from its result.
    y = addOrderFields(list, id, width, y);

    list.newText({.text = screen_.loca("editor_current_order", describeOrder(unit.order)),
                  .at = {4, y},
                  .width = width,
                  .font = MAINFONT,
                  .fontSize = 6,
                  .color = theme::kFaintText,
                  .anchor = anchor::kLeft});
    next(26);
    // A unit that has a general gets the faded caption without an action, so a second one cannot
    // be added from this menu.
    if (unit.general > 0) {
        const Text shown = list.newText({.text = loca("addGeneral_button_key"),
                                         .at = {full().center().x, y},
                                         .font = HEADLINEFONT,
                                         .fontSize = 6,
                                         .color = theme::kFaintText});
        shown.setAlpha(0.5);
    } else {
        const Cell cell = unit.cell.value_or(Cell{});
        addBar(
            list, full(), loca("addGeneral_button_key"),
            [this, cell] { screen_.app.showOverlay(popupAddGeneral, {.localX = cell.x, .localY = cell.y}); },
            "editorAddGeneral");
    }
    next();
    addBar(list, full(), screen_.loca("editor_set_target", yesNo(battle().loca, unit.target)),
           editing([this, id] { toggleUnitTarget(battle(), id); }, false), "editorUnitTarget");
}

void MapGenerator::saveMapData() {
    // Writes the battle with the collected `honorChanges` as a scenario. The text is indented and
    // not encrypted; `showScenarioData` must pass the same `crypto` to read it.
    const Result<> saved = screen_.app.documents.saveGame(mapScenarioOf(battle(), state().honorChanges),
                                                          kMapScenarioFile, {.indent = true, .crypto = false});
    const std::string text = saved ? loca("editor_saved") : loca("editor_save_failed") + "\n" + saved.error();
    UI::showInfoTooltip(screen_.view(), {.text = text, .width = 160, .delay = 0});
}

// Works on the saved file, not on the battle, so edits since the last save are missing. Without a
// readable file it does nothing. The lines go to the log, one for each unit.
void MapGenerator::showScenarioData() {
    const auto file = screen_.app.documents.loadSavedData<MapScenarioFile>(kMapScenarioFile, {.crypto = false});
    if (!file) return;
    for (const auto& [id, line] : file->unitDataSave) log::info("data['unitData'][{}] =\t{}", id, line);
}

}  // namespace tarkon
