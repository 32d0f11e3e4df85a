#pragma once

#include "game/battle/map_view.hpp"

namespace tarkon {

/// An overlay that is opened over the battle only.
template <class Params = NoParams>
class BattleOverlay : public Overlay<Params> {
public:
    using Overlay<Params>::Overlay;

protected:
    [[nodiscard]] MapView& screen() const { return MapView::below(*this); }
    [[nodiscard]] Battle& battle() const { return screen().battle(); }
};

/// One that is about a cell of the map.
class CellOverlay : public BattleOverlay<CellOverlayParams> {
public:
    using BattleOverlay::BattleOverlay;

protected:
    [[nodiscard]] Cell cell() { return {params().localX, params().localY}; }
};

void definePopupUpgrade(App& app);
void definePopupBuildUnits(App& app);
void definePopupUnitInfo(App& app);
void definePopupAddGeneral(App& app);
void definePopupGeneralInfo(App& app);
/// `popupNewRound` and `popupShowBriefing`.
void defineBriefingOverlays(App& app);
void definePopupEndRound(App& app);

}  // namespace tarkon
