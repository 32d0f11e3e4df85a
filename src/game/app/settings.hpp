#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/files.hpp"
#include "base/result.hpp"
#include "base/words.hpp"
#include "platform/services/system.hpp"

namespace tarkon {

inline constexpr std::string_view VERSION = "1.2.7.02";

/// Written as false, true or the name of a level. Every level but `off` shows the debug rows of the settings.
enum class DebugLevel { off, on, all, stopIntro, versionCheck, showDeviceDetail, mapOutput, allMission, ad };
constexpr auto wordsOf(DebugLevel) {
    return words("false", "true", "debug_all", "debug_stopIntro", "debug_versionCheck", "debug_showDeviceDetail",
                 "debug_mapOutput", "debug_allMission", "debug_ad");
}

/// Written as false, true or "TEST".
enum class TestServer { production, test, betaTest };
constexpr auto wordsOf(TestServer) {
    return words("false", "true", "TEST");
}

enum class Device { phone, tablet, pc };
constexpr auto wordsOf(Device) {
    return words("phone", "tablet", "pc");
}

struct Deployment {
    std::string address;  ///< "https://host:port". Without one the game runs a server of its own.
    std::string accessKey;
    std::string certificate;  ///< A PEM file, from the documents folder, to trust in place of the system's authorities.
};

/// Each may be empty.
struct Links {
    std::string privacyPolicy;
    std::string twitter;
    std::string instagram;
    std::string storeReview;
    std::string androidStore;
    std::string iosStore;
    std::string supportMail;  ///< A plain address.
};

/// The ids of the advertising network, by platform or "debug".
struct AdIds {
    std::map<std::string, std::string> appID;
    std::map<std::string, std::string> rewardedVideoID;
};

/// settings.json, and the switches that last for one run.
struct Settings {
    DebugLevel DEBUG = DebugLevel::off;
    TestServer TESTSERVER = TestServer::production;
    Device DEVICE = Device::tablet;
    bool fullScreen = false;

    Deployment production;
    Deployment test;
    Deployment betaTest;

    /// Without a host, or with a server of the game's own, the probe tries the game server itself.
    std::string probeHost;
    int probePort = 443;

    std::string passphrase;      ///< Of the game-state files and the credential store.
    std::string reviewPassword;  ///< While it is empty, nothing unlocks the review mode.
    std::string logo;
    /// A file in the documents folder that gets a line of times for every frame shown. Empty: none is written.
    std::string frameLog;
    Links links;
    AdIds ads;

    // Not in the file.
    double FONTSIZE = 8;
    bool MAPGENERATOR = false;
    bool SHOWUNITDETAILS = false;
    bool ADVERTISEMENT = true;

    [[nodiscard]] bool debugging() const { return DEBUG != DebugLevel::off; }
    /// The one that `TESTSERVER` chooses.
    [[nodiscard]] const Deployment& deployment() const;
};

/// The layout class of a machine, unless a setting names one.
Device deviceOf(const platform::SystemInfo& system);

/// Reads the shipped file, and over it, key by key, the player's own if there is one. A failure names file and key.
Result<Settings> loadSettings(const files::Path& shipped, const files::Path& own, const platform::SystemInfo& system);

}  // namespace tarkon
