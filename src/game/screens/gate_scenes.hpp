#pragma once

namespace tarkon {

class App;

void defineIntro(App& app);
/// The connect, maintenance, update and reload screens.
void defineGateScreens(App& app);
void defineSetup(App& app);
void defineGameSlots(App& app);

}  // namespace tarkon
