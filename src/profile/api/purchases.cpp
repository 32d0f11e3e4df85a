/*
 * Carries the purchases for generals and research to and from JSON. The requests about a general
 * begin with the same two fields through `describeGeneralRequest`.
 */
#include "profile/api/purchases.hpp"

#include "profile/api/bounds.hpp"

namespace tarkon::api {
namespace {

template <class Request>
void describeGeneralRequest(json::Node& node, Request& request) {
    node.field("userID", request.userID);
    node.required("generalId", request.generalId);
}

}  // namespace

void describe(json::Node& node, GeneralAnswer& answer) {
    // The answer also has the fields of `Done` on its own level. They are described through a
    // temporary: what is read into it is dropped, and writing sends its initial values.
    Done stored;
    describe(node, stored);
    node.required("generalData", answer.generalData);
    node.sparse("addAttributes", answer.addAttributes);
    // The single general is checked as a list of one, so a fault names it "user_userGeneral.1".
    refuseBeyondBounds(node, {answer.generalData}, {}, {});
}

void describe(json::Node& node, UpdateUserGeneral& request) {
    describeGeneralRequest(node, request);
    node.field("token", request.token);
    node.required("art", request.art);
    node.field("generalData", request.generalData);
    node.field("mapGeneralId", request.mapGeneralId);
    node.field("unitId", request.unitId);
}

void describe(json::Node& node, AddNewSkill& request) {
    describeGeneralRequest(node, request);
}

void describe(json::Node& node, HireUserGeneral& request) {
    describeGeneralRequest(node, request);
}

void describe(json::Node& node, GraduateUserGeneral& request) {
    describeGeneralRequest(node, request);
}

void describe(json::Node& node, UpdateUserScience& request) {
    node.field("userID", request.userID);
    node.required("artId", request.artId);
    node.field("art", request.art);
}

}  // namespace tarkon::api
