// Date-time signatures: "yy:MM:dd:HH:mm:ss:fff".

#include "Runtime/Modules/Common/SignatureExtensions.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace CO = dorvane::VantorGames::CommonModules;
using namespace std::chrono;

namespace {
// Joins a calendar day and a time of day without consulting a time zone, so the expected texts
// hold on any machine.
local_time<system_clock::duration> Local(int y, unsigned mo, unsigned d, int h, int mi, int s, int ms) {
    return local_days{year{y} / mo / d} + hours{h} + minutes{mi} + seconds{s} + milliseconds{ms};
}

// Sets TZ for the scope (POSIX TZ strings need no zone database).
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) {
        // The text is copied at once, because setenv may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv("TZ")) saved_ = old, hadZone_ = true;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneScope() {
        // A TZ that was unset is removed again, since an empty TZ does not mean the same as none.
        if (hadZone_)
            setenv("TZ", saved_.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::string saved_;
    bool hadZone_ = false;
};
}  // namespace

TEST(SignatureExtensions, FormatsALocalDateTime) {
    EXPECT_EQ(CO::SignatureExtensions::ToSignature(Local(2024, 3, 7, 9, 5, 2, 45)), "24:03:07:09:05:02:045");
    EXPECT_EQ(CO::SignatureExtensions::ToSignature(Local(2005, 12, 31, 23, 59, 59, 999)), "05:12:31:23:59:59:999");
    // Only the last two digits of the year are kept, so 2100 gives 00 and signatures do not sort
    // across a century.
    EXPECT_EQ(CO::SignatureExtensions::ToSignature(Local(2100, 1, 1, 0, 0, 0, 0)), "00:01:01:00:00:00:000");
}

TEST(SignatureExtensions, ShowsAnInstantInTheLocalZone) {
    const sys_time<system_clock::duration> instant =
        sys_days{year{2024} / 3 / 7} + hours{14} + minutes{5} + seconds{2} + milliseconds{45};
    {
        ZoneScope utc("UTC0");
        EXPECT_EQ(CO::SignatureExtensions::ToSignature(instant), "24:03:07:14:05:02:045");
    }
    {
        // POSIX counts hours west of Greenwich as positive, so 14:05 becomes 09:05.
        ZoneScope east("EST5");  // five hours behind UTC
        EXPECT_EQ(CO::SignatureExtensions::ToSignature(instant), "24:03:07:09:05:02:045");
    }
}
