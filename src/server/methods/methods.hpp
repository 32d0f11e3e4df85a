#pragma once

#include <optional>
#include <string>

#include "profile/api/account.hpp"
#include "profile/api/campaigns.hpp"
#include "profile/api/matches.hpp"
#include "profile/api/purchases.hpp"
#include "server/methods/call.hpp"

/// What each request does. By then the router has made sure that its `userID` is the caller's and its `token` valid.
namespace tarkon::server {

// profile_methods.cpp
Reply<api::Done> serve(const Call& call, const api::AppOpened& request);
/// Leaves the two catalogues empty: the router adds them as ready-made text.
Reply<api::UserDataAnswer> serve(const Call& call, const api::GetUserData& request);
Reply<api::Done> serve(const Call& call, const api::InitData& request);
Reply<api::Done> serve(const Call& call, const api::ResetAccount& request);
Reply<api::Done> serve(const Call& call, const api::UpdateUserBasic& request);
Reply<api::Done> serve(const Call& call, const api::InsertTransaction& request);
Reply<api::ChangeLogAnswer> serve(const Call& call, const api::GetChangeLog& request);

// purchase_methods.cpp
Reply<api::GeneralAnswer> serve(const Call& call, const api::UpdateUserGeneral& request);
Reply<GeneralRecord> serve(const Call& call, const api::AddNewSkill& request);
Reply<GeneralRecord> serve(const Call& call, const api::HireUserGeneral& request);
Reply<GeneralRecord> serve(const Call& call, const api::GraduateUserGeneral& request);
Reply<api::Done> serve(const Call& call, const api::UpdateUserScience& request);
Reply<api::SlotAnswer> serve(const Call& call, const api::UpgradeSlot& request);

// campaign_methods.cpp
Reply<CampaignOverview> serve(const Call& call, const api::GetScenario& request);
Reply<ConquestData> serve(const Call& call, const api::ShowConquestMaps& request);
Reply<GameEventData> serve(const Call& call, const api::GetGameEventData& request);
Reply<api::RewardAnswer> serve(const Call& call, const api::SetGameRound& request);
Reply<api::RewardAnswer> serve(const Call& call, const api::SetGameEventOffer& request);
Reply<api::Done> serve(const Call& call, const api::InsertHighscore& request);
Reply<api::HighscoreAnswer> serve(const Call& call, const api::GetHighscore& request);

// match_methods.cpp
Reply<VersusState> serve(const Call& call, const api::CheckVersusMatch& request);
Reply<api::MatchAnswer> serve(const Call& call, const api::GetVersusMatch& request);
Reply<api::ScoreAnswer> serve(const Call& call, const api::EndVersusMatch& request);

// mail_link_methods.cpp. The router finishes two of them away from the database thread.

struct CodeToMail {
    std::string recipient;
    std::string code;
};

struct AccountLookUp {
    store::Account account;
    bool grantsPassword = false;
};

/// Nothing when the address to be linked is in use.
Reply<std::optional<CodeToMail>> serve(const Call& call, const api::InsertSecureCode& request);
Reply<api::VerifyAnswer> serve(const Call& call, const api::VerifyAccount& request);
Reply<AccountLookUp> serve(const Call& call, const api::GetUser& request);

}  // namespace tarkon::server
