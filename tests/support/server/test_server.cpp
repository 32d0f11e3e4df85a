/*
 * Prepares a temporary folder, runs the real server on it as a child process and gives tests
 * access to its database, mails and process. The constructor lays out content and writes
 * server.json before the first start, then reads the certificate and access key, which have to be
 * there once the server reports that it listens. The port found at the first start is kept, so
 * `start` after `stop` or `kill` brings the server back under the same address.
 */
#include "support/server/test_server.hpp"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <random>
#include <set>
#include <thread>

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Database.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/json.hpp"

namespace tarkon::test {
namespace {

constexpr Millis kPatience = 60'000;
constexpr int kPortAttempts = 40;

/// Whether a server could listen on the loopback port now.
bool portIsFree(int port) {
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    if (probe < 0) return false;
    // Lets the bind succeed although closed connections of an earlier server still linger on the
    // port, which would otherwise delay a restart.
    const int yes = 1;
    ::setsockopt(probe, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool free = ::bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(probe);
    // The probe has let go of the port by now, so another process may still take it before the
    // server does; `start` allows for that.
    return free;
}

template <class Value>
Value must(Result<Value> outcome) {
    if (!outcome) throw std::runtime_error(outcome.error());
    if constexpr (!std::is_void_v<Value>) return std::move(*outcome);
}

}  // namespace

TestServer::TestServer(const TestServerOptions& options) {
    std::string settings = options.settings;
    if (!options.limits.empty()) {
        // Doubled braces stand for single ones: limits of `"coinLogLinesPerHour": 5` become
        // `"limits": {"coinLogLinesPerHour": 5}`.
        settings += fmt::format(R"({}"limits": {{{}}})", settings.empty() ? "" : ", ", options.limits);
    }
    if (options.fixtureCampaigns) {
        linkFixtureContent();
    } else if (!options.extraContent.empty()) {
        // The game's own files go first, because a later layer replaces the links of an earlier
        // one.
        layOverContent(files::resourceFolder() / "content");
        layOverContent(options.extraContent);
    }
    if (exists(content())) {
        // `data` and `content` lie side by side in the temporary folder, hence the relative path.
        settings += fmt::format(R"({}"content": "../content")", settings.empty() ? "" : ", ");
    }
    if (!settings.empty()) {
        std::filesystem::create_directory(data());
        must(files::write(data() / "server.json", '{' + settings + '}'));
    }
    start();
    certificate_ = must(files::read(data() / "certificate.pem"));
    const json::Document written = must(json::Document::parse(must(files::read(data() / "server.json"))));
    must(written.visit([this](json::Node& node) { node.required("accessKey", accessKey_); }));
}

files::Path TestServer::fixtureContent() {
    return TARKON_SERVER_FIXTURE;
}

void TestServer::layOverContent(const files::Path& source) const {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
        // Folders are made anew and files linked singly, so that a second layer can add to a
        // folder without writing into the first one's source.
        if (entry.is_directory()) continue;
        const files::Path link = content() / entry.path().lexically_relative(source);
        create_directories(link.parent_path());
        // Removes the link of an earlier layer and not the file behind it; `create_symlink` would
        // throw if the name were taken.
        remove(link);
        create_symlink(entry.path(), link);
    }
}

void TestServer::linkFixtureContent() const {
    // The fixture may not contain any of the names linked below, since linking over an existing
    // entry throws.
    std::filesystem::copy(fixtureContent(), content(), std::filesystem::copy_options::recursive);
    for (const char* shared : {"tables", "changelog.json", "scenario", "loca"}) {
        std::filesystem::create_symlink(files::resourceFolder() / "content" / shared, content() / shared);
    }
}

void TestServer::start() {
    // Ports are drawn below the range that the system hands to outgoing connections, so that no client socket of a
    // test running beside this one holds the port while the server is down for a restart. A port that another test's
    // server took first is given up for a fresh one at the first start, and waited for at a restart.
    const bool restart = port_ != 0;
    std::mt19937 draw(std::random_device{}());
    std::uniform_int_distribution<int> ports(20'000, 32'000);
    for (int attempt = 1; attempt <= kPortAttempts; ++attempt) {
        const int port = restart ? port_ : ports(draw);
        if (!portIsFree(port)) {
            // A restart cannot move to another port, so it waits: 40 attempts of 250 ms make about
            // ten seconds. A first start goes straight on to another draw.
            if (restart) std::this_thread::sleep_for(std::chrono::milliseconds(250));
            continue;
        }
        process_ =
            must(platform::ChildProcess::spawn({.program = files::programFolder() / "tarkon-server",
                                                .arguments = {"--data", data(), "--port", std::to_string(port)}}));
        // A server that ends or stays silent gives an empty line, which counts as a failed start.
        const std::string line = process_->readLine(kPatience).value_or("");
        if (line.starts_with("listening on https://127.0.0.1:")) {
            port_ = port;
            return;
        }
        process_->stop(kPatience);
        // If the port is free after the failure, it was not the cause, and another attempt would
        // fail alike. If it is taken, another process was faster and the loop goes on.
        if (portIsFree(port)) break;
    }
    throw std::runtime_error("the server did not start");
}

int TestServer::stop() {
    process_->stop(kPatience);
    return process_->exitStatus().value();
}

void TestServer::kill() {
    ::kill(process_->id(), SIGKILL);
    process_->stop();
}

std::string TestServer::url() const {
    return fmt::format("https://127.0.0.1:{}", port_);
}

std::vector<std::string> TestServer::sql(const std::string& statement) const {
    // The running server uses the same file, so a locked database is waited for, up to a minute,
    // before the call fails.
    const SQLite::Database database(data() / "tarkonVosk.db", SQLite::OPEN_READWRITE, static_cast<int>(kPatience));
    SQLite::Statement rows(database, statement);
    // A statement without rows, such as an UPDATE, is carried out by the first step and gives an
    // empty list.
    std::vector<std::string> column;
    while (rows.executeStep()) column.push_back(rows.getColumn(0).getString());
    return column;
}

void TestServer::setFunds(const std::string& userId, const Price& funds) const {
    // Medals and prestige are changed inside the `user_basic` JSON, whose other members stay; the
    // other four balances have columns.
    sql(
        fmt::format("UPDATE user_data SET user_coins = {}, user_exp = {}, user_science = {}, user_premium = {}, "
                    "user_basic = json_set(user_basic, '$.medals', {}, '$.prestige', {}) WHERE user_id = '{}'",
                    funds.coins, funds.exp, funds.science, funds.premium, funds.medals, funds.prestige, userId));
}

std::vector<std::string> TestServer::outbox() const {
    // Folders are listed in no particular order. The set sorts by path, so "oldest first" rests on
    // file names that ascend with time.
    std::set<files::Path> names;
    std::error_code noOutboxYet;
    // While the folder does not exist, the error code keeps this from throwing and the loop has
    // nothing to visit.
    for (const auto& entry : std::filesystem::directory_iterator(data() / "outbox", noOutboxYet)) {
        if (entry.path().extension() == ".eml") names.insert(entry.path());
    }
    std::vector<std::string> mails;
    for (const files::Path& name : names) mails.push_back(must(files::read(name)));
    return mails;
}

std::string TestServer::lastCode() const {
    const std::vector<std::string> mails = outbox();
    return mails.empty() ? "" : codeIn(mails.back());
}

std::string codeIn(std::string_view mail) {
    constexpr std::string_view kForm = ">000 000<";
    // A 0 in the form stands for any digit, and other characters for themselves, so ">123 456<"
    // fits.
    const auto fits = [](char letter, char form) {
        return form == '0' ? letter >= '0' && letter <= '9' : letter == form;
    };
    const auto found = std::search(mail.begin(), mail.end(), kForm.begin(), kForm.end(), fits);
    // Leaves out the angle brackets at both ends, which gives "123 456".
    return found == mail.end() ? "" : std::string(found + 1, found + std::ssize(kForm) - 1);
}

}  // namespace tarkon::test
