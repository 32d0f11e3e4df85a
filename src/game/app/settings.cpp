/*
 * Builds the run's settings by reading JSON over a value that already holds defaults.
 * `loadSettings` seeds the device class from the machine, reads the shipped file over that, then
 * the player's file over the result. The `describe` overloads tie keys to members and check the
 * values, and they run anew for each file. The font size is settled last, because either file may
 * change `DEVICE`.
 */
#include "game/app/settings.hpp"

#include <cstdint>
#include <utility>

#include "base/json.hpp"

namespace tarkon {
namespace {

constexpr double kLargestPhoneInches = 5.2;
constexpr double kDesktopFontSize = 7;

/// A setting whose first two values are written as false and true.
template <class Level>
void levelField(json::Node& node, std::string_view name, Level& level) {
    // The kind of the JSON value decides: true gives the enumerator with value 1, such as
    // `DebugLevel::on` or `TestServer::test`, while a string such as "debug_all" is matched
    // against the enum's words.
    node.member(name, [&level](json::Node& at) {
        if (at.kind() != json::Kind::boolean) return at.value(level);
        bool on = false;
        at.value(on);
        // Relies on the enumerators 0 and 1 being the ones written as false and true, so their
        // order must not change.
        level = static_cast<Level>(on ? 1 : 0);
    });
}

void mergeField(json::Node& node, std::string_view name, std::map<std::string, std::string>& table) {
    node.member(name, [&table](json::Node& at) {
        // Entries go into the map that is already there, so a platform that only the shipped file
        // names survives the player's file, and one that both name takes the player's id.
        at.eachMember([&table](std::string_view key, json::Node& entry) { entry.value(table[std::string(key)]); });
    });
}

Result<Settings> readOver(Settings settings, const files::Path& file) {
    const auto text = files::read(file);
    if (!text) return failure(text);
    const auto document = json::Document::parse(*text, {.rejectUnknownKeys = true});
    // The parser's message quotes the text around the fault, which may be a secret.
    if (!document) return failure("{} is not valid JSON", file.string());
    auto read = document->read({.rejectUnknownKeys = true}, std::move(settings));
    if (!read) return failure("{}: {}", file.string(), read.error());
    return read;
}

}  // namespace

void describe(json::Node& node, Deployment& deployment) {
    node.field("address", deployment.address);
    node.field("accessKey", deployment.accessKey);
    node.field("certificate", deployment.certificate);
    node.expect(deployment.address.empty() || deployment.address.starts_with("https://"),
                "address must begin with https://");
}

void describe(json::Node& node, Links& links) {
    node.field("privacyPolicy", links.privacyPolicy);
    node.field("twitter", links.twitter);
    node.field("instagram", links.instagram);
    node.field("storeReview", links.storeReview);
    node.field("androidStore", links.androidStore);
    node.field("iosStore", links.iosStore);
    node.field("supportMail", links.supportMail);
}

void describe(json::Node& node, AdIds& ads) {
    mergeField(node, "appID", ads.appID);
    mergeField(node, "rewardedVideoID", ads.rewardedVideoID);
}

void describe(json::Node& node, Settings& settings) {
    levelField(node, "DEBUG", settings.DEBUG);
    levelField(node, "TESTSERVER", settings.TESTSERVER);
    node.field("DEVICE", settings.DEVICE);
    node.field("fullScreen", settings.fullScreen);
    node.field("production", settings.production);
    node.field("test", settings.test);
    node.field("betaTest", settings.betaTest);
    node.field("probeHost", settings.probeHost);
    node.field("probePort", settings.probePort);
    node.field("passphrase", settings.passphrase);
    node.field("reviewPassword", settings.reviewPassword);
    node.field("logo", settings.logo);
    node.field("frameLog", settings.frameLog);
    node.field("links", settings.links);
    node.field("ads", settings.ads);
    // `in_range` compares without converting, so 65536 is refused instead of wrapping round to 0.
    node.expect(settings.probePort > 0 && std::in_range<std::uint16_t>(settings.probePort),
                "probePort lies from 1 to 65535");
    // Checked after each file: the shipped one must supply a passphrase itself, and the player's
    // may leave the key out but not blank it.
    node.expect(!settings.passphrase.empty(), "passphrase must not be empty");
}

const Deployment& Settings::deployment() const {
    if (TESTSERVER == TestServer::test) return test;
    return TESTSERVER == TestServer::betaTest ? betaTest : production;
}

Device deviceOf(const platform::SystemInfo& system) {
    // An unknown diagonal counts as not small, and exactly 5.2 inches is still a phone. This is
    // asked before the platform, so a small win32 machine is a phone too.
    const bool small = system.diagonalInches && *system.diagonalInches <= kLargestPhoneInches;
    if (system.model == "iPhone" || small) return Device::phone;
    return system.platform == "win32" ? Device::pc : Device::tablet;
}

Result<Settings> loadSettings(const files::Path& shipped, const files::Path& own, const platform::SystemInfo& system) {
    auto settings = readOver({.DEVICE = deviceOf(system)}, shipped);
    std::error_code ignored;
    // With an error code `exists` does not throw, and a path that cannot be examined counts as
    // absent. A file that exists but cannot be read or parsed fails the whole load; there is no
    // falling back to the shipped settings.
    if (settings && std::filesystem::exists(own, ignored)) settings = readOver(*settings, own);
    if (settings && settings->DEVICE == Device::pc) settings->FONTSIZE = kDesktopFontSize;
    return settings;
}

}  // namespace tarkon
