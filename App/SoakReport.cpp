/*
 * Watches the automatic player's round counter after each frame and logs one line of counts when
 * it has risen. The figures come from the engine, the SDK's event aggregator and, on Linux, the
 * process status file.
 */
#include "App/SoakReport.h"

#include <cstdlib>
#include <fstream>
#include <string>

#include "Assets/Scripts/AutoPlayer.h"
#include "Engine/Core/Engine.h"
#include "Engine/Core/Log.h"
#include "Runtime/Master/VantorSDK.h"

namespace {

// A "VmHWM:" or "VmRSS:" figure of /proc/self/status, in KiB.
long long ProcessStatusKiB(const std::string& field) {
#ifdef __linux__
    std::ifstream status("/proc/self/status");
    std::string line;
    // `field` includes its colon. atoll then skips the blanks before the number and stops at the
    // unit behind it.
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::atoll(line.c_str() + field.size());
#else
    (void)field;
#endif
    return 0;
}

std::size_t SubscriberCount() {
    using dorvane::VantorGames::VantorSDK;
    // The aggregator is asked for only once the SDK is up.
    if (!VantorSDK::IsInitialized()) return 0;
    return VantorSDK::EventAggregator()->TotalSubscriberCount();
}

}  // namespace

bool SoakReport::Requested() {
    const char* value = std::getenv("GRELL_SOAK_REPORT");
    // Only the exact value "1" counts; "true" or "01" does not.
    return value != nullptr && std::string(value) == "1";
}

void SoakReport::AfterFrame() {
    const AutoPlayer* player = engine_.FindObjectOfType<AutoPlayer>(true);
    // Without an automatic player nothing is ever logged.
    if (player == nullptr || player->RoundsPlayed() <= reportedRounds_) return;
    reportedRounds_ = player->RoundsPlayed();
    engine::Log::Info("Soak: round " + std::to_string(reportedRounds_) + ": objects " +
                      std::to_string(engine_.LiveObjectCount()) + ", routines " +
                      std::to_string(engine_.LiveRoutineCount()) + ", subscribers " +
                      std::to_string(SubscriberCount()) + ", peak KiB " + std::to_string(ProcessStatusKiB("VmHWM:")) +
                      ", resident KiB " + std::to_string(ProcessStatusKiB("VmRSS:")));
}
