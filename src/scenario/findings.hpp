#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "rules/state/scenario.hpp"

namespace tarkon {

/// What a check has found wrong, each as "place: reason".
using Findings = std::vector<std::string>;

/// A place in a file or record, at which a check can leave findings.
class Place {
public:
    explicit Place(Findings& findings, std::string name = {}) : findings_(&findings), name_(std::move(name)) {}

    /// The place of a member or an entry of this one.
    template <class Key>
    Place operator/(const Key& key) const {
        return Place(*findings_, fmt::format("{}{}{}", name_, name_.empty() ? "" : ".", key));
    }

    /// Leaves a finding unless `holds`, and returns `holds`.
    template <class... Args>
    bool expect(bool holds, fmt::format_string<Args...> reason, Args&&... args) const {
        if (!holds) findings_->push_back(name_ + ": " + fmt::format(reason, std::forward<Args>(args)...));
        return holds;
    }

private:
    Findings* findings_;
    std::string name_;
};

/// Visits the entries of a list with their places, which count from 1.
template <class List, class Visit>
void eachEntry(const Place& place, const List& list, Visit visit) {
    int position = 0;
    for (const auto& entry : list) visit(place / ++position, entry);
}

/// Visits the turn events and then the special ones.
template <class Visit>
void eachEvent(const Place& root, const EventTable& table, Visit visit) {
    for (const auto& [turn, events] : table.turns) eachEntry(root / "eventTable" / turn, events, visit);
    eachEntry(root / "eventTable" / "special", table.special, visit);
}

}  // namespace tarkon

/// A cell reads as it does in scenario files: "4,7".
template <>
struct fmt::formatter<tarkon::Cell> {
    static constexpr auto parse(format_parse_context& context) { return context.begin(); }
    static auto format(tarkon::Cell cell, format_context& context) {
        return fmt::format_to(context.out(), "{},{}", cell.x, cell.y);
    }
};
