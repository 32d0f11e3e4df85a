/*
 * Reads one scripted event, with its popup panel and its unit lines. `readEvent` wraps the event
 * in an EventEntry, whose `describe` builds it in layers: the form gives defaults, the event's own
 * members override them, and only then are text keys replaced by texts. The unit lines come last,
 * because the type of the event decides whether they are spawns or changes.
 */
#include "base/json.hpp"
#include "scenario/scenario_file.hpp"

namespace tarkon::scenario_file {
namespace {

/// The usual popups. An event starts from its form, and what it says itself overrides that.
enum class Form { plain, briefing, shortBriefing, wide, speech, deploy, tutorial };
// The words stand in the order of the enumerators, so a new form needs its word at the same
// position.
constexpr auto wordsOf(Form) {
    return words("plain", "briefing", "shortBriefing", "wide", "speech", "deploy", "tutorial");
}

constexpr double kFontSize = 7;
constexpr double kHeadlineHeight = 80;
constexpr double kTutorRoom = 40;  ///< A wide panel leaves this much of the screen to the figure at its left.
constexpr double kBriefingDelay = 2000;

InfoPanel besideTutor(double x, double width, double textOffset) {
    return {.x = x,
            .width = width,
            .height = kHeadlineHeight,
            .fontSize = kFontSize,
            .textPositionOffsetX = textOffset,
            .showTutor = true};
}

InfoPanel layoutOf(Form form, double contentWidth) {
    if (form == Form::plain) return {};
    if (form == Form::shortBriefing) return {.x = 150, .width = 300, .fontSize = kFontSize};
    if (form == Form::speech) return besideTutor(250, 400, 25);
    // Serves briefing, wide, deploy and tutorial. At a content width of 568, x is 284 + 40 = 324
    // and the width is 528.
    return besideTutor(contentWidth / 2 + kTutorRoom, contentWidth - kTutorRoom, 0);
}

bool isBriefing(Form form) {
    return form == Form::briefing || form == Form::shortBriefing;
}

/// The event that a form stands for. Its text and headline are still references.
ScenarioEvent eventOf(Form form, const ScenarioSources& sources) {
    ScenarioEvent event{.panel = layoutOf(form, sources.contentWidth)};
    if (isBriefing(form)) {
        event.delay = kBriefingDelay;
        // Still a key: the map polen_1 gives "briefing.polen_1", which `fillTexts` looks up unless
        // the event brings its own text.
        event.panel.text = fmt::format("briefing.{}", sources.mapName);
    } else if (form != Form::plain) {
        event.option = InfoExtras{.backgroundShadow = true};
    }
    if (form == Form::deploy) event.panel.text = "briefing.general_deploy";
    if (form == Form::tutorial) event.panel.headline = "menu_tutorial_button_key";
    return event;
}

struct EventEntry {
    const ScenarioSources& sources;
    ScenarioEvent event;
};

/// Turns the references into texts. An event's own "headline" comes first, then its "date", its speaker and its form.
void fillTexts(json::Node& node, InfoPanel& panel, Form form, std::optional<GeneralId> speaker,
               const ScenarioSources& sources) {
    std::optional<std::string> dateOf;
    // A briefing without a speaker is dated by its own map, unless "date" names another.
    if (isBriefing(form) && !speaker) dateOf = sources.mapName;
    node.field("date", dateOf);

    panel.text = sources.text(node, panel.text);
    // Asks the node and not the panel, because the form may have set a headline too. A tutorial
    // with a speaker therefore shows the speaker's name, not the headline of its form.
    if (node.has("headline") || (!dateOf && !speaker)) {
        if (panel.headline) panel.headline = sources.text(node, *panel.headline);
    } else if (dateOf) {
        // A date wins over a speaker. For polen_1 the headline is the text of "mission_briefing"
        // followed directly by that of "briefing.polen_1_date", with no space added between them.
        panel.headline = sources.text(node, "mission_briefing");
        *panel.headline += sources.text(node, fmt::format("briefing.{}_date", *dateOf));
    } else {
        panel.headline = sources.general(node, *speaker).name;
    }
}

void readUnitLines(json::Node& node, ScenarioEvent& event) {
    const bool changesUnits = event.eventTyp == EventTyp::changeUnit;
    node.member(changesUnits ? "change" : "spawn", [&](json::Node& lines) {
        lines.eachMember([&](std::string_view, json::Node& line) {
            if (!changesUnits) return event.units.push_back(readSpawnLine(line));
            // One line can name several units and gives one change for each.
            for (EventUnitChange& change : readChangeLine(line)) event.changes.push_back(std::move(change));
        });
    });
}

void describe(json::Node& node, EventEntry& entry) {
    Form form = Form::plain;
    std::optional<GeneralId> speaker;
    node.field("form", form);
    node.field("speaker", speaker);

    // Replaces the whole event, so it must come before the event's own members are read.
    ScenarioEvent& event = entry.event = eventOf(form, entry.sources);
    if (speaker) event.panel.showTutorPic = entry.sources.general(node, *speaker).pic;
    describe(node, event);
    node.field("at", event.condition.cell);
    // Needs the final keys, so it runs after the members had their chance to override those of the
    // form.
    fillTexts(node, event.panel, form, speaker, entry.sources);
    readUnitLines(node, event);
}

}  // namespace

ScenarioEvent readEvent(json::Node& node, const ScenarioSources& sources) {
    EventEntry entry{sources};
    node.value(entry);
    return std::move(entry.event);
}

}  // namespace tarkon::scenario_file
