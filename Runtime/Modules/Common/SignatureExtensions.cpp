/*
 * Breaks a time into calendar and clock fields and prints them as a signature. A local date-time
 * is split with chrono arithmetic, an instant with the C library's local-time conversion. Both
 * paths end in Format, which alone fixes the layout.
 */
#include "Runtime/Modules/Common/SignatureExtensions.h"

#include <cstdio>
#include <ctime>

namespace dorvane::VantorGames::CommonModules {
namespace {

std::string Format(int year, unsigned month, unsigned day, long hours, long minutes, long seconds, long milliseconds) {
    char buffer[32];
    // The remainder keeps the sign of the year, so it is shifted into 0 to 99: 2024 gives 24 and
    // -1 gives 99.
    const int yy = ((year % 100) + 100) % 100;
    std::snprintf(buffer, sizeof buffer, "%02d:%02u:%02u:%02ld:%02ld:%02ld:%03ld", yy, month, day, hours, minutes,
                  seconds, milliseconds);
    return buffer;
}

}  // namespace

std::string SignatureExtensions::ToSignature(std::chrono::local_time<std::chrono::system_clock::duration> dateTime) {
    using namespace std::chrono;
    const local_days day = floor<days>(dateTime);
    const year_month_day date{day};
    // Flooring, not rounding, keeps 999.9 ms at 999 instead of spilling into the next second.
    const hh_mm_ss<milliseconds> time{floor<milliseconds>(dateTime - day)};
    return Format(static_cast<int>(date.year()), static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()),
                  static_cast<long>(time.seconds().count()), static_cast<long>(time.subseconds().count()));
}

std::string SignatureExtensions::ToSignature(CoreInterfaces::DateTime dateTime) {
    using namespace std::chrono;
    // The zone offset from the C library (main thread only, like every SDK call).
    const sys_seconds wholeSeconds = floor<seconds>(dateTime);
    // Because the seconds were floored, the milliseconds stay in 0 to 999 even before 1970: -0.25
    // s becomes second -1 plus 750 ms.
    const std::time_t seconds = system_clock::to_time_t(time_point_cast<system_clock::duration>(wholeSeconds));
    const std::tm* local = std::localtime(&seconds);
    const long milliseconds =
        static_cast<long>(duration_cast<std::chrono::milliseconds>(dateTime - wholeSeconds).count());
    // When the C library cannot convert the instant, its own clock reading is used with no zone
    // offset.
    if (local == nullptr) return ToSignature(local_time<system_clock::duration>(dateTime.time_since_epoch()));
    // tm_year counts from 1900 and tm_mon from 0: 124 and 2 mean March 2024.
    return Format(local->tm_year + 1900, static_cast<unsigned>(local->tm_mon + 1),
                  static_cast<unsigned>(local->tm_mday), local->tm_hour, local->tm_min, local->tm_sec, milliseconds);
}

}  // namespace dorvane::VantorGames::CommonModules
