/*
 * Forwards to the global TimeUtil; the leading :: is needed because the plain name means this
 * class here.
 */
#include "client/services/UITimeUtil.h"

#include "level-flow/TimeUtil.h"

namespace UI {

int64_t TimeUtil::Timestamp() {
    return ::TimeUtil::Timestamp();
}

int64_t TimeUtil::Todaystamp() {
    return ::TimeUtil::Todaystamp();
}

std::string TimeUtil::FormatTime(int64_t timestamp, const std::optional<std::string>& format) {
    // An absent format is passed on as null.
    return ::TimeUtil::FormatTime(timestamp, format ? format->c_str() : nullptr);
}

}  // namespace UI
