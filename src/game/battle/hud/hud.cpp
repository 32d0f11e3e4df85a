/*
 * Builds the strip along the top of the battle and attaches the observers that surround it. The
 * constructor draws the parts once; from then on refresh() reads the battle and rewrites the
 * numbers that differ. The handlers for ending a turn and for the next unit call the rules first
 * and refresh the screen after, so what is shown follows from the battle's records. The settings
 * take a detour: their button just sets setupWanted_, and a later refresh opens the popup or drops
 * the wish.
 */
#include "game/battle/hud/hud.hpp"

#include <cmath>

#include "game/app/debug_panels.hpp"
#include "game/battle/hud/enemy_turn_banner.hpp"
#include "game/battle/hud/field_menu.hpp"
#include "game/battle/hud/hud_tour.hpp"
#include "game/battle/hud/turn_flow.hpp"
#include "game/battle/map_view.hpp"
#include "rules/battle/turn_loop.hpp"
#include "rules/battle/unit_cycle.hpp"

namespace tarkon {
namespace {

constexpr double kMiniButton = 15;
constexpr double kButtonStep = 26;
constexpr double kMiddle = kHudBarHeight / 2;
constexpr Size kResourceBar{200, kHudBarHeight};
// The settings button follows one step on at 213 and the separator at 226, so the bar is free from
// Hud::kFreeFrom, 230, onwards.
constexpr double kBriefingAt = 187;

// The wells in the picture of the resource bar.
constexpr double kFirstCounter = 20;
// The wells start at 20, 78 and 136. The last ends at 171, inside the picture's width of 200.
constexpr double kCounterStep = 58;
constexpr double kCounterWidth = 35;

// The values of these three also serve as indices into counters_, which has three places, and as
// factors in counterLeft().
constexpr std::array kCurrencies = {Currency::gold, Currency::material, Currency::supply};

double counterLeft(Currency currency) {
    return kFirstCounter + kCounterStep * static_cast<int>(currency);
}

// Runs the action the moment a finger lands, without waiting for its release. The later phases of
// the same touch are ignored.
void actOnTouchDown(const Object& button, UI::Action action) {
    button.onTouch([action = std::move(action)](const platform::TouchEvent& touch) {
        if (touch.phase == platform::TouchPhase::began) action();
    });
}

// Sets the text only if it differs, so a refresh that changes no figure leaves the label
// untouched.
void showNumber(const Text& counter, int number) {
    if (std::string text = std::to_string(number); text != counter.text()) counter.setText(std::move(text));
}

}  // namespace

// With kMiniButton at 15, an icon measures 19.5 on a phone, 17.25 on a tablet and 13.5 on a PC.
// All of these stay below kButtonStep, so neighbouring icons do not touch.
double buttonScaleFactor(Device device) {
    switch (device) {
        case Device::phone: return 1.3;
        case Device::tablet: return 1.15;
        case Device::pc: break;
    }
    return 0.9;
}

// The order counts. TurnFlow puts its veil into BlockLayer before Hud adds the debug button there,
// which keeps that button above the veil. The tour guide holds a reference to the Hud that
// attach() returns, so the Hud has to exist first and live as long as the guide does.
void attachInterface(MapView& screen) {
    screen.attach<TurnFlow>();
    screen.attach<EnemyTurnBanner>();
    screen.attach<HudTourGuide>(screen.attach<Hud>());
    screen.attach<FieldMenu>();
}

Hud::Hud(MapView& screen) : screen_(screen), bar_(screen.layers().UILayout.newGroup()) {
    const double width = screen.stage().width();
    bar_.newImage({.file = "assets/UI/ui_ressources.png", .at = {width / 2, 0}, .size = Size{width * 1.25, 100}});
    // An invisible sheet of the bar's size keeps touches beside the buttons from reaching what
    // lies below. It is made before the buttons, so that they lie above it.
    bar_.newRect({.size = {width, kHudBarHeight}, .fill = platform::kTransparent, .anchor = anchor::kTopLeft})
        .blockInput();
    drawResourceBar();
    drawButtons();
    const DebugLevel debug = screen.app.settings.DEBUG;
    if (debug == DebugLevel::all || debug == DebugLevel::mapOutput) drawDebugButton();
}

// A quarter of the counter's width, not half, because the icon lies to the left of the number: for
// the well that starts at 20, x is 28.75.
Point Hud::placeOf(Currency currency) {
    return {counterLeft(currency) + kCounterWidth / 4, kMiddle};
}

void Hud::drawResourceBar() {
    const Settings& settings = screen_.app.settings;
    resourceBar_ = bar_.newGroup();
    resourceBar_.newImage(
        {.file = "assets/UI/ui_ressources_bar.png", .size = kResourceBar, .anchor = anchor::kTopLeft});
    for (const Currency currency : kCurrencies) {
        // The labels are created without text; refresh() fills them in.
        counters_.at(static_cast<std::size_t>(currency)) = UI::createLabel(
            resourceBar_, {.at = {counterLeft(currency), kMiddle},
                           .width = kCounterWidth,
                           .align = Align::left,
                           .fontSize = std::ceil(settings.FONTSIZE * buttonScaleFactor(settings.DEVICE)),
                           .name = std::string(wordOf(currency))});
    }
}

void Hud::drawButtons() {
    addButton("briefing", kBriefingAt, [this] { showBriefing(); });
    // Opens nothing itself. The refresh at its end reaches showSetupOnceSettled(), which decides
    // whether the popup can open now.
    const auto showSetup = [this] {
        screen_.app.playSound("click");
        setupWanted_ = true;
        screen_.refresh();
    };
    actOnTouchDown(addButton("setup", kBriefingAt + kButtonStep, showSetup), showSetup);
    drawSeparator(kBriefingAt + 1.5 * kButtonStep);
    // In the map generator the bar ends here, and nextTurnButton_, nextUnitButton_ and
    // nextUnitAmount_ stay empty handles. Code that uses them has to allow for that, as
    // HudTourGuide::lift() does.
    if (screen_.battle().settings.MAPGENERATOR) return;

    // Counted from the right edge: on a stage 480 wide, the end of the turn lies at 467, its
    // separator at 454 and the next unit at 441.
    const double right = screen_.stage().width() - kButtonStep / 2;
    const auto finishTurn = [this] {
        endTurn(screen_.battle());
        screen_.refresh();
    };
    nextTurnButton_ = addButton("sandglas", right, finishTurn);
    // In the tutorial the turn does not end on touch-down, just through the button's own tap.
    if (!screen_.config().tutorial) actOnTouchDown(nextTurnButton_, finishTurn);
    drawSeparator(right - kButtonStep / 2);

    nextUnitButton_ = addButton("nextUnit", right - kButtonStep, [this] {
        nextUnit(screen_.battle());
        screen_.refresh();
    });
    // A child of the button, so it moves along when the tour lifts the button out of the bar.
    nextUnitAmount_ = UI::createLabel(nextUnitButton_, {.fontSize = theme::kSmallSize, .name = "nextUnitAmount"});
}

UI::Button Hud::addButton(const char* icon, double x, UI::Action action) {
    // The touch area is exactly one kButtonStep wide, so the areas of neighbouring buttons meet
    // without overlapping.
    UI::Button button =
        UI::createSideMenuButton(bar_, {.buttonImage = icon,
                                        .at = {x, kMiddle},
                                        .size = kMiniButton * buttonScaleFactor(screen_.app.settings.DEVICE),
                                        .onTap = std::move(action)});
    // The icons are small: the whole stretch of the bar around one takes its touches.
    button.newRect({.size = {kButtonStep, kHudBarHeight}, .fill = platform::kTransparent}).toBack();
    return button;
}

void Hud::drawSeparator(double x) const {
    UI::createLine(bar_, {x, 4}, {x, kHudBarHeight - 4}, {theme::kHairline, theme::kEdge});
}

/// It lies above the blocker, so that it can close its own panel.
void Hud::drawDebugButton() const {
    const MapView::Layers& layers = screen_.layers();
    layers.BlockLayer
        .newImage({.file = "assets/debug_icon.png",
                   .at = {85, kHudBarHeight + 17},
                   .size = Size{75, 25},
                   .alpha = 0.7,
                   .name = "debug"})
        .onPress([this] { showDebug(screen_, screen_.layers().DebugLayer, screen_.battle()); });
}

void Hud::showBriefing() const {
    screen_.app.playSound("click");
    screen_.app.showOverlay(popupShowBriefing);
}

/// The game is saved from the settings, so they wait for a walk or an event to end. A popup takes their place.
void Hud::showSetupOnceSettled() {
    // Called at each refresh. Outside the player's phase, or with an overlay already open, the
    // wish is dropped for good. While something is unsettled it is kept, and the next refresh
    // tries again.
    const Battle& battle = screen_.battle();
    if (battle.phase != Phase::player || screen_.scenes().overlay() != nullptr) setupWanted_ = false;
    if (!setupWanted_ || battle.unsettled > 0) return;
    // Cleared before the popup opens, so that a refresh during the opening cannot open it a second
    // time.
    setupWanted_ = false;
    screen_.app.showOverlay(popupSetup, {.mode = MenuMode::inGame});
}

void Hud::play(const Cue& cue) {
    // The wish falls with the cue itself, without waiting for a refresh to find the overlay open.
    if (std::holds_alternative<cue::OpenPopup>(cue)) setupWanted_ = false;
}

void Hud::refresh() {
    const Battle& battle = screen_.battle();
    Stock stock = battle.nation(battle.player()).stock;
    for (const Currency currency : kCurrencies) {
        showNumber(counters_.at(static_cast<std::size_t>(currency)), stock[currency]);
    }
    // Counts all units in battle.movable, whichever one is selected.
    showNumber(nextUnitAmount_, static_cast<int>(battle.movable.all.size()));
    showSetupOnceSettled();
}

}  // namespace tarkon
