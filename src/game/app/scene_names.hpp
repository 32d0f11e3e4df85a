#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene.hpp"
#include "rules/state/ids.hpp"

/// Every screen and overlay, with the parameters that it is opened with.
namespace tarkon {

struct NoParams {};

template <class Params = NoParams>
struct ScreenName {
    std::string_view name;
};

/// With the way in which the overlay comes.
template <class Params = NoParams>
struct OverlayName {
    std::string_view name;
    platform::Effect effect = platform::Effect::zoomOutInFade;
    Millis time = 200;
};

struct MaintenanceParams {
    std::int64_t maintanance_to = 0;  ///< Seconds of the epoch.
};

struct CampaignSceneParams {
    std::string choosenCampaign = "tutorial";
    std::optional<int> nodeDone;
};

struct LoadSceneParams {
    bool versus = false;  ///< Fetch the match first. Any other battle is named by the profile.
};

enum class BuildList;

/// For the overlays of one map cell.
struct CellOverlayParams {
    int localX = 0;
    int localY = 0;
    BuildList typ{};  ///< For `popupBuildUnits`.
};

struct GeneralInfoParams {
    GeneralId generalId = 0;  ///< Among the battle's generals.
    UnitId unitId = 0;
};

/// `inGame` needs a screen below that offers its `runningBattle`.
enum class MenuMode { mainMenu, inGame };

struct MenuOverlayParams {
    MenuMode mode = MenuMode::mainMenu;
};

enum class SlotState { load, save };

struct SlotOverlayParams {
    SlotState state = SlotState::load;
};

// Defined beside the scenes that take them.
struct BattleParams;
struct InfoParams;

inline constexpr ScreenName<> viewIntro{"viewIntro"};
inline constexpr ScreenName<> viewConnect{"viewConnect"};
inline constexpr ScreenName<MaintenanceParams> viewMaintanance{"viewMaintanance"};
inline constexpr ScreenName<> viewVersion{"viewVersion"};
inline constexpr ScreenName<> viewReload{"viewReload"};
inline constexpr ScreenName<> viewWelcome{"viewWelcome"};
inline constexpr ScreenName<CampaignSceneParams> viewEvent{"viewEvent"};
inline constexpr ScreenName<> viewConquest{"viewConquest"};
inline constexpr ScreenName<> viewVersus{"viewVersus"};
inline constexpr ScreenName<> viewHeadquarter{"viewHeadquarter"};
inline constexpr ScreenName<> viewGeneral{"viewGeneral"};
inline constexpr ScreenName<> viewAcademy{"viewAcademy"};
inline constexpr ScreenName<> viewResearch{"viewResearch"};
inline constexpr ScreenName<> viewHighscore{"viewHighscore"};
inline constexpr ScreenName<LoadSceneParams> viewLoad{"viewLoad"};
inline constexpr ScreenName<BattleParams> mapView{"mapView"};

/// The screens to which a campaign's data may lead.
inline constexpr std::array kMenuScreens = {
    viewReload.name,      viewWelcome.name, viewEvent.name,   viewConquest.name, viewVersus.name,
    viewHeadquarter.name, viewGeneral.name, viewAcademy.name, viewResearch.name, viewHighscore.name};

inline constexpr OverlayName<MenuOverlayParams> popupSetup{"popupSetup", platform::Effect::fromRight};
inline constexpr OverlayName<> popupInformation{"popupInformation", platform::Effect::fromRight, 300};
inline constexpr OverlayName<SlotOverlayParams> popupGameSlot{"popupGameSlot", platform::Effect::fromRight};
inline constexpr OverlayName<InfoParams> popupInfo{"popupInfo", platform::Effect::none, 0};
inline constexpr OverlayName<CellOverlayParams> popupUnitInfo{"popupUnitInfo"};
inline constexpr OverlayName<CellOverlayParams> popupUpgrade{"popupUpgrade"};
inline constexpr OverlayName<CellOverlayParams> popupBuildUnits{"popupBuildUnits"};
inline constexpr OverlayName<CellOverlayParams> popupAddGeneral{"popupAddGeneral"};
inline constexpr OverlayName<GeneralInfoParams> popupGeneralInfo{"popupGeneralInfo"};
inline constexpr OverlayName<> popupShowBriefing{"popupShowBriefing", platform::Effect::zoomOutInFade, 0};
inline constexpr OverlayName<> popupNewRound{"popupNewRound"};
inline constexpr OverlayName<> popupEndRound{"popupEndRound"};

}  // namespace tarkon
