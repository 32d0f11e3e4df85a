/*
 * Draws the bands of versus slots and the boxes that buy or change a slot. showUnitGroup draws one
 * band from the profile, and a tap on a slot or on the free place opens a SlotPanel through
 * showSlotDetails. The panel sends paid steps straight to the server, while a new unit or general
 * is first picked in a second box laid over it. Both ways meet in sendSlotAction, which closes the
 * panel and reports to the caller's OnSlotChanged after the answer. Slot ids count from 1
 * throughout, and handlers keep copies of the slot data, as they outlive the call that made them.
 */
#include "game/screens/versus/versus_helper.hpp"

#include <algorithm>

#include "game/ui/buttons.hpp"
#include "game/ui/cost_button.hpp"
#include "game/ui/dialog.hpp"
#include "game/ui/unit_pictures.hpp"
#include "game/units/general_card.hpp"
#include "game/units/stat_block.hpp"
#include "platform/widgets.hpp"
#include "profile/versus_army.hpp"

namespace tarkon::versusHelper {
namespace {

constexpr const char* kRing = "assets/icons/VERSUS_icon_unit.png";
constexpr const char* kResearchSheet = "assets/sprite/unit_upgrade_sprite2.png";
constexpr const char* kLevelSheet = "assets/sprite/slot_level_sheet.png";
constexpr const char* kScienceSheet = "assets/sprite/slot_science_sheet.png";
constexpr const char* kRankSheet = "assets/sprite/general_rank_axis.png";
constexpr const char* kLock = "assets/icons/icon_lock.png";
// The name given to the slot box when it is drawn and searched for by showSlotDetails, so that an
// open box can be replaced.
constexpr const char* kSlotBox = "slotBox";
// The frame of the portrait sheet that showGeneral uses when there is no general but a dummy is
// wanted.
constexpr int kEmptyPortrait = 120;
constexpr UI::UnitNameOptions kSlotName{.owner = kPlayerNation, .shortYear = true};  ///< "Panzer I '35"

constexpr double kBandHeight = 75;
constexpr double kLabelWidth = 58;
// From one ring's centre to the next. The name under a ring is 4 narrower, so that neighbouring
// names do not touch.
constexpr double kRingStep = 84;
constexpr double kSideWidth = 300;
// Used both to reserve room under the box's text and to place the rows in it, so the two stay in
// step.
constexpr double kRowHeight = 52;
constexpr Size kUnitBox{470, 270};
constexpr double kCardStep = 140;
constexpr Size kGeneralBox{400, 140};
constexpr double kPinStep = 85;

/// The group's slots as the profile holds them now.
const std::vector<VersusSlot>& slotsOf(const App& app, SlotGroup group) {
    // A reference into the profile, not a copy. It serves while drawing; whatever has to last
    // until a tap copies the slot.
    return app.playerData.versus[group];
}

/// Asks the server for the change; the box closes and the screen redraws once it has answered.
void sendSlotAction(GameScene& scene, const Group& box, const SlotAction& action, const OnSlotChanged& onChanged) {
    scene.app.playSound("click");
    // The answer comes after this function has returned, so box, action and onChanged are captured
    // by copy. Only the app and the scene are held by reference and have to outlive the request.
    scene.app.skyHelper.upgradeSlot(
        action, {&scene, [&app = scene.app, box, action, onChanged](const api::SlotAnswer& answer) {
                     const std::vector<VersusSlot>& group = answer.user_versus[action.slotGroup];
                     // The id is checked against the group in the answer before it is used as an
                     // index. With three slots, id 3 reads index 2; id 4 is out of range and is
                     // reported with unit 0.
                     const bool held = action.slotId >= 1 && std::cmp_less_equal(action.slotId, group.size());
                     // The box goes first, then the counters are refreshed, and the caller is told
                     // last, so its handler runs with the box already removed. An empty onChanged
                     // is allowed.
                     box.remove();
                     app.screen().refreshCounters();
                     if (onChanged) {
                         onChanged({.slotTyp = action.slotTyp,
                                    .slotId = action.slotId,
                                    .slotGroup = action.slotGroup,
                                    .unitId = held ? group[action.slotId - 1].unit : 0});
                     }
                 }});
}

/// A row of the slot box: the picture at the left, the button at the right.
struct Row {
    // Both points are centres, and they share the row's vertical middle.
    Point picture;
    Point button;
};

/// Draws the box once; what its buttons do keeps copies of what it needs.
class SlotPanel {
public:
    SlotPanel(GameScene& scene, const SlotData& slotData, OnSlotChanged onChanged)
        : scene_(scene), app_(scene.app), data_(slotData), onChanged_(std::move(onChanged)) {}

    // Has to run before the other methods, since it fills box_ and sets next_, on which they
    // build.
    void draw() {
        const bool held = data_.slot.has_value();
        box_ = UI::showPopupBox(app_, scene_.view(),
                                {.headline = app_.loca(held ? "versus_headline_1" : "versus_headline_2"),
                                 .layout = UI::PopupLayout::side,
                                 .size = {kSideWidth, 0},
                                 .displayContent = true,
                                 .contentText = app_.loca(held ? "versus_content_1" : "versus_content_2"),
                                 .contentFontSize = theme::kBodySize,
                                 .contentReserve = (held ? 4 : 1) * kRowHeight + theme::kMargin,
                                 .blockScreen = 0.5,
                                 .returnScreen = route::Close{}});
        box_.dialog.setName(kSlotBox);
        // The rows start below the text, whose fitted end is known only once the box exists.
        next_ = box_.content.fit() + theme::kMargin;
        held ? drawHeld(*data_.slot) : drawNew();
    }

private:
    Row nextRow() {
        // A button is 130 wide, so a centre 70 from the right edge leaves 5 free beside it. With
        // next_ at 100 the row's middle is at 126, and the following row starts at 152.
        const Row row{{box_.inner.left + 40, next_ + kRowHeight / 2}, {box_.inner.right - 70, next_ + kRowHeight / 2}};
        next_ += kRowHeight;
        return row;
    }

    void drawHeld(const VersusSlot& slot) {
        const Group& layer = box_.layer;
        Row row = nextRow();
        // The ring's own label is left out because the name stands beside it as a caption. A unit
        // that the catalogue does not know gives an empty ring and no caption, but it can still be
        // changed.
        showUnitRing(app_, layer, {.at = row.picture, .unitId = slot.unit, .showName = false});
        if (app_.catalogue.unitSpecs.contains(slot.unit)) caption(row, UI::showUnitName(app_, slot.unit, kSlotName));
        // This button only opens the selection, hence the price of 0. The handler copies members
        // instead of capturing this: the panel is a temporary in showSlotDetails and is gone long
        // before the tap.
        button(
            row, "versus_unit_change", 0,
            [&scene = scene_, box = box_.dialog, data = data_, onChanged = onChanged_] {
                showUnitSelection(scene, box, data, onChanged);
            },
            "changeUnit");
        row = nextRow();
        // showGeneral takes the middle of the right edge, so half the width of 40 is added to
        // centre the portrait on the row. The 6 upwards makes up for the rank picture that hangs
        // over its lower edge.
        showGeneral(
            app_, layer,
            {.at = row.picture + Point{20, -6}, .size = {40, 48}, .generalId = slot.general, .showDummy = true});
        // A slot without a general yields a null record here; the row then shows the dummy
        // portrait and no name.
        if (const GeneralRecord* general = app_.playerData.general(slot.general)) caption(row, general->name);
        button(
            row, "versus_general_change", 0,
            [&scene = scene_, box = box_.dialog, data = data_, onChanged = onChanged_] {
                showGeneralSelection(scene, box, data, onChanged);
            },
            "changeGeneral");
        row = nextRow();
        showSlotLevel(layer, row.picture, slot.level, {30, 30});
        priced(row, "versus_increase_level", SlotTyp::level, slot);
        row = nextRow();
        showSlotScience(layer, row.picture, slot.science, {48, 24});
        priced(row, "versus_increase_science", SlotTyp::science, slot);
    }

    void drawNew() {
        const Row row = nextRow();
        showUnitRing(app_, box_.layer, {.at = row.picture});
        // The level and science pictures sit 23 above and below the ring, as in showSlotPicture,
        // both at their first step.
        showSlotLevel(box_.layer, row.picture - Point{0, 23}, 1);
        showSlotScience(box_.layer, row.picture + Point{0, 23}, 1);
        // The empty slot is only a filler: for SlotTyp::slot, priced does not read it.
        priced(row, "versus_get_slot", SlotTyp::slot, {});
    }

    /// The name of what the row's picture shows, between picture and button.
    void caption(const Row& row, const std::string& text) const {
        // The text runs from 32 right of the picture's centre to 68 left of the button's centre,
        // which is 3 before the button's edge. With centres at 40 and 210 it starts at 72 and is
        // 70 wide.
        const double left = row.picture.x + 32;
        UI::createLabel(box_.layer, {.text = text,
                                     .at = {left, row.picture.y},
                                     .width = row.button.x - 68 - left,
                                     .height = 24,
                                     .align = Align::left,
                                     .font = MAINFONT,
                                     .fontSize = theme::kBodySize});
    }

    void priced(const Row& row, const char* caption, SlotTyp typ, const VersusSlot& slot) {
        // One action serves both the price and the request, so what the button shows is worked out
        // for exactly what it sends. A new slot has no unit yet and leaves unitId unset; the other
        // kinds name the slot's present unit.
        const SlotAction action{.slotGroup = data_.slotGroup,
                                .slotId = data_.id,
                                .slotTyp = typ,
                                .unitId = typ == SlotTyp::slot ? std::nullopt : std::optional(slot.unit)};
        const int price = slotActionPrice(app_.playerData.versus, action);
        button(
            row, caption, price,
            [&scene = scene_, box = box_.dialog, action, onChanged = onChanged_] {
                sendSlotAction(scene, box, action, onChanged);
            },
            std::string(wordOf(typ)));
    }

    void button(const Row& row, const char* caption, int price, UI::Action onTap, const std::string& name) {
        // The price is given in prestige. All rows share the size of 130 by 36, on which the
        // distances in nextRow and caption rely.
        UI::createPremiumButton(app_, box_.layer,
                                {.text = app_.loca(caption),
                                 .at = row.button,
                                 .size = {130, 36},
                                 .fontSize = 9,
                                 .price = {.prestige = price},
                                 .onTap = std::move(onTap),
                                 .name = name});
    }

    GameScene& scene_;
    App& app_;
    // A copy of the slot as it was when the box was opened; the selections opened from here work
    // on this copy too.
    SlotData data_;
    OnSlotChanged onChanged_;
    UI::PopupBox box_;
    // The top edge of the next free row, moved on by nextRow.
    double next_ = 0;
};

/// A dark sheet with the lock over a card that cannot be chosen.
void coverCard(App& app, const Group& card, Size size, const char* why) {
    // The card's origin is its centre, so the sheet lies at zero and the top edge is at minus half
    // the height. Lock and text are measured down from that edge.
    card.newRect({.at = {0, 0}, .size = size, .fill = kBlack, .alpha = 0.7});
    card.newImage({.file = kLock, .at = {0, -size.height / 2 + 40}, .size = Size{22, 22}});
    UI::createParagraph(card, {.text = app.loca(why),
                               .at = {-size.width / 2 + 8, -size.height / 2 + 56},
                               .width = size.width - 16,
                               .align = Align::center,
                               .fontSize = theme::kBodySize});
}

}  // namespace

// Gives back the group so that callers can name it or add to it, as showUnitGroup does for the
// free place. Unit 0 or a unit missing from the catalogue leaves the bare ring, without picture,
// research mark or name.
Group showUnitRing(App& app, const Group& container, const RingOptions& options) {
    Group ring = container.newGroup({.at = options.at});
    const Size size{options.size, options.size};
    ring.newImage({.file = kRing, .at = {0, 0}, .size = size});
    if (options.unitId != 0 && app.catalogue.unitSpecs.contains(options.unitId)) {
        UI::displayUnitPic(app.catalogue, ring, {.artId = options.unitId, .at = {0, 0}, .size = options.size * 0.8});
        // The research level is itself the frame number, so level 0 gets no mark.
        if (const int research = app.playerData.basic.researchLevel(options.unitId); research > 0) {
            ring.newImage({.file = kResearchSheet,
                           .frame = research,
                           .at = {options.size / 2 + 4, -options.size / 4},
                           .size = Size{10, 14}});
        }
        if (options.showName) {
            UI::createLabel(ring, {.text = UI::showUnitName(app, options.unitId, kSlotName),
                                   .at = {0, options.size / 2 + 11},
                                   .width = kRingStep - 4,
                                   .fontSize = theme::kSmallSize,
                                   .shadow = true});
        }
    }
    if (options.onTap) UI::makePressable(ring, options.onTap);
    return ring;
}

Image showSlotLevel(const Group& container, Point at, int level, Size size) {
    // Clamping keeps the frame within the known levels: 0 is drawn as 1, and anything above
    // kHighestSlotLevel as the highest.
    return container.newImage(
        {.file = kLevelSheet, .frame = std::clamp(level, 1, kHighestSlotLevel), .at = at, .size = size});
}

Image showSlotScience(const Group& container, Point at, int science, Size size) {
    return container.newImage(
        {.file = kScienceSheet, .frame = std::clamp(science, 1, kHighestSlotScience), .at = at, .size = size});
}

void showGeneral(App& app, const Group& container, const GeneralOptions& options) {
    // Ids of 0 or less mean no general and are not looked up. Without a record the method draws
    // nothing, or just the empty portrait if a dummy is asked for.
    const GeneralRecord* general = options.generalId > 0 ? app.playerData.general(options.generalId) : nullptr;
    if (general == nullptr && !options.showDummy) return;
    // The given point is the middle of the portrait's right edge. At x 38 with a width of 18 the
    // centre comes to 29.
    const Point centre = options.at - Point{options.size.width / 2, 0};
    container.newImage({.file = theme::kPortraitSheet,
                        .frame = general != nullptr ? general->pic : kEmptyPortrait,
                        .at = centre,
                        .size = options.size});
    if (general == nullptr) return;
    // The rank picture is half as wide as the portrait and centred on its lower edge; the name
    // therefore starts from that edge plus half the rank picture.
    const double star = options.size.width * 0.5;
    container.newImage({.file = kRankSheet,
                        .frame = general->level,
                        .at = centre + Point{0, options.size.height / 2},
                        .size = Size{star, star}});
    if (options.showName) {
        UI::createLabel(container, {.text = general->name,
                                    .at = centre + Point{0, options.size.height / 2 + star / 2 + 6},
                                    .width = 80,
                                    .fontSize = theme::kSmallSize});
    }
}

void showSlotPicture(App& app, const Group& container, Point at, const VersusSlot& slot) {
    showUnitRing(app, container, {.at = at, .unitId = slot.unit});
    showSlotLevel(container, at - Point{0, 23}, slot.level);
    showSlotScience(container, at + Point{0, 23}, slot.science);
    // No dummy is asked for, so a slot without a general shows nothing at this place.
    showGeneral(app, container, {.at = at + Point{38, 12}, .size = {18, 22}, .generalId = slot.general});
}

void showUnitGroup(GameScene& scene, const Group& container, const GroupOptions& options) {
    App& app = scene.app;
    const double width = scene.stage().width();
    // The band's origin is at the left edge of the screen and at its own vertical middle, so
    // everything inside is placed around height 0.
    const Group band = container.newGroup({.at = {0, options.y}, .name = std::string(wordOf(options.slotGroup))});
    band.newRect({.at = {width / 2, 0},
                  .size = {width - 2 * theme::kMargin, kBandHeight - 4},
                  .fill = theme::kPanelLight.withAlpha(0.45)});
    UI::showRoundedRect(band, {.at = Point{theme::kMargin + kLabelWidth / 2, 0},
                               .size = {kLabelWidth, kBandHeight - 12},
                               .fillColor = theme::kPanelDark,
                               .textFont = HEADLINEFONT});
    UI::createLabel(band, {.text = options.groupName,
                           .at = {theme::kMargin + kLabelWidth / 2, 0},
                           .width = kLabelWidth - 6,
                           .fontSize = theme::kLabelSize,
                           .color = theme::kHeadline});

    const std::vector<VersusSlot>& slots = slotsOf(app, options.slotGroup);
    const auto ringAt = [&](std::size_t index) {
        // The first ring stands 98 right of the margin, the second 182. The 4 upwards leaves room
        // for the name below the ring.
        return Point{theme::kMargin + kLabelWidth + 40 + static_cast<double>(index) * kRingStep, -4};
    };
    for (std::size_t index = 0; index < slots.size(); ++index) {
        // The index counts from 0 and the id from 1. The slot is copied into data, so the tap
        // handler does not depend on the profile's list staying as it is.
        const SlotData data{.id = static_cast<int>(index + 1), .slotGroup = options.slotGroup, .slot = slots[index]};
        const Group slot = band.newGroup(
            {.at = ringAt(index), .name = fmt::format("slot_{}_{}", wordOf(options.slotGroup), index + 1)});
        showSlotPicture(app, slot, {0, 0}, slots[index]);
        UI::makePressable(slot,
                          [&scene, data, onChanged = options.onChanged] { showSlotDetails(scene, data, onChanged); });
    }
    // One step past the final slot, which is the first free place; in an empty group that is where
    // the first slot would be.
    const Point last = ringAt(slots.size());
    if (hasRoomForSlot(app.playerData, options.slotGroup)) {
        // The slot is left unset, and that alone makes the box offer a purchase instead of
        // changes. The id is the one the new slot will have: with two slots held it is 3.
        const SlotData data{.id = static_cast<int>(slots.size() + 1), .slotGroup = options.slotGroup};
        const Group ring = showUnitRing(app, band, {.at = last, .onTap = [&scene, data, onChanged = options.onChanged] {
                                                        showSlotDetails(scene, data, onChanged);
                                                    }});
        ring.setName(fmt::format("newSlot_{}", wordOf(options.slotGroup)));
        UI::createLabel(
            ring, {.text = app.loca("versus_new_slot"), .at = {0, 0}, .width = 44, .fontSize = 7, .shadow = true});
    } else {
        UI::createLabel(band, {.text = app.loca("versus_max_slot"),
                               .at = last - Point{kRingStep / 2 - 10, 0},
                               .width = 140,
                               .align = Align::left,
                               .fontSize = theme::kBodySize,
                               .color = theme::kFaintText});
    }
}

void showSlotDetails(GameScene& scene, const SlotData& slotData, const OnSlotChanged& onChanged) {
    // At most one slot box stays open: tapping another slot replaces the box instead of stacking a
    // second one.
    if (const Object open = scene.view().find(kSlotBox); open.exists()) open.remove();
    SlotPanel(scene, slotData, onChanged).draw();
}

void showUnitSelection(GameScene& scene, const Group& box, const SlotData& slotData, const OnSlotChanged& onChanged) {
    App& app = scene.app;
    // There is nothing to change on a place that has not been bought, so no box is opened.
    if (!slotData.slot) return;
    const VersusSlot& slot = *slotData.slot;
    // The selection is put into the slot box rather than the scene's view, so when sendSlotAction
    // removes that box, the selection goes with it.
    const UI::PopupBox selection = UI::showPopupBox(app, box,
                                                    {.headline = app.loca("versus_unit_change"),
                                                     .size = kUnitBox,
                                                     .blockScreen = 0.8,
                                                     .returnScreen = route::Close{}});
    selection.dialog.setName("unitSelection");
    const Rect inner = selection.inner;
    const Group& layer = selection.layer;

    // The slot's unit, for comparison.
    constexpr double kCurrentWidth = 120;
    const double middle = inner.left + kCurrentWidth / 2;
    if (app.catalogue.unitSpecs.contains(slot.unit)) {
        UI::displayUnitPic(app.catalogue, layer, {.artId = slot.unit, .at = {middle, inner.top + 26}, .size = 48});
        UI::createLabel(layer, {.text = UI::showUnitName(app, slot.unit, kSlotName),
                                .at = {middle, inner.top + 58},
                                .width = kCurrentWidth,
                                .fontSize = theme::kBodySize});
        unitHelper::unitAttributes(app, layer,
                                   {.artId = slot.unit,
                                    .at = {middle - 50, inner.top + 68},
                                    .visualSetting = unitHelper::VisualSetting::small});
    }
    const double lineX = inner.left + kCurrentWidth + 4;
    UI::createLine(layer, {lineX, inner.top}, {lineX, inner.bottom});

    // What is left beside the comparison column becomes the scroll area: it starts 128 from the
    // inner left edge, 4 past the line.
    const Rect room{lineX + 4, inner.top, inner.right, inner.bottom};
    const Group cards =
        platform::newScrollView(
            layer,
            {.at = room.center(), .size = room.size(), .axis = platform::ScrollAxis::horizontal, .name = "candidates"})
            .content();
    const Size card{kCardStep - 6, room.height()};
    // Centres run 70, 210, 350 in the scroll content. Each card is 134 wide, which leaves gaps of
    // 6.
    double x = kCardStep / 2;
    for (const UnitCandidate& candidate :
         unitCandidates(app.playerData, app.catalogue.unitSpecs, slotData.slotGroup, slot)) {
        // The entry is named after the candidate's base, while picture, name, values and request
        // all use the offered unit. The two may differ, so they should not be swapped.
        const Group entry =
            cards.newGroup({.at = {x, room.height() / 2}, .name = fmt::format("unit_{}", candidate.base)});
        x += kCardStep;
        entry.newRect({.size = card, .fill = theme::kWell});
        UI::displayUnitPic(app.catalogue, entry,
                           {.artId = candidate.offered, .at = {0, -card.height / 2 + 26}, .size = 44});
        UI::createLabel(entry,
                        {.text = UI::showUnitName(app, candidate.offered, {.owner = kPlayerNation, .showYear = true}),
                         .at = {0, -card.height / 2 + 56},
                         .width = card.width - 6,
                         .fontSize = theme::kBodySize});
        unitHelper::unitAttributes(app, entry,
                                   {.artId = candidate.offered,
                                    .at = {-50, -card.height / 2 + 66},
                                    .visualSetting = unitHelper::VisualSetting::small,
                                    .oldartId = slot.unit});
        const SlotAction action{.slotGroup = slotData.slotGroup,
                                .slotId = slotData.id,
                                .slotTyp = SlotTyp::unit,
                                .unitId = candidate.offered};
        const bool open = candidate.selectable();
        // A unit in use has its own text, which wins when other reasons apply too. The cover is
        // added before the button, so it is not laid over it.
        if (!open) coverCard(app, entry, card, candidate.inUse ? "versus_block_info_2" : "versus_block_info_1");
        UI::createButton(entry,
                         {.text = app.loca("addGeneral_button_key"),
                          .at = {0, card.height / 2 - 16},
                          .size = {card.width - 20, 24},
                          .buttonImage = theme::kGreenButton,
                          .active = open,
                          .onTap = [&scene, box, action, onChanged] { sendSlotAction(scene, box, action, onChanged); },
                          .name = "choose"});
    }
}

void showGeneralSelection(GameScene& scene, const Group& box, const SlotData& slotData,
                          const OnSlotChanged& onChanged) {
    App& app = scene.app;
    // As with units, a general can only be set on a slot that is already held.
    if (!slotData.slot) return;
    const UI::PopupBox selection = UI::showPopupBox(app, box,
                                                    {.headline = app.loca("menu_headquarter_button_key"),
                                                     .size = kGeneralBox,
                                                     .blockScreen = 0.8,
                                                     .returnScreen = route::Close{}});
    selection.dialog.setName("generalSelection");
    const Rect room = selection.inner;
    const Group pins =
        platform::newScrollView(
            selection.layer,
            {.at = room.center(), .size = room.size(), .axis = platform::ScrollAxis::horizontal, .name = "generals"})
            .content();
    const std::vector<GeneralRecord>& generals = app.playerData.userGeneral;
    for (std::size_t index = 0; index < generals.size(); ++index) {
        // A general's id is its position in the profile's list plus 1, which keeps 0 free to mean
        // none. Filtering or sorting this list before the loop would send the wrong ids.
        const int generalId = static_cast<int>(index + 1);
        // Pins stand at 42.5, 127.5 and so on. The entry has no position of its own, so these
        // points count from the scroll content's origin.
        const Point at{kPinStep / 2 + static_cast<double>(index) * kPinStep, 38};
        const Group entry = pins.newGroup({.name = fmt::format("general_{}", generalId)});
        // A tap on the pin itself does nothing; the choice is made with the button below.
        const generalHelper::GeneralPin pin =
            generalHelper::showGeneralPin(app, entry, generals[index], {.at = at, .onTap = [] {}});
        const bool inUse = isGeneralInUse(app.playerData.versus, generalId);
        const bool own = slotData.slot->general == generalId;
        // The slot's own general counts as in use too and is greyed like the others; only the
        // button below tells them apart.
        pin.setGreyed(inUse);
        const Point below = at + Point{0, 50};
        // A general bound to another slot gets a note in place of the button, so it has to be
        // freed there first.
        if (inUse && !own) {
            UI::showRoundedRect(entry, {.at = below, .size = {78, 20}, .fillColor = theme::kPanelLight});
            UI::createLabel(entry, {.text = app.loca("addGeneral_generalinUse"),
                                    .at = below,
                                    .width = 74,
                                    .fontSize = theme::kSmallSize,
                                    .color = theme::kFaintText});
            continue;
        }
        const SlotAction action{.slotGroup = slotData.slotGroup,
                                .slotId = slotData.id,
                                .slotTyp = SlotTyp::general,
                                .generalId = own ? 0 : generalId};
        UI::createButton(entry,
                         {.text = app.loca("addGeneral_button_key"),
                          .at = below,
                          .size = {78, 20},
                          .buttonImage = own ? theme::kGreenButton : theme::kBrownButton,
                          .fontSize = 8,
                          .onTap = [&scene, box, action, onChanged] { sendSlotAction(scene, box, action, onChanged); },
                          .name = "choose"});
    }
}

}  // namespace tarkon::versusHelper
