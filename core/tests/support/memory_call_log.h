#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "tovalin/core/telephony/call_history.h"

namespace tovalin::core::testing {

// Keeps rows in memory; a write can be made to fail once.
class MemoryCallLog final : public ICallLog {
public:
    StoreStatus record(CallRecord& call) override {
        if (failNextWrite) {
            failNextWrite = false;
            return StoreStatus::unwritable;
        }
        if (call.id.empty()) {
            call.id = "row-" + std::to_string(++lastRow_);
        }
        // A row written again under its id is completed in place, as the store does.
        const auto held =
            std::find_if(rows.begin(), rows.end(), [&](const CallRecord& row) { return row.id == call.id; });
        if (held != rows.end()) {
            *held = call;
        } else {
            rows.push_back(call);
        }
        return StoreStatus::ok;
    }
    StoreStatus calls(const CallLogQuery&, std::vector<CallRecord>& out) override {
        out = rows;
        return StoreStatus::ok;
    }
    StoreStatus removeCall(const std::string& id) override {
        removed.push_back(id);
        const auto before = rows.size();
        std::erase_if(rows, [&](const CallRecord& row) { return row.id == id; });
        return rows.size() == before ? StoreStatus::missing : StoreStatus::ok;
    }
    StoreStatus clearCalls() override {
        rows.clear();
        return StoreStatus::ok;
    }
    StoreStatus removeCallsBefore(WallTime, std::int32_t& count) override {
        count = 0;
        return StoreStatus::ok;
    }
    StoreStatus noteTalking(const std::string& id, std::int64_t seconds) override {
        talking[id] = seconds;
        return StoreStatus::ok;
    }

    const CallRecord* row(const std::string& id) const {
        const auto found = std::find_if(rows.begin(), rows.end(), [&](const CallRecord& r) { return r.id == id; });
        return found == rows.end() ? nullptr : &*found;
    }

    std::vector<CallRecord> rows;
    std::vector<std::string> removed;
    // How long each row's call had lasted when last noted.
    std::map<std::string, std::int64_t> talking;
    bool failNextWrite = false;

private:
    int lastRow_ = 0;
};

}  // namespace tovalin::core::testing
