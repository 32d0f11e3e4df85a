/*
 * Finds the player's generals either by 1-based place or by catalogue id, two separate numberings;
 * a place of 0 or past the end gives null.
 */
#include "profile/player_data.hpp"

#include <algorithm>
#include <utility>

namespace tarkon {

const GeneralRecord* PlayerData::general(int generalId) const {
    return generalId >= 1 && std::cmp_less_equal(generalId, userGeneral.size()) ? &userGeneral[generalId - 1] : nullptr;
}

GeneralRecord* PlayerData::general(int generalId) {
    return const_cast<GeneralRecord*>(std::as_const(*this).general(generalId));
}

bool PlayerData::ownsGeneral(GeneralId catalogueId) const {
    return std::ranges::count(userGeneral, catalogueId, &GeneralRecord::id) > 0;
}

}  // namespace tarkon
