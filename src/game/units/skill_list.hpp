#pragma once

#include <string>
#include <vector>

#include "game/app/graphics.hpp"
#include "game/app/loca.hpp"
#include "rules/state/general.hpp"
#include "rules/state/unit.hpp"

namespace tarkon::generalHelper {

/// A skill, an ability or a general's kind, as the player reads it.
struct SkillEntry {
    int frame = 0;  ///< Of the skill sheet.
    std::string header;
    std::string text;
};

using SkillList = std::vector<SkillEntry>;

// All three list in the same fixed order.
SkillList listSkills(const Loca& loca, const GeneralRecord& general);
SkillList listSkills(const Loca& loca, const UnitSpec& type);
SkillList listSkills(const Loca& loca, const UnitRecord& unit);

/// The icon on a general's flag.
SkillEntry kindOf(const Loca& loca, const GeneralRecord& general);

/// An icon that explains itself when it is tapped.
Image showSkillIcon(const Group& container, const SkillEntry& skill, Point at, double size);

enum class SkillMode {
    inLine,    ///< Icons only, six to a row of 96.
    inColumn,  ///< Icon and name, one to a row.
};

inline constexpr double kSkillRowHeight = 25;  ///< In a column.

struct SkillsOptions {
    Point at;  ///< The top left corner.
    SkillMode mode = SkillMode::inLine;
    double width = 150;  ///< Of a column.
};

/// `showSkills(layer, listSkills(loca, unit), {.at = {20, 140}})`
Group showSkills(const Group& container, const SkillList& skills, const SkillsOptions& options);

}  // namespace tarkon::generalHelper
