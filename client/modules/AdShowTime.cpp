/*
 * Decides from a configured window of days and hours whether house ads may show at the current
 * local time. The constructor checks the value and sets valid_ last, and IsShow relies on that
 * flag before it rebuilds weekDays and compares the clock.
 */
#include "client/modules/AdShowTime.h"

#include <algorithm>

#include "engine/core/Time.h"

using Tessel::Data::Json::JArray;
using Tessel::Data::Json::JToken;

namespace GameClient {

namespace {
/// The two whole numbers of a pair, or false.
bool Pair(const JToken& node, int& first, int& second) {
    if (!node.IsArray()) return false;
    JArray pair = node.AsArray();
    if (pair.Count() < 2 || !pair[0].IsNumber() || !pair[1].IsNumber()) return false;
    first = pair[0].OptInt(0);
    second = pair[1].OptInt(0);
    return true;
}
}  // namespace

AdShowTime::AdShowTime(const JArray& value) {
    // Each early return leaves valid_ false and the fields at 0, so a half-read value is never
    // used as a window.
    if (value == nullptr || value.Count() < 2) return;
    int d0 = 0, d1 = 0, h0 = 0, h1 = 0;
    if (!Pair(value[0], d0, d1) || !Pair(value[1], h0, h1)) return;
    // Days outside the week would have no place in it.
    if (d0 < 0 || d0 > 6 || d1 < 0 || d1 > 6) return;
    StartDay = d0;
    EndDay = d1;
    StartHour = h0;
    EndHour = h1;
    valid_ = true;
}

void AdShowTime::GetWeekDays(int startDay, int endDay) {
    weekDays.clear();
    const auto at = [this](int day) {
        return static_cast<int>(std::find(allWeekDays.begin(), allWeekDays.end(), day) - allWeekDays.begin());
    };
    // Positions in the Monday-first week are compared, not day numbers: Saturday to Sunday (6 to
    // 0) becomes 5 to 6, a plain run.
    const int i = at(startDay), e = at(endDay);
    const int last = static_cast<int>(allWeekDays.size()) - 1;
    if (i > last || e > last) return;
    // The window passes the end of the week. Friday to Monday (5 to 1) has positions 4 and 0, so
    // weekDays becomes 1, 5, 6, 0.
    if (e < i) {
        for (int k = 0; k <= e; ++k) weekDays.push_back(allWeekDays[k]);
        for (int k = i; k <= last; ++k) weekDays.push_back(allWeekDays[k]);
    } else {
        for (int k = i; k <= e; ++k) weekDays.push_back(allWeekDays[k]);
    }
}

bool AdShowTime::IsShow() {
    if (!valid_) return true;
    GetWeekDays(StartDay, EndDay);
    const engine::DateTime now = engine::Time::LocalNow();
    if (std::find(weekDays.begin(), weekDays.end(), now.dayOfWeek) == weekDays.end()) return true;
    // With hours 9 and 17, 8:59 shows ads, 9:00 to 16:59 hides them and 17:00 shows them again.
    if (now.hour < StartHour) return true;
    if (now.hour < EndHour) return false;
    return true;
}

}  // namespace GameClient
