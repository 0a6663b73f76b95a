// The processing road in a process of its own, for the test that kills it in the middle of a
// generation:
//
//   generation_child <database file> <recording id>
//
// It starts the runner, advances the recording's chain and waits to be killed; it ends by itself after
// half a minute so a broken test leaves nothing behind. It prints "advanced" once the chain has moved.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "support/processing_road.h"

int main(int argc, char** argv) {
    using namespace tovalin;
    if (argc != 3) {
        std::fputs("usage: generation_child <database file> <recording id>\n", stderr);
        return 2;
    }
    storage::SqliteStore store;
    if (store.open(argv[1]) != core::StoreStatus::ok) {
        std::printf("no database: %s\n", store.lastError().c_str());
        return 3;
    }
    {
        http::testing::ProcessingRoad road(store, http::testing::roadPolicy(1, 3), {});
        road.runner.start();
        road.pipeline.advance(argv[2]);
        std::puts("advanced");
        std::fflush(stdout);
        std::this_thread::sleep_for(std::chrono::seconds(30));
    }
    return 0;
}
