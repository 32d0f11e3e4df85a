/*
 * Builds the profile of someone who has not played yet, from fixed starting values and one officer
 * of the catalogue. `newPlayer` joins the two; whatever neither part sets keeps its default.
 */
#include "profile/new_player.hpp"

namespace tarkon {
namespace {

constexpr GeneralId kFirstGeneral = 3;

PlayerBasic newBasic(Language language) {
    PlayerBasic basic;
    basic.language = language;
    // Replaces the default of 1 from `PlayerSettings`.
    basic.playerSpeed = 0;
    basic.infoData = {1};
    // Each of these types starts at level 1. Any other has no entry, which `researchLevel` reports
    // as 0.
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
    // Only origin, person and `generalArt` come from the catalogue; rank values and `hp` are fixed
    // here.
    GeneralRecord general{.id = kFirstGeneral,
                          .originId = person.originId,
                          .country = person.country,
                          .name = person.name,
                          .birth = person.birth,
                          .town = person.town,
                          .pic = person.pic,
                          .soldier = 2,
                          .tank = 1,
                          .generalArt = person.generalArt,
                          .hp = 8};
    general.skills.add(Skill::leader);
    return general;
}

}  // namespace

PlayerData newPlayer(const Catalogue& catalogue, Language language) {
    // The catalogue must hold `kFirstGeneral`, as `at` has no fallback.
    return {.basic = newBasic(language), .userGeneral = {firstGeneral(catalogue.npcGeneral.at(kFirstGeneral))}};
}

}  // namespace tarkon
