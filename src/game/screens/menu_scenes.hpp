#pragma once

namespace tarkon {

class App;

void defineWelcome(App& app);

}  // namespace tarkon
