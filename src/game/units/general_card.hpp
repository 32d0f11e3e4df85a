#pragma once

#include <string>

#include "game/ui/widgets.hpp"
#include "rules/state/general.hpp"

namespace tarkon {
class App;
}

/// A general's picture: his country's flag in the ornament of his edition, with portrait, kind and insignia.
namespace tarkon::generalHelper {

/// The sheet whose frame is a level's insignia. Levels beyond it show the last.
std::string insigniaSheet(UnitAssets nation);

struct CardOptions {
    UI::Place at;                ///< The flag's centre. The card is 154 wide, and reaches 63 up and 102 down from here.
    bool playerGeneral = false;  ///< Also tells the hit points that the next level adds.
};

/// The picture over name, birth, rank and hit points.
Group showGeneralBasics(const App& app, const Group& container, const GeneralRecord& general,
                        const CardOptions& options = {});

struct PinOptions {
    Point at;          ///< The flag's centre. The pin is 84 wide, and reaches 35 up and down from here.
    UI::Action onTap;  ///< By default the general's page opens, on which nothing can be bought.
};

/// The picture in small, over the name. The group is named "pin_" and the general's name.
class GeneralPin : public Group {
public:
    GeneralPin() = default;
    explicit GeneralPin(const Group& group) : Group(group) {}

    /// For one that is not chosen or cannot be. It still takes taps.
    void setGreyed(bool greyed) const;
    /// Shows another level's insignia.
    void setLevel(int level) const;
};

GeneralPin showGeneralPin(App& app, const Group& container, const GeneralRecord& general, const PinOptions& options);

}  // namespace tarkon::generalHelper
