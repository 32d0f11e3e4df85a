#pragma once

#include <map>
#include <set>
#include <vector>

#include "sim/bot/odds.hpp"

namespace tarkon::sim::bot {

/// An enemy as it was last seen.
struct Contact {
    UnitId id = 0;
    NationId owner = 0;
    Cell cell;
    Combatant stats;
    bool defenceFire = false;
    bool inSight = true;
    int seenInTurn = 0;
};

/// All that the bot knows of the enemy's units. Nothing else in it looks at one.
class Intelligence {
public:
    /// Forgets what is too old to trust, and looks at the map.
    void beginTurn(const Battle& battle);

    /// Looks again. True when an enemy has come into sight.
    bool observe(const Battle& battle);

    [[nodiscard]] const std::map<UnitId, Contact>& contacts() const { return contacts_; }
    /// Null unless an enemy is in sight on the cell.
    [[nodiscard]] const Contact* contactAt(const Battle& battle, Cell cell) const;

    /// Calls `visit` with each contact that could strike at the cell in the enemy's next turn.
    template <class Visit>
    void forEachThreat(CellKey key, Visit visit) const {
        for (const UnitId id : threats_[keyAsIndex(key)]) {
            if (const auto found = contacts_.find(id); found != contacts_.end()) visit(found->second);
        }
    }

    /// 0 for a cell that has never been seen.
    [[nodiscard]] int lastSeen(CellKey key) const { return lastSeen_[keyAsIndex(key)]; }

    /// One sample of every enemy met so far, dead or alive.
    [[nodiscard]] const std::map<UnitId, Combatant>& encountered() const { return encountered_; }

private:
    void chartThreat(const Battle& battle, const UnitRecord& enemy);

    std::map<UnitId, Contact> contacts_;
    std::map<UnitId, Combatant> encountered_;
    std::map<UnitId, UnitRecord> lastRecords_;
    std::set<UnitId> charted_;                  ///< In this turn.
    std::vector<std::vector<UnitId>> threats_;  ///< By cell key.
    std::vector<int> lastSeen_;                 ///< Likewise.
};

}  // namespace tarkon::sim::bot
