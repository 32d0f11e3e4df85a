#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/files.hpp"
#include "profile/api/account.hpp"
#include "profile/campaign_files.hpp"
#include "rules/state/scenario.hpp"
#include "rules/state/tables.hpp"

namespace tarkon::server {

/// One version's entry in content/changelog.json.
struct Release {
    std::string version;
    std::vector<std::map<std::string, std::string>> lines;  ///< Each by language: "en", "de" ...
};

/// What the server takes from the content folder. After loading, only the database thread uses it.
class Content {
public:
    /// A campaign file that is unsound is reported and left out; any other fault fails.
    static Result<Content> load(const files::Path& folder);

    [[nodiscard]] const Catalogue& catalogue() const { return catalogue_; }

    /// The two catalogues as members of a JSON object, ready to be sent.
    [[nodiscard]] const std::string& catalogueMembers() const { return catalogueMembers_; }

    [[nodiscard]] const CampaignFiles& campaigns() const { return campaigns_; }

    /// The conquest card of `map` if there is one, else the graph of `scenario`; without either, a table of no nodes.
    /// Fails for a file that is unsound.
    [[nodiscard]] Result<GameEventTable> findTable(std::string_view scenario, std::string_view map = {}) const;

    /// The releases up to a version, "1_2_7_02"; all of them for a text that is no version.
    [[nodiscard]] api::ChangeLogAnswer changeLog(std::string version) const;

    /// The start state of a map, as the game builds it; none for a map without a sound file. A file is read at the
    /// first call that needs it, which spares the start that time.
    [[nodiscard]] const ScenarioRecord* scenario(const std::string& map) const;

    /// The highest score that a result on the map can have for the nation with these stars, by the game's own rule.
    [[nodiscard]] int highestScore(const std::string& map, NationId nation, int stars) const;

private:
    files::Path folder_;
    Catalogue catalogue_;
    std::string catalogueMembers_;
    CampaignFiles campaigns_;
    std::vector<Release> releases_;
    mutable std::map<std::string, std::optional<ScenarioRecord>, std::less<>> scenarios_;
    mutable std::map<std::tuple<std::string, NationId, int>, int> highestScores_;
};

}  // namespace tarkon::server
