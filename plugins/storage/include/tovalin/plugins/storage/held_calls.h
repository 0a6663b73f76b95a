#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "tovalin/core/telephony/call_history.h"

namespace tovalin::plugins::storage {

// History rows the database could not take because it could not be used, kept in a file beside it
// until it can. Each change reaches the file as it is made, one JSON object a line, so a quit or a
// kill before the database is back keeps them. Another program on the same database may keep its
// rows in the same file: every append and every take locks it.
class HeldCalls {
public:
    void setFile(std::filesystem::path file) { file_ = std::move(file); }
    const std::filesystem::path& file() const { return file_; }

    // False when the file would not take the row.
    bool hold(const core::CallRecord& call) const;
    // A row removed, or the history cleared, while rows are held: they do not come back.
    void forget(const std::string& id) const;
    void forgetAll() const;
    // Writes every row held, as last changed, into the log; the file goes once all of them were
    // written, and stays for another try otherwise. How many were written.
    std::size_t writeInto(core::ICallLog& log) const;

private:
    std::filesystem::path file_;
};

}  // namespace tovalin::plugins::storage
