/*
 * Sells generals and their improvements against the player's funds. An improvement goes through
 * `payFor`, which checks it, takes the price and hands over the general to be changed; a hire goes
 * through `checkHire` and then `takeOnGeneral`. The check functions are also callable alone and
 * leave the profile untouched.
 */
#include "profile/headquarters.hpp"

#include <array>

namespace tarkon {
namespace {

// The rule, the price and the refusal for one kind of improvement, so that checking and paying use
// the same functions.
struct Purchase {
    bool (*allowed)(const GeneralRecord&);
    Price (*price)(const GeneralRecord&);
    std::string_view whenNotAllowed;
};

/// In the order of `GeneralImprovement`.
constexpr std::array kPurchases = {
    Purchase{canBePromoted, promotionPrice, "The general cannot be promoted any further"},
    Purchase{canBeTrained, trainingPrice, "The general cannot be trained any further"},
    Purchase{canLearnSkill, skillPrice, "The general's rank is too low for another skill"},
    Purchase{canGraduate, graduationPrice, "The general has reached the last edition"},
};

const Purchase& purchaseOf(GeneralImprovement improvement) {
    // The enumerator's value is the index, so the array and the enum must change together; `at`
    // throws if an entry is missing.
    return kPurchases.at(static_cast<std::size_t>(improvement));
}

/// The general who has been paid for.
Result<GeneralRecord*> payFor(GeneralImprovement improvement, PlayerData& player, int generalId) {
    if (auto open = checkImprovement(player, generalId, improvement); !open) return failure(open);
    GeneralRecord* general = player.general(generalId);
    // The price follows from the general as he is before the improvement, so payment must come
    // first. The check above has ruled out a null pointer.
    return player.basic.pay(purchaseOf(improvement).price(*general)).map([general] { return general; });
}

}  // namespace

std::vector<GeneralId> generalsOnOffer(const PlayerData& player, const GeneralSpecs& npcGeneral) {
    std::vector<GeneralId> offer;
    for (const auto& [catalogueId, general] : npcGeneral) {
        // Ownership goes by `general.id`, whereas the list returns the key of the catalogue.
        if (general.available && !player.ownsGeneral(general.id)) offer.push_back(catalogueId);
    }
    return offer;
}

Result<> checkHire(const PlayerData& player, const GeneralSpecs& npcGeneral, GeneralId catalogueId) {
    // Being on offer proves that the id is in the catalogue, which the `at` below needs.
    if (!contains(generalsOnOffer(player, npcGeneral), catalogueId)) return failure("The general is not on offer");
    if (!player.basic.canAfford(hirePrice(npcGeneral.at(catalogueId)))) {
        return failure("{}", kNotEnoughFunds);
    }
    return {};
}

Result<> checkImprovement(const PlayerData& player, int generalId, GeneralImprovement improvement) {
    const GeneralRecord* general = player.general(generalId);
    if (general == nullptr) return failure("There is no such general");
    // Stands before the rank test, so a general with no free slot gets this message even if his
    // rank is too low as well.
    if (improvement == GeneralImprovement::skill && !hasFreeSkillSlot(*general))
        return failure("Error: no skill found");
    const Purchase& purchase = purchaseOf(improvement);
    if (!purchase.allowed(*general)) return failure("{}", purchase.whenNotAllowed);
    if (!player.basic.canAfford(purchase.price(*general))) return failure("{}", kNotEnoughFunds);
    return {};
}

Result<> hireGeneral(PlayerData& player, const GeneralSpecs& npcGeneral, GeneralId catalogueId) {
    if (auto open = checkHire(player, npcGeneral, catalogueId); !open) return open;
    return takeOnGeneral(player, npcGeneral.at(catalogueId));
}

Result<> takeOnGeneral(PlayerData& player, const GeneralRecord& general) {
    // Joins before the payment, whose result is returned but does not undo this step.
    // `hireGeneral` checks the funds beforehand.
    player.userGeneral.push_back(general);
    return player.basic.pay(hirePrice(general));
}

Result<> promoteGeneral(PlayerData& player, int generalId) {
    return payFor(GeneralImprovement::promotion, player, generalId).map([](GeneralRecord* general) {
        promote(*general);
    });
}

Result<AddAttributes> trainGeneral(PlayerData& player, int generalId, Random& random) {
    // The lambda runs only after a successful payment, so a refused training draws nothing from
    // `random`.
    return payFor(GeneralImprovement::training, player, generalId).map([&](GeneralRecord* general) {
        return train(*general, random);
    });
}

Result<> teachGeneral(PlayerData& player, int generalId, Random& random) {
    return payFor(GeneralImprovement::skill, player, generalId).map([&](GeneralRecord* general) {
        learnSkill(*general, random);
    });
}

Result<> graduateGeneral(PlayerData& player, int generalId) {
    return payFor(GeneralImprovement::graduation, player, generalId).map([](GeneralRecord* general) {
        ++general->edition;
    });
}

}  // namespace tarkon
