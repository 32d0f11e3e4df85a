#pragma once

#include "game/app/screen.hpp"
#include "support/playthrough.hpp"

namespace tarkon::test {

/// An empty screen for a test to draw on.
class BlankScreen : public Screen<> {
public:
    using Screen::Screen;

private:
    void create() override {}
};

inline BlankScreen& enterBlankScreen(Playthrough& game) {
    constexpr ScreenName<> kName{"blank"};
    define<BlankScreen>(game.app(), kName);
    game.open(kName);
    return static_cast<BlankScreen&>(game.app().screen());
}

}  // namespace tarkon::test
