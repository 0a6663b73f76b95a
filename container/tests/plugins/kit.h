#pragma once

// Types that the test programs and the test plug-ins share, each library with its own copy of
// their type information, as separately built plug-ins would have.

#include <string>
#include <string_view>

namespace tovalin::container::testing {

// Offered by a test program as "test.journal": plug-ins note what happened to them.
class IJournal {
public:
    virtual ~IJournal() = default;
    virtual void note(std::string_view who, std::string_view what) = 0;
};

// Offered by every kit plug-in as "<id>.marker".
class IMarker {
public:
    virtual ~IMarker() = default;
    virtual std::string id() const = 0;
};

// Published by every kit plug-in when it becomes ready.
struct KitSaid {
    static constexpr const char* kName = "kit.said";
    std::string from;
};

}  // namespace tovalin::container::testing
