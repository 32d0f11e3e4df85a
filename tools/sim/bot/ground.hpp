#pragma once

#include "sim/bot/staff.hpp"

namespace tarkon::sim::bot {

/// What it is worth to one unit to end its turn on a cell: the way made good, the building taken or held, less the harm
/// that the enemy's next turn may do it there.
class Ground {
public:
    Ground(const Staff& staff, const UnitRecord& unit);

    /// For the unit with `wounds` fewer hit points, and without the enemy `removed`.
    [[nodiscard]] double valueOf(Cell cell, double wounds = 0, UnitId removed = 0) const;

    /// What losing so many hit points costs, the risk of its death included.
    [[nodiscard]] double costOfHarm(double damage, double wounds = 0) const;

    [[nodiscard]] const Combatant& self() const { return now_; }

private:
    [[nodiscard]] double progressAt(const HexField& field) const;
    [[nodiscard]] double siteValue(const HexField& field) const;
    [[nodiscard]] bool isInTheWay(const HexField& field) const;
    [[nodiscard]] double harmAt(const HexField& field, UnitId removed) const;
    [[nodiscard]] double harmFromTheUnseen(const HexField& field) const;

    const Staff& staff_;
    const Battle& battle_;
    const UnitRecord& unit_;
    const Assignment* assignment_;
    const Combatant now_;
    const Combatant ashore_;
    const Combatant afloat_;
    const double pace_;
    const bool ward_;
    double drive_;    ///< The worth of a turn's march.
    double caution_;  ///< The share of the expected harm that counts.
};

}  // namespace tarkon::sim::bot
