/*
 * Resolves what scenario files refer to: texts by key, generals by id, and the marks of grids. A
 * lookup that fails reports the fault at the given node and returns an empty value, so the caller
 * can carry on.
 */
#include "scenario/scenario_sources.hpp"

#include "base/json.hpp"

namespace tarkon {
namespace {

template <class Meaning>
void readMarks(json::Node& node, std::string_view name, GridMarks<Meaning>& marks) {
    node.member(name, [&marks](json::Node& table) {
        table.eachMember([&marks](std::string_view mark, json::Node& entry) {
            Meaning meaning = 0;
            entry.value(meaning);
            addMark(entry, marks, mark, meaning);
        });
    });
}

}  // namespace

std::string ScenarioSources::text(json::Node& node, std::string_view reference) const {
    if (reference.empty()) return {};
    // A lone quote both starts and ends with one; the length test keeps the subtraction below from
    // wrapping around.
    if (reference.size() >= 2 && reference.starts_with('\'') && reference.ends_with('\'')) {
        return std::string(reference.substr(1, reference.size() - 2));
    }
    if (const std::string* found = loca.find(reference)) return *found;
    node.fail(fmt::format("no text has the key \"{}\"", reference));
    return {};
}

// Returns a copy, so a scenario can alter its general without touching the catalogue.
GeneralRecord ScenarioSources::general(json::Node& node, GeneralId id) const {
    const auto found = catalogue.npcGeneral.find(id);
    if (found != catalogue.npcGeneral.end()) return found->second;
    node.fail(fmt::format("the catalogue has no general {}", id));
    return {};
}

template <class Meaning>
void addMark(json::Node& node, GridMarks<Meaning>& marks, std::string_view mark, Meaning meaning) {
    // A space is refused because `readGrid` drops spaces. The size counts bytes, so a character
    // that takes several in UTF-8 is refused too.
    if (mark.size() != 1 || mark == " ") return node.fail("a mark is one character");
    if (!marks.emplace(mark.front(), meaning).second) node.fail(fmt::format("the mark \"{}\" is taken", mark));
}

// The template's body is only in this file, so another type of meaning needs its own line here to
// link.
template void addMark(json::Node&, GridMarks<int>&, std::string_view, int);
template void addMark(json::Node&, GridMarks<TerrainId>&, std::string_view, TerrainId);
template void addMark(json::Node&, GridMarks<NationId>&, std::string_view, NationId);

void describe(json::Node& node, Legend& legend) {
    readMarks(node, "terrain", legend.terrain);
    readMarks(node, "cover", legend.cover);
}

}  // namespace tarkon
