/*
 * Declares the functions that register the menu's scenes with the app, which needs just a forward
 * declaration.
 */
#pragma once

namespace tarkon {

class App;

void defineWelcome(App& app);
void defineCampaignScreen(App& app);
void defineConquest(App& app);
void defineHighscore(App& app);
void defineNews(App& app);
void defineHeadquarters(App& app);
void defineResearch(App& app);
void defineVersus(App& app);

}  // namespace tarkon
