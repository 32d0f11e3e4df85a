/*
 * Each purchase runs through `buy`, which opens the caller's profile, lets a rule function from
 * the profile code check and change the player, and turns its failure into a refusal. The handlers
 * only choose that function and shape the answer. They build the answer inside `map`, so it is
 * read after the change and only when the purchase succeeded.
 */
#include "profile/headquarters.hpp"
#include "profile/research.hpp"
#include "server/methods/methods.hpp"

namespace tarkon::server {
namespace {

/// Runs a purchase, which returns a `Result` with the answer, on the caller's profile.
template <class Purchase>
auto buy(const Call& call, Purchase purchase) {
    return call.changeProfile([&purchase](Profile& profile) { return orRefusal(purchase(profile.player)); });
}

}  // namespace

Reply<api::GeneralAnswer> serve(const Call& call, const api::UpdateUserGeneral& request) {
    return buy(call, [&](PlayerData& player) {
        // Promotion yields no value of its own, so it is mapped to empty points to give both
        // branches one type. A kind other than `addMilitaryRank` counts as a promotion.
        const Result<AddAttributes> added =
            request.art == api::GeneralPurchase::addMilitaryRank
                ? trainGeneral(player, request.generalId, call.random)
                : promoteGeneral(player, request.generalId).map([] { return AddAttributes{}; });
        return added.map([&](const AddAttributes& points) {
            // The pointer is followed unchecked: a successful purchase implies that the player has
            // this general. The same holds for teaching and graduating below.
            return api::GeneralAnswer{.generalData = *player.general(request.generalId), .addAttributes = points};
        });
    });
}

Reply<GeneralRecord> serve(const Call& call, const api::AddNewSkill& request) {
    return buy(call, [&](PlayerData& player) {
        return teachGeneral(player, request.generalId, call.random).map([&] {
            return *player.general(request.generalId);
        });
    });
}

Reply<GeneralRecord> serve(const Call& call, const api::HireUserGeneral& request) {
    return buy(call, [&](PlayerData& player) {
        return hireGeneral(player, call.content.catalogue().npcGeneral, request.generalId).map([&] {
            // This relies on `hireGeneral` adding the new general at the end of the list;
            // inserting him elsewhere would send back the wrong one.
            return player.userGeneral.back();
        });
    });
}

Reply<GeneralRecord> serve(const Call& call, const api::GraduateUserGeneral& request) {
    return buy(call, [&](PlayerData& player) {
        return graduateGeneral(player, request.generalId).map([&] { return *player.general(request.generalId); });
    });
}

Reply<api::Done> serve(const Call& call, const api::UpdateUserScience& request) {
    return buy(call, [&](PlayerData& player) {
        // Both functions must keep the same signature, since one variable holds either. Whatever
        // is not `trainScience` is treated as research.
        const auto purchase = request.art == api::SciencePurchase::trainScience ? trainUnit : researchUnit;
        return purchase(player.basic, call.content.catalogue().unitSpecs, request.artId).map([] {
            return api::Done{};
        });
    });
}

Reply<api::SlotAnswer> serve(const Call& call, const api::UpgradeSlot& request) {
    return buy(call, [&](PlayerData& player) {
        // The value of a successful upgrade is the price paid, which the answer carries beside the
        // changed slots.
        return upgradeSlot(player, call.content.catalogue().unitSpecs, request.action).map([&](int price) {
            return api::SlotAnswer{.user_versus = player.versus, .prestigeCost = price};
        });
    });
}

}  // namespace tarkon::server
