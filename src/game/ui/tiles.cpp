/*
 * Draws the tiles for game modes and campaigns, open or closed. Both functions build a `Tile`,
 * then either cover it or give it its tap action, and end with `finish`, which adds the title and
 * hands out the group. Progress decides through `checkScenario`, whose true result keeps a tile
 * closed unless debugging opens it. The campaign function also places tiles in columns and returns
 * where the next one goes.
 */
#include "game/ui/tiles.hpp"

#include "game/app/app.hpp"
#include "game/ui/buttons.hpp"
#include "profile/node_graph.hpp"

namespace tarkon::UI {
namespace {

constexpr Size kCampaignTile{180, 130};
constexpr double kReducedHeight = 50;
constexpr double kColumnTop = 70;
constexpr double kColumnEnd = 350;
constexpr double kColumnStep = 185;
constexpr double kRowGap = 3;
constexpr double kTitleHeight = 22;
/// How dark the cover of a closed tile is: a campaign's darker than a mode's.
constexpr double kModeCover = 0.7;
constexpr double kCampaignCover = 0.85;
constexpr double kCoveredGrey = 0.45;

// Lifts locks and announcements while debugging. A campaign without an event table stays closed
// all the same.
bool allOpen(const App& app) {
    return app.settings.DEBUG == DebugLevel::on;
}

/// One tile while it is drawn, around its centre.
class Tile {
public:
    Tile(const Group& container, const std::string& key, Point at, Size size, bool reduced = false)
        : group_(container.newGroup({.at = at, .name = "tile_" + key})), area_(Rect::around({}, size)) {
        picture_ = group_.newImage(
            {.file = "assets/events/" + key + (reduced ? "_starter_image_reduced.jpg" : "_starter_image.jpg"),
             .size = size});
    }

    void open(const Action& onTap) const {
        lightUpOnHover(group_, area_);
        group_.onPress(onTap);
    }

    void cover(double darkness) const {
        // Also marks the tile as closed: `finish` reads the desaturation to choose the faint title
        // colour, so `cover` has to run before it.
        picture_.setDesaturation(kCoveredGrey);
        group_.newRect({.size = area_.size(),
                        .fill = Color::hex(0x0E1216, darkness),
                        .stroke = {theme::kHairline, theme::kPanelLight}});
        // A closed tile gets an empty handler where an open one gets its action.
        group_.onPress([] {});
    }

    void announce() const { group_.newImage({.file = "assets/events/commingSoon.png", .size = area_.size()}); }

    /// A padlock, and under it what opens the tile.
    void explainLock(const App& app, const std::string& unlockMap, const std::string& unlockCampaign) const {
        // Leaves the title's strip free. On a tile of 180 by 130 the room runs from -61 to 43; the
        // lock is 31.2 high and the text starts at -9, the middle of the room.
        const Rect room{area_.left + 6, area_.top + 4, area_.right - 6, area_.bottom - kTitleHeight};
        const double lockSize = room.height() * 0.3;
        const double lockBottom = room.top + room.height() * 0.5;
        group_.newImage({.file = "assets/icons/icon_lock.png",
                         .at = {0, lockBottom - 2},
                         .size = Size{lockSize, lockSize},
                         .anchor = anchor::kBottom});
        // A campaign may leave out what it names; one that it names must have its text.
        const auto textOf = [&app](const std::string& key) { return key.empty() ? key : app.loca(key); };
        createParagraph(group_, {.text = app.loca("mode_unlock_1", textOf(unlockMap), textOf(unlockCampaign)),
                                 .at = {room.left, lockBottom},
                                 .width = room.width(),
                                 .maxHeight = room.bottom - lockBottom,
                                 .align = Align::center});
    }

    void showStars(int stars) const {
        const Point pennant{area_.left + 22, area_.top};
        group_.newImage({.file = "assets/icons/main_menu_campaign_stars.png",
                         .at = pennant,
                         .size = Size{40, 40},
                         .anchor = anchor::kTop});
        createLabel(group_,
                    {.text = std::to_string(stars), .at = pennant + Point{0, 23}, .width = 28, .name = "stars"});
    }

    // Called last, so that the title lies above the picture and the cover.
    Group finish(const std::string& title, double fontSize) const {
        createLabel(group_, {.text = title,
                             .at = {area_.right - 6, area_.bottom - fontSize},
                             .width = area_.width() - 12,
                             .align = Align::right,
                             .fontSize = fontSize,
                             .color = picture_.desaturation() > 0 ? theme::kFaintText : theme::kText,
                             .shadow = true});
        return group_;
    }

private:
    Group group_;
    Rect area_;
    Image picture_;
};

}  // namespace

Group createGameTile(const App& app, const Group& container, const ProgressList& scenarioData,
                     const GameTileOptions& options) {
    const Tile tile(container, options.tileImage, options.at.in(container), options.size);
    // The debug setting is asked only when the map is still closed; either answer in favour leads
    // to an open tile.
    if (checkScenario(options.unlockMap, scenarioData) && !allOpen(app)) {
        tile.cover(kModeCover);
        tile.explainLock(app, options.unlockMap, options.unlockCampaign);
    } else {
        tile.open(options.onTap);
    }
    return tile.finish(options.title, theme::kLabelSize);
}

CampaignTile createCampaignTile(const App& app, const Group& container, const ProgressList& scenarioData,
                                const CampaignTileOptions& options) {
    const double height = options.tileReduced ? kReducedHeight : kCampaignTile.height;
    Point at = options.at.in(container);
    // Starts a new column when the tile would pass the end. Full tiles starting at y 70 are
    // followed by one at 203, which ends its count at 333; the next, at 336, would reach 466 and
    // goes to y 70, 185 further right.
    if (at.y + height > kColumnEnd) at = {at.x + kColumnStep, kColumnTop};

    // `at.y` is the centre of a full-height tile. A reduced one moves up by (130 - 50) / 2 = 40,
    // so that its top edge stays where a full tile's would be: at y 70 both begin at 5.
    const Point center{at.x, at.y - (kCampaignTile.height - height) / 2};
    const Tile tile(container, options.tileImage, center, {kCampaignTile.width, height}, options.tileReduced);
    // The missing table has to be ruled out first, because the later cases read its `config`. The
    // reference bound in the third condition is still valid in the final branch, which uses it for
    // the stars.
    if (options.eventTable == nullptr) {
        tile.cover(kCampaignCover);
    } else if (options.commingSoon && !allOpen(app)) {
        tile.cover(kCampaignCover);
        tile.announce();
    } else if (const GameEventConfig& config = options.eventTable->config;
               checkScenario(config.unlockMap, scenarioData) && !allOpen(app)) {
        tile.cover(kCampaignCover);
        // When `showUnlock` is itself still closed, the tile stays covered without saying what
        // opens it.
        if (!checkScenario(config.showUnlock, scenarioData)) {
            tile.explainLock(app, config.unlockMap, config.unlockCampaign);
        }
    } else {
        tile.open(options.onTap);
        tile.showStars(countScenarioStars(config.eventName, scenarioData));
    }
    // The next position counts the height in use: after a reduced tile at y 70 it is 70 + 50 + 3 =
    // 123, which leaves a gap of 3 between the two.
    return {tile.finish(options.title, 12), {at.x, at.y + height + kRowGap}};
}

}  // namespace tarkon::UI
