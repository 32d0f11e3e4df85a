/*
 * Keeps the pictures of the buildings in step with the battle. `refresh` visits every cell and
 * redraws a site only when its building or owner has changed, but adapts it to the unit standing
 * there each time. While drawing, a site notes the plate under its name, and `labels` later
 * reports these plates without drawing anything. A named place gets a second, larger label in a
 * group of its own.
 */
#include "game/battle/map/sites.hpp"

#include "game/ui/theme.hpp"
#include "rules/map/buildings.hpp"
#include "rules/units/hiding.hpp"

namespace tarkon {
namespace {

constexpr Size kBuildingSize{50, 50};
constexpr double kOccupiedAlpha = 0.4;
constexpr Point kSmokeAt{0, -15};
constexpr Millis kSmokeTime = 1500;
constexpr Point kFlagAt{-6, 14};
constexpr Size kFlagSize{15, 15};
constexpr Point kBarAt{0, 14};
constexpr Size kBarSize{27, 16};
constexpr Color kSeaTargetTint{0.65, 1, 0.15};
constexpr std::array kUnflagged = {30, 31, 33, 34, 39, 40, 41, 42};

// Added to the whole width and height, so that half of it shows on each side: a name of 40 by 12
// gets a plate of 46 by 13.
constexpr Size kNamePadding{6, 1};
constexpr double kNameCorner = 3;
constexpr Color kNamePlate = Color::hex(0x12161A, 0.55);
constexpr Point kLabelAt{0, 26};
constexpr Point kLabelTextShift{3, 0};
constexpr double kLabelFontGain = 5;
constexpr Size kLabelPadding{26, 2};
constexpr double kLabelFlagGain = 4;
constexpr double kLabelPulseAlpha = 0.4;

/// The bar tells the building's class.
int barFrame(BuildingId id) {
    // A run of ids, both ends included. Its position in the table gives the frame: id 18 falls
    // into the third run and gets frame 3. An id in no run, such as 23, gets frame 1.
    struct Run {
        BuildingId first;
        BuildingId last;
    };
    constexpr std::array<Run, 8> kFrames{{{1, 8}, {9, 16}, {17, 20}, {21, 22}, {25, 28}, {29, 29}, {30, 30}, {32, 32}}};
    const auto* run = std::ranges::find_if(kFrames, [id](Run each) { return id >= each.first && id <= each.last; });
    return run == kFrames.end() ? 1 : 1 + static_cast<int>(run - kFrames.begin());
}

}  // namespace

bool isConcealed(const FieldBuilding& building) {
    return building.id == building_id::kSeaMark && building.doNotShow;
}

Sites::Sites(const MapCanvas& canvas)
    : canvas_(canvas), labels_(canvas.layers.SymbolGeneralLayer.newGroup()), sites_(canvas.battle.MapData) {}

void Sites::refresh() {
    for (const HexField& field : canvas_.battle.MapData) {
        Site& site = sites_[field];
        // A cell that has no building and had none is done. One that has just lost its building
        // must still go on to `changesTo`, so that the stored look follows.
        if (!field.building && !site.look.building) continue;
        const bool changed = site.changesTo({field.building, field.owner});
        if (!field.building) continue;
        if (changed) draw(site, canvas_.centerOf(field.cell));
        // Needed even when the look is the same, since units come and go without changing it. It
        // comes after `draw`, so that new pictures are adapted too.
        makeWay(site, canvas_.battle.unitAt(field.cell));
    }
}

std::vector<PlaceLabel> Sites::labels() const {
    std::vector<PlaceLabel> labels;
    for (const HexField& field : canvas_.battle.MapData) {
        const Site& site = sites_[field];
        // Only `draw` resets the plate, and it does not run for a cell that has lost its building.
        // The field therefore has to be asked as well.
        if (site.plate && field.building) labels.push_back({field.cell, site.look.building.text, *site.plate});
    }
    return labels;
}

void Sites::draw(Site& site, Point at) const {
    const MapLayers& layers = canvas_.layers;
    // The new look may have no name, or names may be switched off, and then no plate may be left
    // over from the last one.
    site.plate.reset();
    const FieldBuilding& building = site.look.building;
    Pieces& pieces = site.pieces;
    // Only the picture is held back for a concealed mark. Its target frame and its name are drawn
    // all the same.
    if (!isConcealed(building)) {
        site.picture =
            pieces.add(layers.BuildLayer.newImage({.file = "assets/building/building_sheet.png",
                                                   .frame = building.specialPic.value_or(building.id).value(),
                                                   .at = at,
                                                   .size = kBuildingSize,
                                                   .mask = kHexMask}));
    }
    if (building.hp == 0) {
        pieces.add(layers.BehindUnitLayer.newImage({.file = "assets/sprite/smoke_sprite2.png", .at = at + kSmokeAt}))
            .play({.time = kSmokeTime});
    }
    const NationId player = canvas_.battle.player();
    // A target without an owner of its own is marked for whoever is playing. With target owner 3,
    // player 2 sees no frame.
    const bool marked = building.target == BuildingTarget::marked && building.targetOwner.value_or(player) == player;
    if (marked) {
        const Color tint = building.id == building_id::kSeaMark ? kSeaTargetTint : kWhite;
        pieces.add(newTargetFrame(canvas_, layers.GridLayer, at, tint));
    }
    if (!building.text.empty() && canvas_.style.showInfoText) {
        // The name lies over the pictures of the cells below: a plate keeps it legible on any of them.
        const Text name = pieces.add(newCaption(canvas_, layers.FlagLayer, building.text, at));
        const Rect box = name.bounds();
        site.plate = Rect::around(box.center(), {box.width() + kNamePadding.width, box.height() + kNamePadding.height});
        pieces.add(layers.FlagLayer.newRect(
            {.at = box.center(), .size = site.plate->size(), .cornerRadius = kNameCorner, .fill = kNamePlate}));
        // The plate takes its size from the text and so has to be made after it, which would leave
        // it on top.
        name.toFront();
        // Drawn only together with the name, and so hidden by the same style setting.
        drawStrategicLabel(site, at + kLabelAt, marked);
    }
    if (building.recruit && !contains(kUnflagged, building.id)) {
        site.flag = pieces.add(layers.FlagLayer.newImage(
            {.file = kFlagSheet, .frame = theme::flagFrame(site.look.owner), .at = at + kFlagAt, .size = kFlagSize}));
        pieces.add(layers.FlagLayer.newImage({.file = "assets/sprite/building_bar_sprite.png",
                                              .frame = barFrame(building.id),
                                              .at = at + kBarAt,
                                              .size = kBarSize}));
    }
}

// Everything in the label is placed round the origin of its group, which alone carries the
// position on the map. The group is entered among the site's pieces, although it lies in
// `labels_`, so that it shares their lifetime.
void Sites::drawStrategicLabel(Site& site, Point at, bool pulsing) const {
    const Group label = site.pieces.add(labels_.newGroup({.at = at}));
    const Text text = label.newText({.text = site.look.building.text,
                                     .at = kLabelTextShift,
                                     .font = HEADLINEFONT,
                                     .fontSize = canvas_.style.fontSize + kLabelFontGain,
                                     .emboss = platform::Emboss{}});
    // The text sets all the other sizes: one of 60 by 16 gets a plate of 86 by 18 and a flag with
    // sides of 22, centred on the plate's left end at -43.
    const Size plate{text.width() + kLabelPadding.width, text.height() + kLabelPadding.height};
    const double flagSide = plate.height + kLabelFlagGain;
    label.newRect({.size = plate, .cornerRadius = 4, .fill = canvas_.colorOf(site.look.owner), .stroke = {1, kBlack}});
    label.newImage({.file = kFlagSheet,
                    .frame = theme::flagFrame(site.look.owner),
                    .at = {-plate.width / 2, 0},
                    .size = Size{flagSide, flagSide}});
    text.toFront();
    if (pulsing) pulse(text, 1, kLabelPulseAlpha);
}

void Sites::makeWay(const Site& site, const UnitRecord* occupant) const {
    const Battle& battle = canvas_.battle;
    // A hidden unit must not count, because a faded building would give it away.
    const bool covered = occupant != nullptr && presenceOf(battle, *occupant) != Presence::hidden &&
                         !battle.ownType(*occupant).ignoreHud;
    site.picture.setAlpha(covered ? kOccupiedAlpha : 1);
    // The occupant is looked up only when `covered` holds, which rules out null. A unit whose type
    // has `production` leaves the flag visible.
    site.flag.setVisible(!covered || battle.ownType(*occupant).production);
}

}  // namespace tarkon
