#include "server/new_profile.hpp"

#include "profile/versus_army.hpp"
#include "server/ladder.hpp"

namespace tarkon::server {
namespace {

constexpr GeneralId kFirstGeneral = 3;

PlayerBasic newBasic(Language language) {
    PlayerBasic basic;
    basic.language = language;
    basic.playerSpeed = 0;
    basic.infoData = {1};
    for (const ArtId artId : {1, 2, 10, 11, 19, 28, 39, 40, 53, 54, 55, 56, 1000}) basic.research[artId] = 1;
    basic.city = {1, 2, 3, 7, 4, 5, 6, 9};
    basic.factory = {10, 11, 12, 13, 61, 223, 224, 14, 15, 28, 29};
    basic.airfield = {19, 20, 24, 25, 26};
    basic.harbor = {39, 40, 41, 42, 45};
    basic.building = {53, 54, 55, 56, 1000};
    return basic;
}

/// The catalogue's officer at the start of his career.
GeneralRecord firstGeneral(const GeneralRecord& person) {
    GeneralRecord general{.id = kFirstGeneral,
                          .originId = person.originId,
                          .country = person.country,
                          .name = person.name,
                          .birth = person.birth,
                          .town = person.town,
                          .pic = kFirstGeneral,
                          .soldier = 2,
                          .tank = 1,
                          .generalArt = person.generalArt,
                          .hp = 8};
    general.skills.add(Skill::leader);
    return general;
}

api::CampaignProgress newProgress() {
    api::CampaignProgress progress;
    const auto addNumbered = [&progress](const char* campaign, std::string_view stem, std::initializer_list<int> ends) {
        for (const int end : ends) progress[campaign][fmt::format("{}_{}", stem, end)] = 0;
    };
    addNumbered("tutorial", "spain", {1, 2, 3, 4});
    addNumbered("poland", "polen", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    addNumbered("norway", "denmark", {1});
    addNumbered("norway", "norway", {1, 2, 3, 4, 5, 6});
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
    Profile profile{.player = {.basic = newBasic(language),
                               .userGeneral = {firstGeneral(catalogue.npcGeneral.at(kFirstGeneral))},
                               .versusScore = kFirstVersusScore,
                               .versusEnergy = kFullEnergy},
                    .progress = newProgress(),
                    .season = seasonAt(now),
                    .energyStamp = now};
    for (const SlotGroup group : allOf<SlotGroup>()) {
        profile.player.versus[group].push_back(newSlot(profile.player, catalogue.unitSpecs, group));
    }
    return profile;
}

}  // namespace tarkon::server
