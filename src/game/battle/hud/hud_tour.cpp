/*
 * Plays the tour in answer to TourStop cues and ignores the others. The first stop builds a dark
 * layer; each further one fades what the last one showed, then moves a group of the HUD into that
 * layer and lets it pulse. These are the HUD's own groups, not copies, so end() has to hand them
 * back before the layer goes.
 */
#include "game/battle/hud/hud_tour.hpp"

#include "game/battle/hud/hud.hpp"
#include "game/battle/map_view.hpp"
#include "game/ui/waiting.hpp"

namespace tarkon {
namespace {

constexpr double kDarkness = 0.7;
// Labels of past stops are not removed but stay faintly readable.
constexpr double kPastLabel = 0.15;
constexpr double kLabelLine = kHudBarHeight + 8;
constexpr double kButtonLabelWidth = 120;

}  // namespace

void HudTourGuide::play(const Cue& cue) {
    const auto* tour = std::get_if<cue::TourStop>(&cue);
    if (tour == nullptr) return;
    // Runs ahead of the choice below, so the old pulse has stopped before a new one starts or the
    // parts go home.
    leaveStop();
    if (tour->stop == HudTour::none) return end();
    if (!tutorialLayer_) begin();
    showStop(tour->stop);
}

void HudTourGuide::begin() {
    tutorialLayer_ = screen_.layers().BlockLayer.newGroup({.name = "tutorialLayer"});
    // Input is off for the whole group, including the HUD parts that are lifted into it.
    tutorialLayer_.setInputEnabled(false);
    UI::createBlockContext(tutorialLayer_, kDarkness);
    // Made after the dark sheet and before the labels, so that the lifted parts lie between the
    // two.
    lifted_ = tutorialLayer_.newGroup();
    labels_ = tutorialLayer_.newGroup();
}

void HudTourGuide::leaveStop() {
    pulsing_.cancelTransitions();
    // The cancelled pulse may have stopped anywhere between 0.3 and 1, so full opacity is restored
    // by hand.
    pulsing_.setAlpha(1);
    for (const Object& label : labels_.children()) label.setAlpha(kPastLabel);
}

void HudTourGuide::showStop(HudTour stop) {
    const Rect screen = screen_.stage().area();
    switch (stop) {
        case HudTour::ressource:
            lift(hud_.resourceBar());
            for (const auto& [currency, key] :
                 {std::pair{Currency::gold, "ressource_gold"}, std::pair{Currency::material, "ressource_metal"},
                  std::pair{Currency::supply, "ressource_supply"}}) {
                // At 54 wide, a label stays within the 58 from one counter to the next.
                label(key, {Hud::placeOf(currency).x, kLabelLine}, 54, Align::center);
            }
            break;
        case HudTour::end:
            lift(hud_.nextTurnButton());
            label("tutorial_help_1", {screen.right - 4, kLabelLine}, kButtonLabelWidth, Align::right);
            break;
        case HudTour::unit:
            lift(hud_.nextUnitButton());
            label("tutorial_help_2", hud_.nextUnitButton().position() - Point{14, 0}, kButtonLabelWidth, Align::right);
            break;
        case HudTour::zoom:
            // This stop has no part of the HUD to lift. The older labels are cleared away for the
            // large picture, which is removed along with the layer.
            labels_.clear();
            pointAt(tutorialLayer_.newImage({.file = "assets/tutorial/pinch_zoom.png",
                                             .at = {screen.right - 130, screen.center().y - 20},
                                             .size = Size{200, 200}}));
            break;
        case HudTour::none: break;
    }
}

void HudTourGuide::end() {
    // There is one home_ for all parts, so whatever is lifted must come from the same group.
    // Inserting puts a part on top of its siblings.
    for (const Object& part : lifted_.children()) home_.insert(part);
    // Back to under the briefing button, which lies on its right end.
    if (const Object briefing = home_.find("briefing")) briefing.toFront();
    // Comes last, since removing the layer takes along whatever still lies in it.
    tutorialLayer_.remove();
}

void HudTourGuide::pointAt(const Object& object) {
    pulsing_ = object;
    object.to(
        {.time = 2000, .alpha = 0.3, .easing = platform::Easing::continuousLoop, .iterations = platform::kForever});
}

void HudTourGuide::lift(const Group& part) {
    // A part that is already lifted must not pass: home_ would become lifted_ itself, and end()
    // could no longer return anything to the bar.
    if (!part || part.parent() == lifted_) return;
    home_ = part.parent();
    lifted_.insert(part);
    pointAt(part);
}

void HudTourGuide::label(std::string_view key, Point at, double width, Align align) const {
    UI::createLabel(labels_,
                    {.text = screen_.loca(key), .at = at, .width = width, .align = align, .color = theme::kHeadline});
}

}  // namespace tarkon
