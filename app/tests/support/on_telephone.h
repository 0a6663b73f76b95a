// Runs work on the telephone's loop from a test and hands back its result, after everything posted
// before it; a loop that does not answer within ten seconds ends the test program.
#pragma once

#include <chrono>
#include <cstdlib>
#include <future>
#include <memory>

#include <gtest/gtest.h>

#include "tovalin/plugins/tovalin/engine_host.h"

template <typename Work>
auto onTelephone(tovalin::plugins::tovalin::EngineHost& host, Work work) -> decltype(work()) {
    auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
    auto result = task->get_future();
    host.post([task] { (*task)(); });
    if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the telephone's loop did not answer";
        std::abort();
    }
    return result.get();
}
