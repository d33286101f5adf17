#pragma once
// The interstitial placements of a scene: the three level placements, and the middle
// placements that the ad scheduler rotates through at random, never the same twice running.

#include <string>
#include <vector>

#include "Engine/Core/Component.h"

class AdDataRotator : public engine::Component {
public:
    // Scene settings: ad-unit identifiers (16 lowercase hexadecimal digits).
    std::vector<std::string> interRotatedData;
    std::string levelStartInter;
    std::string levelWinInter;
    std::string levelLooseInter;

    // The next middle placement, drawn from the engine's random generator and never the one
    // handed out last. Logs "current Ad Placement Index" + the index. With a single entry
    // that entry comes back every time; with none the result is empty and a warning is logged.
    std::string getMiddleInterData();
    std::string _getLevelStartInter() const { return levelStartInter; }
    std::string _getLevelWinInter() const { return levelWinInter; }
    std::string _getLevelLooseInter() const { return levelLooseInter; }
    // A uniform integer in [start, end) from the engine's random generator.
    int randomIndex(int start, int end) const;

    void VisitFields(engine::FieldVisitor& visitor) override;

private:
    // Index handed out last; 0 until the first pick. It is not reset when the rotator starts:
    // the scheduler may pick before that, and a reset would let its pick come straight back.
    int lastIndex = 0;
};
