#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#if defined(__ANDROID__)
#include <SDL_main.h>  // renames main to SDL_main, which SDL's activity calls
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "App/FirstFrameSignal.h"
#include "App/GameApp.h"
#include "App/Options.h"

#ifndef GRELL_VERSION
#define GRELL_VERSION "0.0.0"
#endif

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    ParsedOptions parsed = ParseOptions(arguments);
    if (const std::optional<int> status = AnswerWithoutTheGame(parsed, GRELL_VERSION)) return *status;
#if defined(__GLIBC__)
    // Blocks of 256 KB and more (the font atlas's pixels, decoded images and sounds, GL's
    // staging copies) are mapped on their own and go back to the system when freed. glibc
    // would otherwise raise this bound to the largest block freed so far and serve later big
    // blocks from the heap, which keeps the pages of every short-lived one: 1.5 MB of peak
    // memory in the level. Steady frames map nothing (a few maps in 200 frames, measured).
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    // Taken before anything starts a process of its own, so that no child inherits it.
    FirstFrameSignal firstFrame = FirstFrameSignal::TakeFromEnvironment();
    try {
        GameApp app(parsed.options, argv[0]);
        if (firstFrame.Armed()) app.OnFirstFramePresented([&firstFrame] { firstFrame.Send(); });
        app.Start();
        return app.Run();
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "grell: %s\n", error.what());
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "grell: %s\n", error.what());
        return 1;
    }
}
