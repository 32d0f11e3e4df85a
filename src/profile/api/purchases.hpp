/*
 * Declares the requests that buy something for a general or in research, with their answers. Each
 * request names its path and its `Answer` type as static members, and the `describe` overloads at
 * the end give the messages their JSON form.
 */
#pragma once

#include <string>
#include <vector>

#include "profile/api/reply.hpp"
#include "rules/state/general.hpp"
#include "rules/units/general_career.hpp"

/// Generals and research. The server charges its own copy of the profile; no answer carries a balance.
namespace tarkon::api {

enum class GeneralPurchase { addLevel, addMilitaryRank };
// The words stand in the order of the enumerators and nothing else ties them together, so a new
// purchase needs its word at the same position.
constexpr auto wordsOf(GeneralPurchase) {
    return words("addLevel", "addMilitaryRank");
}

// Answers `UpdateUserGeneral` only; the other requests about a general are answered with the bare
// `GeneralRecord`.
struct GeneralAnswer {
    GeneralRecord generalData;
    AddAttributes addAttributes;
};

struct UpdateUserGeneral {
    static constexpr std::string_view kPath = "/api/tarkonVosk/updateUserGeneral";
    using Answer = GeneralAnswer;

    std::string userID;
    std::string token;
    int generalId = 0;
    // `addLevel` is merely the initial value: `describe` requires `art`, so a body cannot leave it
    // out and buy a level.
    GeneralPurchase art = GeneralPurchase::addLevel;

    // Sent, but of no account to the server.
    std::vector<GeneralRecord> generalData;
    std::optional<GeneralId> mapGeneralId;
    std::optional<UnitId> unitId;
};

struct AddNewSkill {
    static constexpr std::string_view kPath = "/api/tarkonVosk/addNewSkill";
    using Answer = GeneralRecord;

    std::string userID;
    int generalId = 0;
};

struct HireUserGeneral {
    static constexpr std::string_view kPath = "/api/tarkonVosk/hireUserGeneral";
    using Answer = GeneralRecord;

    std::string userID;
    GeneralId generalId = 0;  ///< In the catalogue.
};

struct GraduateUserGeneral {
    static constexpr std::string_view kPath = "/api/tarkonVosk/graduateUserGeneral";
    using Answer = GeneralRecord;

    std::string userID;
    int generalId = 0;
};

enum class SciencePurchase { updateScience, trainScience };
constexpr auto wordsOf(SciencePurchase) {
    return words("updateScience", "trainScience");
}

// `Done` describes no more than `rows`, so the new research level does not come back with the
// answer.
struct UpdateUserScience {
    static constexpr std::string_view kPath = "/api/tarkonVosk/updateUserScience";
    using Answer = Done;

    std::string userID;
    ArtId artId = 0;
    // Unlike `artId`, this is not a required field in `describe`.
    SciencePurchase art = SciencePurchase::updateScience;
};

void describe(json::Node& node, GeneralAnswer& answer);
void describe(json::Node& node, UpdateUserGeneral& request);
void describe(json::Node& node, AddNewSkill& request);
void describe(json::Node& node, HireUserGeneral& request);
void describe(json::Node& node, GraduateUserGeneral& request);
void describe(json::Node& node, UpdateUserScience& request);

}  // namespace tarkon::api
