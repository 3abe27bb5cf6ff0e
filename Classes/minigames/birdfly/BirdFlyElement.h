// What the bird meets in the sky, and the rules for what comes when.
#pragma once

#include "Classes/Prelude.h"

class BirdFlyElement : public Sprite {
public:
    enum class Kind { heart, whiteBalloon, blackBalloon, darkCloud };

    struct Traits {
        const char* picture;
        const char* string;  ///< balloons hang one, rise, and bounce the bird
        int bonusFrames;
        const char* label;
        const char* sound;
        float reach;       ///< the share of the two pictures' half sizes within which it is hit
        int fewest, most;  ///< in a group
    };

    /// At a random height that suits its kind.
    static BirdFlyElement* create(Kind kind) { return build<BirdFlyElement>(kind); }
    bool init(Kind elementKind);

    /// The kind of the next group, once the bird has come this far.
    static Kind kindAt(float distance);
    static const Traits& traitsOf(Kind kind);

    Kind kind() const { return kind_; }
    const Traits& traits() const { return traitsOf(kind_); }
    /// Balloons start to rise shortly before they come into view.
    void MoveProcess();
    bool isLeftBehindBy(const Node* bird) const;
    bool isHitBy(const Node* bird) const;

private:
    Kind kind_ = Kind::heart;
    float riseSpeed = 0;
};
