#pragma once

namespace tarkon {

class App;

/// The way into every battle. Whoever enters it has written `activeMap`, `loadState` and `choosenNation` before.
void defineViewLoad(App& app);

}  // namespace tarkon
