#pragma once

#include <string>

#include "game/ui/widgets.hpp"
#include "profile/campaign.hpp"

namespace tarkon {
class App;
}

/// The picture tiles of the main menu. Each is named "tile_" and its `tileImage`. `DEBUG` set to true opens them all.
namespace tarkon::UI {

struct GameTileOptions {
    std::string title;
    std::string tileImage = "TU";  ///< "assets/events/KEY_starter_image.jpg"
    Place at;
    Size size{120, 86};
    std::string unlockMap;       ///< The tile is locked until there is a result on this map,
    std::string unlockCampaign;  ///< which lies in the campaign with this text key.
    Action onTap;
};

/// The tile of a game mode.
Group createGameTile(const App& app, const Group& container, const ProgressList& scenarioData,
                     const GameTileOptions& options);

struct CampaignTileOptions {
    std::string title;
    std::string tileImage = "TU";
    Place at;  ///< Of a tile of full height; one too low for its column starts the next.
    const GameEventTable* eventTable = nullptr;  ///< Without one the tile is dark.
    bool commingSoon = false;
    bool tileReduced = false;  ///< The short form.
    Action onTap;
};

struct CampaignTile {
    Group tile;
    Point next;  ///< The `at` of the tile that follows.
};

/// The tile of a campaign: locked, or with the stars that the player has won in it.
CampaignTile createCampaignTile(const App& app, const Group& container, const ProgressList& scenarioData,
                                const CampaignTileOptions& options);

}  // namespace tarkon::UI
