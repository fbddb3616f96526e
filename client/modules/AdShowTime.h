#pragma once
// The weekly window in which house ads are hidden, from the configuration value "AdHideTime":
// [[startDay, endDay], [startHour, endHour]], days 0 = Sunday ... 6 = Saturday, hours in local time. Ads
// are hidden from startHour:00 up to (not including) endHour:00 on each day of the window; a window may
// run over the end of the week. A value that is not two pairs of numbers is no window: ads always show.

#include <vector>

#include "framework/json/JToken.h"

namespace GameClient {

class AdShowTime {
public:
    int StartDay = 0, EndDay = 0, StartHour = 0, EndHour = 0;
    /// The week in its fixed order, Monday first.
    std::vector<int> allWeekDays{1, 2, 3, 4, 5, 6, 0};
    /// The days inside the window, rebuilt at each query.
    std::vector<int> weekDays;

    explicit AdShowTime(const Tessel::Data::Json::JArray& value);

    /// Whether the value made a window (two pairs of numbers, days 0 to 6).
    bool valid() const { return valid_; }
    void GetWeekDays(int startDay, int endDay);
    /// Whether house ads may be shown now (local time of the game's clock).
    bool IsShow();

private:
    bool valid_ = false;
};

}  // namespace GameClient
