#pragma once

#include <filesystem>
#include <string>

namespace tovalin::sip {

// The instance a phone's lines register as (RFC 5626's "+sip.instance"), kept in a file so that a new
// start takes the one its last start had: the registrar then replaces the binding a killed run left
// instead of keeping it beside the new one, and calls no longer ring a dead address. The file is
// locked while the phone runs; a second run beside it registers as a fresh instance of its own, not
// kept, so the two do not replace each other's bindings.
class SipInstance {
public:
    explicit SipInstance(const std::filesystem::path& file);
    ~SipInstance();
    SipInstance(const SipInstance&) = delete;
    SipInstance& operator=(const SipInstance&) = delete;

    // "urn:uuid:" and the instance's UUID.
    const std::string& urn() const { return urn_; }
    // Whether this run holds the kept instance (false: a fresh one of its own).
    bool kept() const { return lock_ >= 0; }

private:
    int lock_ = -1;
    std::string urn_;
};

}  // namespace tovalin::sip
