#pragma once

#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// How the local API's gate reads a request's head before the HTTP library sees it.
namespace tovalin::http {

// The library reads lines of at most this many bytes, their line end included, and refuses a longer
// one (400 for a header, 414 for the request line): the head's own cap is the only limit a client meets.
inline constexpr std::size_t kLibraryLine = 8192;

// Where the head at the front of the bytes ends, past its empty line; npos while it is not whole.
// As the library reads it: the first line is the request line, and the head ends at the first
// later line that is "\r\n".
std::size_t headEnd(std::string_view bytes);

// The body that comes with the head before a worker takes the request: one of POST, PUT or DELETE
// announced by a single Content-Length up to `most` bytes. A client that waits to be told to go on,
// a chunked body and framing or methods whose body will be refused unread are not waited for.
std::size_t bodyToAwait(std::string_view head, std::size_t most);

// Bytes read from a connection and not yet taken, taken from the front without moving the rest.
class Pending {
public:
    std::string_view unread() const { return std::string_view(bytes_).substr(taken_); }
    bool empty() const { return taken_ == bytes_.size(); }

    void append(const char* data, std::size_t length) {
        if (taken_ > 0 && taken_ == bytes_.size()) {
            bytes_.clear();
            taken_ = 0;
        }
        bytes_.append(data, length);
    }

    std::size_t takeInto(char* into, std::size_t most) {
        const std::size_t count = std::min(most, bytes_.size() - taken_);
        std::memcpy(into, bytes_.data() + taken_, count);
        taken_ += count;
        return count;
    }

    // Removes or replaces unread bytes, counted from the first unread one.
    void erase(std::size_t from, std::size_t count) { bytes_.erase(taken_ + from, count); }
    void replace(std::size_t from, std::size_t count, std::string_view with) {
        bytes_.replace(taken_ + from, count, with);
    }

private:
    std::string bytes_;
    std::size_t taken_ = 0;
};

// What the gate takes out of a request's head before the library reads it, and hands back once it has.
struct SetAside {
    std::vector<std::string> ranges;                           // the Range values
    std::vector<std::pair<std::string, std::string>> headers;  // lines longer than the library reads
    std::optional<std::string> target;                         // a request line's target as long
};

// Takes out of the head at the front what the library must not read itself, to be handed back once
// it has read the rest: the Range lines (the library answers ranges by itself, wrongly past the end
// and for several ranges, and refuses any Range it cannot read; the answer's writer serves them
// instead), the header lines longer than the library reads, and a request line's target as long,
// which "/" stands in for. Nothing while the head is not whole.
SetAside takeAside(Pending& pending);

}  // namespace tovalin::http
