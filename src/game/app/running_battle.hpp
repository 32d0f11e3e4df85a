#pragma once

#include "rules/state/scenario.hpp"

namespace tarkon {

/// What the settings and the save slots need of the battle on screen.
class RunningBattle {
public:
    [[nodiscard]] virtual const ScenarioConfig& config() const = 0;
    /// The battle as it stands, to be saved.
    [[nodiscard]] virtual ScenarioRecord snapshot() const = 0;
    /// A speed, the coordinates or a debug switch has changed.
    virtual void settingsChanged() = 0;

protected:
    RunningBattle() = default;
    virtual ~RunningBattle() = default;
};

}  // namespace tarkon
