/*
 * Runs real child processes and checks how they are started, read and ended, then how addresses
 * reach the desktop and how settings are taken from the environment. Shell scripts play the
 * children, and polling covers whatever ends at a time of its own. Where possible the environment
 * is a map passed in; only the desktop test changes the PATH of the process, and it puts it back.
 */
#include <csignal>
#include <map>
#include <thread>

#include <gmock/gmock.h>

#include "platform/services/child_process.hpp"
#include "platform/services/native.hpp"
#include "platform/services/system.hpp"
#include "support/temp_folder.hpp"

namespace tarkon::platform {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Variables = std::map<std::string, std::string>;

constexpr Millis kPatience = 10'000;

Environment environmentOf(Variables variables) {
    // The lambda owns its copy of the map. It is mutable because operator[] inserts an empty
    // string for a name that is missing, so an unset variable reads as empty.
    return [variables](const char* name) mutable { return variables[name]; };
}

std::unique_ptr<ChildProcess> script(const std::string& text) {
    return ChildProcess::spawn({"/bin/sh", {"-c", text}}).value();
}

// Checks up to 2000 times with 5 ms between, about ten seconds, and once more at the end. A
// condition that already holds costs no sleep.
template <class Condition>
bool eventually(Condition holds) {
    for (int tries = 0; tries < 2000 && !holds(); ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return holds();
}

TEST(ChildProcess, PassesArgumentsUntouchedAndReadsLines) {
    // A shell would expand $HOME and split at the semicolon. The raw string leaves each \n for
    // printf to interpret, which gives an empty second line and a last line without a line break.
    const auto child = ChildProcess::spawn({findProgram("printf").value(), {R"(%s\n\nlast)", "$HOME; a b"}}).value();
    std::vector<std::string> lines;
    while (const auto line = child->readLine(kPatience)) lines.push_back(*line);
    EXPECT_THAT(lines, ElementsAre("$HOME; a b", "", "last"));
    EXPECT_TRUE(eventually([&] { return child->exitStatus() == 0; }));
}

TEST(ChildProcess, SaysWhyAProgramDoesNotStart) {
    EXPECT_THAT(ChildProcess::spawn({"/no/such/program"}).error(), HasSubstr("No such file"));
    EXPECT_THAT(launchDetached({"/no/such/program"}).error(), HasSubstr("No such file"));
}

TEST(ChildProcess, EndsWithItsOwnerByForceIfNeedBe) {
    // With exec, sleep replaces the shell, so the id and the signals belong to sleep itself.
    auto polite = script("printf 'ready\\nhalf a line'; exec sleep 60");
    EXPECT_EQ(polite->readLine(kPatience), "ready");
    // Without a line break "half a line" is not yet a line, and a read without patience returns
    // nothing.
    EXPECT_EQ(polite->readLine(), std::nullopt);
    EXPECT_EQ(polite->exitStatus(), std::nullopt);
    const int id = polite->id();
    polite.reset();
    // Signal 0 only asks whether the process exists. A child that had ended but not been waited
    // for would still be found.
    EXPECT_EQ(::kill(id, 0), -1);

    // An ignored signal stays ignored across exec, so sleep ignores TERM as well. Reading "ready"
    // first makes sure that the trap is set before stop is called.
    const auto stubborn = script("trap '' TERM; echo ready; exec sleep 60");
    stubborn->readLine(kPatience);
    stubborn->stop(20);
    EXPECT_EQ(stubborn->exitStatus(), 128 + SIGKILL);
}

TEST(ChildProcess, DiesWithItsParent) {
    std::unique_ptr<ChildProcess> orphan;
    // The thread that starts the child ends at once while the test process lives on, and that
    // alone must end the child with SIGTERM, status 128 + 15 = 143.
    std::thread([&] { orphan = script("exec sleep 60"); }).join();
    EXPECT_TRUE(eventually([&] { return orphan->exitStatus() == 128 + SIGTERM; }));
}

TEST(Native, OpensOnlySecurePagesAndMails) {
    std::vector<std::string> opened;
    // This desktop claims to handle everything, so a refusal can only come from Native itself.
    const Native native({.handles = [](std::string_view) { return true; },
                         .open =
                             [&](const std::string& url) {
                                 opened.push_back(url);
                                 return Result<>();
                             }});
    for (const char* url : {"", "https://", "http://a.invalid", "file:///etc/passwd", "--help", "/bin/sh",
                            " https://a.invalid", "https://a.invalid/ -x", "https://a.invalid/\n"}) {
        EXPECT_FALSE(native.openURL(url)) << url;
    }
    EXPECT_TRUE(native.openURL("https://a.invalid/?b=c"));
    // The "&" and "=" of the subject must be escaped, or they would add a bcc field to the mail.
    // The line break becomes %0D%0A.
    EXPECT_TRUE(native.composeMail({.to = "help@a.invalid", .subject = "(1)&bcc=x", .body = "Olá \n"}));
    EXPECT_THAT(opened, ElementsAre("https://a.invalid/?b=c",
                                    "mailto:help@a.invalid?subject=%281%29%26bcc%3Dx&body=Ol%C3%A1%20%0D%0A"));
}

TEST(Native, HandsTheAddressToTheDesktopAsOneWord) {
    const test::TempFolder bin;
    // The false xdg-open logs the number of its arguments and the first one; the false xdg-mime
    // names no mail program.
    for (const auto& [name, text] : Variables{{"xdg-open", R"(echo "$# $1" >"$0.log")"}, {"xdg-mime", ""}}) {
        ASSERT_TRUE(files::write(bin / name, "#!/bin/sh\n" + text));
        std::filesystem::permissions(bin / name, std::filesystem::perms::owner_all);
    }
    const std::string path = processEnvironment("PATH");
    ::setenv("PATH", bin.path().c_str(), 1);
    EXPECT_TRUE(Native().openURL("https://a.invalid/$(id);b"));
    EXPECT_FALSE(Native().canSendMail());
    ::setenv("PATH", path.c_str(), 1);
    // The program runs on its own, so its log may appear later. The leading 1 shows that the
    // address arrived as a single argument.
    EXPECT_TRUE(
        eventually([&] { return files::read(bin / "xdg-open.log").value_or("") == "1 https://a.invalid/$(id);b\n"; }));
}

TEST(System, ReadsTheLocale) {
    // LC_ALL goes before LANG, and the first entry of LANGUAGE before both, except in the C
    // locale. If LANGUAGE names the same language as LANG, the country is kept: pt_BR with pt
    // gives "pt_BR pt BR".
    const std::vector<std::pair<Variables, std::string>> cases = {
        {{}, "en en "},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "fr"}}, "en en "},
        {{{"LANG", "de_AT.UTF-8@euro"}}, "de_AT de AT"},
        {{{"LANG", "de_DE"}, {"LC_ALL", "es_ES.UTF-8"}}, "es_ES es ES"},
        {{{"LANG", "de_DE"}, {"LANGUAGE", "fr:en"}}, "fr fr "},
        {{{"LANG", "pt_BR"}, {"LANGUAGE", "pt:en"}}, "pt_BR pt BR"},
    };
    for (const auto& [variables, expected] : cases) {
        const SystemInfo info = readSystemInfo(environmentOf(variables));
        EXPECT_EQ(fmt::format("{} {} {}", info.locale, info.language, info.country), expected);
    }
}

TEST(System, MakesAPrivateDocumentsFolder) {
    const test::TempFolder home;
    const auto folderFor = [&](const std::string& data) {
        return documentsFolder(environmentOf({{"HOME", home.path()}, {"XDG_DATA_HOME", data}}));
    };
    EXPECT_EQ(folderFor(home / "data").value(), home / "data/tarkon");
    EXPECT_EQ(std::filesystem::status(home / "data/tarkon").permissions(), std::filesystem::perms::owner_all);
    // A relative XDG_DATA_HOME is ignored in favour of the folder under HOME.
    EXPECT_EQ(folderFor("relative").value(), home / ".local/share/tarkon");
    // Nothing can be created below a device file, so this must fail, as must an environment
    // without HOME.
    EXPECT_FALSE(folderFor("/dev/null"));
    EXPECT_FALSE(documentsFolder(environmentOf({})));
}

}  // namespace
}  // namespace tarkon::platform
