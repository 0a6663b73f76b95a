#include "tovalin/core/foundation/caught_work.h"

#include <exception>
#include <string>

#include "tovalin/core/foundation/logger.h"

namespace tovalin::core {

void runCaught(const std::function<void()>& work, std::string_view component, std::string_view where) {
    std::string said;
    try {
        work();
        return;
    } catch (const std::exception& thrown) {
        said = thrown.what();
    } catch (...) {
        said = "something that is not an exception";
    }
    Logger::instance().log(LogLevel::error, component,
                           std::string(where) + " failed and was dropped: " + said);
}

}  // namespace tovalin::core
