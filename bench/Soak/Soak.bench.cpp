// Runs `grell --headless --autoplay --rounds N --ad-fill-rate 0.5` with GRELL_SOAK_REPORT=1 and
// prints the figures the game logs at the end of each round: live objects, routines, aggregator
// subscribers, peak and resident memory. After the first round they must stay flat; the
// counters give the growth from round 2 to the last (0 when nothing leaks). BM_SoakInterstitials
// plays 300 rounds at fill rate 0.3 and prints how many interstitials were shown (dismissed) in
// each 50 rounds: the mediation ads must keep being shown to the end.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>
#include <sys/wait.h>

#include <benchmark/benchmark.h>

namespace {

struct RoundFigures {
    long long objects, routines, subscribers, peakKiB, residentKiB;
};

struct SoakRun {
    int status = -1;
    std::vector<RoundFigures> rounds;
    std::vector<int> interstitialsShown;  // per round, those dismissed before its report
    std::string tail;                     // the end of the output, for a failed run
};

SoakRun RunSoak(int rounds, const std::string& fillRate = "0.5") {
    std::error_code ec;
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("grell-soak-" + std::to_string(rounds));
    std::filesystem::remove_all(data, ec);
    const std::string command = "GRELL_SOAK_REPORT=1 '" + std::string(GRELL_EXECUTABLE) +
                                "' --headless --autoplay --seed 1 --ad-fill-rate " + fillRate + " --rounds " +
                                std::to_string(rounds) + " --data-dir '" + data.string() + "' 2>&1";
    SoakRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    static const std::regex line(
        R"(Soak: round (\d+): objects (\d+), routines (\d+), subscribers (\d+), peak KiB (\d+), resident KiB (\d+))");
    std::array<char, 4096> buffer{};
    int shown = 0;
    while (std::fgets(buffer.data(), buffer.size(), pipe)) {
        const std::string text = buffer.data();
        if (text.find("Interstitial dismissed") != std::string::npos) ++shown;
        run.tail += text;
        if (run.tail.size() > 2000) run.tail.erase(0, run.tail.size() - 2000);
        std::smatch m;
        if (std::regex_search(text, m, line)) {
            run.rounds.push_back(
                {std::stoll(m[2]), std::stoll(m[3]), std::stoll(m[4]), std::stoll(m[5]), std::stoll(m[6])});
            run.interstitialsShown.push_back(shown);
            shown = 0;
        }
    }
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::filesystem::remove_all(data, ec);
    return run;
}

void BM_Soak(benchmark::State& state) {
    const int rounds = static_cast<int>(state.range(0));
    SoakRun run;
    for (auto _ : state) run = RunSoak(rounds);
    // A lost round exits 1 yet is a valid soak (the run went on); anything else is not.
    if (run.status != 0 && run.status != 1) {
        state.SkipWithError(("grell exited with " + std::to_string(run.status) + ":\n" + run.tail).c_str());
        return;
    }
    if (static_cast<int>(run.rounds.size()) != rounds) {
        state.SkipWithError(("got " + std::to_string(run.rounds.size()) + " round reports:\n" + run.tail).c_str());
        return;
    }
    std::printf("  round  objects  routines  subscribers  peak KiB  resident KiB\n");
    for (std::size_t i = 0; i < run.rounds.size(); ++i) {
        const RoundFigures& r = run.rounds[i];
        std::printf("  %5zu  %7lld  %8lld  %11lld  %8lld  %12lld\n", i + 1, r.objects, r.routines, r.subscribers,
                    r.peakKiB, r.residentKiB);
    }
    // Round 1 builds what stays (caches, the SDK); growth is measured from round 2 on.
    const RoundFigures& from = run.rounds[rounds > 1 ? 1 : 0];
    const RoundFigures& to = run.rounds.back();
    state.counters["objects_growth"] = static_cast<double>(to.objects - from.objects);
    state.counters["subscribers_growth"] = static_cast<double>(to.subscribers - from.subscribers);
    state.counters["resident_KiB_growth"] = static_cast<double>(to.residentKiB - from.residentKiB);
    state.counters["peak_KiB"] = static_cast<double>(to.peakKiB);
    state.counters["rounds_reported"] = static_cast<double>(run.rounds.size());
}

void BM_SoakInterstitials(benchmark::State& state) {
    const int rounds = static_cast<int>(state.range(0));
    const std::string fillRate = std::to_string(static_cast<double>(state.range(1)) / 100.0);
    SoakRun run;
    for (auto _ : state) run = RunSoak(rounds, fillRate);
    if ((run.status != 0 && run.status != 1) || static_cast<int>(run.rounds.size()) != rounds) {
        state.SkipWithError(("grell exited with " + std::to_string(run.status) + " after " +
                             std::to_string(run.rounds.size()) + " rounds:\n" + run.tail)
                                .c_str());
        return;
    }
    int fewest = -1;
    std::printf("  rounds    interstitials shown (fill rate %s)\n", fillRate.c_str());
    for (int from = 0; from < rounds; from += 50) {
        int shown = 0;
        for (int i = from; i < std::min(rounds, from + 50); ++i)
            shown += run.interstitialsShown[static_cast<std::size_t>(i)];
        std::printf("  %3d-%3d  %d\n", from + 1, std::min(rounds, from + 50), shown);
        if (fewest < 0 || shown < fewest) fewest = shown;
    }
    state.counters["fewest_shown_per_50_rounds"] = fewest;
}

}  // namespace

BENCHMARK(BM_SoakInterstitials)->Args({300, 30})->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_Soak)->Arg(3)->Arg(20)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

BENCHMARK_MAIN();
