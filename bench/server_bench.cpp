#include <deque>

#include <benchmark/benchmark.h>

#include "support/server/test_client.hpp"

namespace tarkon::test {
namespace {

constexpr int kConnections = 200;
constexpr int kWrites = 20'000;
constexpr Millis kPatience = 60'000;

/// Every connection belongs to an account of its own and rewrites its profile as fast as the answers come. An answer
/// means that the write is on the disk.
void durableWrites(benchmark::State& state) {
    TestServer server;
    platform::Network network;
    std::deque<TestClient> clients;
    for (int count = 0; count < kConnections; ++count) clients.emplace_back(server, network).signUp();
    PlayerBasic basic = clients.front().profile().basic;

    int sent = 0;
    int stored = 0;
    const std::function<void(TestClient&)> write = [&](TestClient& client) {
        if (sent == kWrites) return;
        basic.showRate = ++sent;
        client.send(api::UpdateUserBasic{.basic = basic}, [&](const api::Reply<api::Done>& reply) {
            stored += reply ? 1 : 0;
            write(client);
        });
    };
    for ([[maybe_unused]] auto run : state) {
        for (TestClient& client : clients) write(client);
        if (!network.drain(kPatience) || stored != kWrites) state.SkipWithError("writes failed");
    }
    state.SetItemsProcessed(stored);
}
BENCHMARK(durableWrites)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

/// What the game waits for at its first start: from no data folder to a loaded profile.
void firstStartAndSignUp(benchmark::State& state) {
    for ([[maybe_unused]] auto run : state) {
        TestServer server({.fixtureCampaigns = false});
        platform::Network network;
        TestClient(server, network).signUp();
    }
}
BENCHMARK(firstStartAndSignUp)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

/// The same at every later start.
void startAndLogIn(benchmark::State& state) {
    TestServer server({.fixtureCampaigns = false});
    platform::Network network;
    TestClient client(server, network);
    client.signUp();
    for ([[maybe_unused]] auto run : state) {
        server.stop();
        server.start();
        client.logIn();
    }
}
BENCHMARK(startAndLogIn)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarkon::test
