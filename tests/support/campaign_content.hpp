#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "support/playthrough.hpp"

namespace tarkon::test {

/// The server's fixture campaigns as `extraContent` for a playthrough, with their texts. Make it before the
/// playthrough.
class CampaignContent {
public:
    CampaignContent() {
        std::filesystem::copy(TestServer::fixtureContent(), folder_.path(), std::filesystem::copy_options::recursive);
        write("loca/fixture.json", R"({
  "event.info_1": {"en": "About the front", "de": "Über die Front", "es": "-", "fr": "-", "pt": "-"},
  "event.info_2": {"en": "Write to us", "de": "Schreib uns", "es": "-", "fr": "-", "pt": "-"}})");
    }

    /// Adds a file, or replaces one.
    void write(const std::string& file, std::string_view text) const {
        create_directories((folder_ / file).parent_path());
        const auto written = files::write(folder_ / file, text);
        if (!written) throw std::runtime_error(written.error());
    }

    [[nodiscard]] PlayOptions with(PlayOptions options = {}) const {
        options.server.extraContent = folder_.path();
        return options;
    }

private:
    TempFolder folder_;
};

/// The ways in which every screen is looked at.
inline const PlayOptions kViewings[] = {
    {},
    {.language = Language::german},
    {.pixels = kNarrowScreen},
    {.pixels = kNarrowScreen, .language = Language::german},
};

}  // namespace tarkon::test
