/*
 * A new profile joins the starting player from the catalogue with a list of campaign maps at zero
 * stars, the current season and the first versus values. The versus slots come last, because
 * `newSlot` reads the player built before.
 */
#include "server/new_profile.hpp"

#include "profile/new_player.hpp"
#include "profile/versus_army.hpp"
#include "server/ladder.hpp"

namespace tarkon::server {
namespace {

api::CampaignProgress newProgress() {
    api::CampaignProgress progress;
    const auto addNumbered = [&progress](const char* campaign, std::string_view stem, std::initializer_list<int> ends) {
        // The campaign is the outer key, and stem and number form the inner one: "norway",
        // "denmark" and 1 set `progress["norway"]["denmark_1"]` to 0.
        for (const int end : ends) progress[campaign][fmt::format("{}_{}", stem, end)] = 0;
    };
    addNumbered("tutorial", "spain", {1, 2, 3, 4});
    addNumbered("poland", "polen", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    addNumbered("norway", "denmark", {1});
    addNumbered("norway", "norway", {1, 2, 3, 4, 5, 6});
    // Each of the nine maps gets two entries, from "england_1_2" and "england_1_15" up to
    // "england_9_15".
    for (int map = 1; map <= 9; ++map) addNumbered("england", fmt::format("england_{}", map), {2, 15});
    addNumbered("france", "netherland", {1});
    addNumbered("france", "belgium", {1, 2});
    addNumbered("france", "france", {1, 2, 3, 4, 5, 6});
    addNumbered("france", "france_3", {2, 15});
    addNumbered("france", "italy", {1});
    addNumbered("revolution_1", "revolution_1", {14, 21});
    addNumbered("europe_1", "europe_1", {2, 4, 6, 13, 14, 15, 24});
    addNumbered("europe_2", "europe_2", {2, 4, 6, 13, 15});
    addNumbered("europe_3", "europe_3", {2, 4, 6, 15});
    addNumbered("europe_4", "europe_4", {2, 4, 15, 17});
    addNumbered("europe_5", "europe_5", {2, 15});
    return progress;
}

}  // namespace

Profile newProfile(const Catalogue& catalogue, Language language, store::Time now) {
    Profile profile{.player = newPlayer(catalogue, language),
                    .progress = newProgress(),
                    .season = seasonAt(now),
                    .energyStamp = now};
    // `makeBot` measures a player's rise from this same constant, so a newcomer meets bots of
    // honor 1.
    profile.player.versusScore = kFirstVersusScore;
    profile.player.versusEnergy = kFullEnergy;
    for (const SlotGroup group : allOf<SlotGroup>()) {
        // Each group gains one slot, so a newcomer can field a unit in each.
        profile.player.versus[group].push_back(newSlot(profile.player, catalogue.unitSpecs, group));
    }
    return profile;
}

}  // namespace tarkon::server
