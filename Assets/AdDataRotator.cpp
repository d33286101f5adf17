/*
 * Draws a middle placement at random by index and remembers that index, so the next draw can
 * exclude it; the level placements are plain fields with no such memory.
 */
#include "Assets/AdDataRotator.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"

void AdDataRotator::VisitFields(engine::FieldVisitor& visitor) {
    visitor.Field("interRotatedData", interRotatedData);
    visitor.Field("levelStartInter", levelStartInter);
    visitor.Field("levelWinInter", levelWinInter);
    visitor.Field("levelLooseInter", levelLooseInter);
}

int AdDataRotator::randomIndex(int start, int end) const { return engine::Random::Range(start, end); }

std::string AdDataRotator::getMiddleInterData() {
    const int count = static_cast<int>(interRotatedData.size());
    if (count == 0) {
        engine::Log::Warning("AdDataRotator on " + gameObject().Path() +
                             ": interRotatedData is empty; no middle placement to hand out.");
        return {};
    }
    int index = 0;
    // With one entry there is nothing to rotate to: redrawing until it differs would never end.
    if (count > 1) {
        // The first draw is compared with the initial 0 as well: with three entries it yields 1 or
        // 2, and after a 2 the next is 0 or 1. The upper bound is exclusive, so the index stays
        // within the list.
        do {
            index = engine::Random::Range(0, count);
        } while (index == lastIndex);
    }
    lastIndex = index;
    engine::Log::Info("current Ad Placement Index" + std::to_string(index));
    return interRotatedData[static_cast<std::size_t>(index)];
}
