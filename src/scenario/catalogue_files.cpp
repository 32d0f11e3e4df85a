/*
 * Loads the catalogue's tables from JSON and turns the list in a file into a map keyed by id.
 * `loadTable` parses a file through `describe`, which hands its entries to `readRecord`. Units
 * have their own overload, which starts a later model from its predecessor's values, so the order
 * of entries in that file matters.
 */
#include "scenario/catalogue_files.hpp"

#include "scenario/content_files.hpp"

namespace tarkon {
namespace {

/// A catalogue table keyed by its records' ids.
template <class Records>
struct TableFile {
    Records records;
};

template <class Records>
void addRecord(json::Node& node, TableFile<Records>& table, typename Records::key_type id,
               const typename Records::mapped_type& record) {
    // `emplace` keeps the record that came first, and its false result is what reports the second
    // use.
    node.expect(table.records.emplace(id, record).second, fmt::format("id {} is used twice", id));
}

template <class Records>
void readRecord(json::Node& node, TableFile<Records>& table) {
    typename Records::mapped_type record;
    node.value(record);
    addRecord(node, table, record.id, record);
}

UnitSpec firstModelDefaults() {
    UnitSpec spec;
    for (NationId nation = kFirstNation; nation <= kLastNation; nation = nextNation(nation))
        spec.alliance.insert(nation);
    return spec;
}

/// What a model hands on to the next: everything but its own place in the build lists and the research tree.
UnitSpec successorDefaults(UnitSpec spec) {
    spec.basic = false;
    spec.research = false;
    spec.science.clear();
    spec.available.reset();
    // An inherited `replace` would hold the successor's own id and make the model its own next
    // one.
    spec.replace.reset();
    return spec;
}

void readRecord(json::Node& node, TableFile<UnitSpecs>& table) {
    ArtId artId = 0;
    ArtId origin = 0;
    node.required("artId", artId);
    node.required("origin", origin);

    // The predecessor must already have been read. If 6 replaces 5 but stands before it, nothing
    // is found, and 6 passes only when its origin is 6.
    const auto predecessor = std::find_if(table.records.begin(), table.records.end(),
                                          [artId](const auto& entry) { return entry.second.replace == artId; });
    const bool isFirstModel = predecessor == table.records.end();
    node.expect(!isFirstModel || origin == artId, fmt::format("no earlier type is replaced by {}", artId));

    // The defaults are a copy, so what the entry overrides leaves the predecessor in the table as
    // it was.
    UnitSpec spec = isFirstModel ? firstModelDefaults() : successorDefaults(predecessor->second);
    node.value(spec);
    addRecord(node, table, artId, spec);
}

template <class Records>
void describe(json::Node& node, TableFile<Records>& table) {
    node.eachMember([&table](std::string_view, json::Node& entry) { readRecord(entry, table); });
}

template <class Records>
Result<> loadTable(const files::Path& contentFolder, std::string_view name, Records& records) {
    auto table = readContentFile<TableFile<Records>>(contentFolder, fmt::format("tables/{}.json", name));
    if (!table) return failure(table);
    records = std::move(table->records);
    return {};
}

}  // namespace

Result<Catalogue> loadCatalogue(const files::Path& contentFolder) {
    Catalogue catalogue;
    // The list is built before the loop starts, so all six loads run, and the first failure in
    // this order is returned.
    for (const Result<>& outcome : {loadTable(contentFolder, "nation", catalogue.nation),
                                    loadTable(contentFolder, "geography", catalogue.geography),
                                    loadTable(contentFolder, "basic", catalogue.basic),
                                    loadTable(contentFolder, "ressources", catalogue.ressources),
                                    loadTable(contentFolder, "units", catalogue.unitSpecs),
                                    loadTable(contentFolder, "generals", catalogue.npcGeneral)}) {
        if (!outcome) return failure(outcome);
    }
    return catalogue;
}

}  // namespace tarkon
