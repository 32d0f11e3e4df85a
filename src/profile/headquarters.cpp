#include "profile/headquarters.hpp"

namespace tarkon {
namespace {

struct Purchase {
    bool (*allowed)(const GeneralRecord&);
    Price (*price)(const GeneralRecord&);
    std::string_view whenNotAllowed;
};

constexpr Purchase kPromotion{canBePromoted, promotionPrice, "The general cannot be promoted any further"};
constexpr Purchase kTraining{canBeTrained, trainingPrice, "The general cannot be trained any further"};
constexpr Purchase kSkill{canLearnSkill, skillPrice, "The general's rank is too low for another skill"};
constexpr Purchase kGraduation{canGraduate, graduationPrice, "The general has reached the last edition"};

/// The general who has been paid for.
Result<GeneralRecord*> payFor(const Purchase& purchase, PlayerData& player, int generalId) {
    GeneralRecord* general = player.general(generalId);
    if (general == nullptr) return failure("There is no such general");
    if (!purchase.allowed(*general)) return failure("{}", purchase.whenNotAllowed);
    return player.basic.pay(purchase.price(*general)).map([general] { return general; });
}

}  // namespace

std::vector<GeneralId> generalsOnOffer(const PlayerData& player, const GeneralSpecs& npcGeneral) {
    std::vector<GeneralId> offer;
    for (const auto& [catalogueId, general] : npcGeneral) {
        if (general.available && !player.ownsGeneral(general.id)) offer.push_back(catalogueId);
    }
    return offer;
}

Result<> hireGeneral(PlayerData& player, const GeneralSpecs& npcGeneral, GeneralId catalogueId) {
    if (!contains(generalsOnOffer(player, npcGeneral), catalogueId)) return failure("The general is not on offer");
    const GeneralRecord& general = npcGeneral.at(catalogueId);
    return player.basic.pay({.coins = calculateGeneralCost(general)}).map([&] {
        player.userGeneral.push_back(general);
    });
}

Result<> promoteGeneral(PlayerData& player, int generalId) {
    return payFor(kPromotion, player, generalId).map([](GeneralRecord* general) { promote(*general); });
}

Result<AddAttributes> trainGeneral(PlayerData& player, int generalId, Random& random) {
    return payFor(kTraining, player, generalId).map([&](GeneralRecord* general) { return train(*general, random); });
}

Result<> teachGeneral(PlayerData& player, int generalId, Random& random) {
    const GeneralRecord* pupil = player.general(generalId);
    if (pupil != nullptr && !hasFreeSkillSlot(*pupil)) return failure("Error: no skill found");
    return payFor(kSkill, player, generalId).map([&](GeneralRecord* general) { learnSkill(*general, random); });
}

Result<> graduateGeneral(PlayerData& player, int generalId) {
    return payFor(kGraduation, player, generalId).map([](GeneralRecord* general) { ++general->edition; });
}

}  // namespace tarkon
