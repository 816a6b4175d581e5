/*
 * Letter animations that mostly share one pattern: put the letters into a starting state (off the
 * screen, scaled to nothing or transparent), then run actions that bring them to rest. The fly-ins
 * and the drop use relative moves, so the first offset and the later move must cancel out exactly.
 * Effects that go through the sequential runners take the duration as the spread of the letters'
 * starts, so they last longer than it. The reveal, the spin and the vortex start all letters at
 * once and use it as the time of the motion itself.
 */
#include <array>
#include <cmath>

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "game/ui/LabelAnimated.h"
#include "vantrel2d/value/VLRandom.h"

namespace game {
namespace {

// The last tint is white and nothing here restores the text colours, so a letter stays white after
// its 8 * 0.2 = 1.6 seconds.
constexpr std::array kRainbow{Color(255, 0, 0), Color(255, 153, 51), Color(255, 255, 0),  Color(0, 255, 0),
                              Color(0, 0, 255), Color(102, 0, 204),  Color(255, 51, 255), kWhite};

// Each flight takes one second whatever the effect's duration, which spreads only the starts.
LabelAnimated::LetterAction flyBy(Vec2 way) {
    return [way] { return easeExponentialOut(moveBy(1, way)); };
}

Action* swell() { return sequence(scaleTo(0.2f, 1.5f), scaleTo(0.2f, 1)); }

/// Moves a letter to an x and returns where it was.
Vec2 displace(Sprite* letter, float x) {
    const Vec2 home = letter->getPosition();
    letter->setPositionX(x);
    return home;
}

/// Whole clockwise circles that start on the right of their centre, or on its left.
Action* circles(int loops, float radius, bool startsRight, float quarterSeconds) {
    // One quarter of a circle, in units of its radius. The chord leads from the start of the arc
    // to its end, and the bulge points away from the centre. The four chords add up to zero, so
    // whole circles bring a letter back to its place.
    struct Quarter {
        Vec2 chord;
        Vec2 bulge;
    };
    static constexpr std::array kQuarters{Quarter{{-1, -1}, {1, -1}}, Quarter{{-1, 1}, {-1, -1}},
                                          Quarter{{1, 1}, {-1, 1}}, Quarter{{1, -1}, {1, 1}}};
    const float bulge = radius * (1 - std::sqrt(0.5f));
    ActionList arcs;
    for (int i = 0; i < loops * 4; ++i) {
        // Two quarters further on is the opposite side: from the right the first chord goes down
        // and left, from the left it goes up and right.
        const Quarter& quarter = kQuarters[(i + (startsRight ? 0 : 2)) % 4];
        // The straight move and the bulge run together. The bulge goes out for half the time and
        // back for the other half, so it bends the path without changing where the quarter ends.
        arcs.push_back(together(moveBy(quarterSeconds, quarter.chord * radius),
                                sequence(easeSineOut(moveBy(quarterSeconds / 2, quarter.bulge * bulge)),
                                         easeSineIn(moveBy(quarterSeconds / 2, quarter.bulge * -bulge)))));
    }
    return easeSineOut(sequence(arcs));
}

}  // namespace

// With a screen 1000 wide and the label at scale 2, this gives 500, which the label's scale turns
// back into 1000. Scale 0 has no such inverse and takes the plain size.
Size LabelAnimated::screenSize() const { return getScale() == 0 ? winSize() : winSize() / getScale(); }

void LabelAnimated::animateInTypeWriter(float duration, bool remove, Done done) {
    setAllCharsScale(0);
    // A scaling that takes no time makes each letter appear at once when its turn comes.
    runActionOnAllSpritesSequentially([] { return scaleTo(0, 1); }, duration, remove, std::move(done));
}

void LabelAnimated::animateInFlyInFromLeft(float duration) {
    offsetAllCharsPositionBy(screenSize().at(-1, 0));
    runActionOnAllSpritesSequentially(flyBy(screenSize().at(1, 0)), duration);
}

void LabelAnimated::animateInFlyInFromRight(float duration) {
    offsetAllCharsPositionBy(screenSize().at(1, 0));
    runActionOnAllSpritesSequentiallyReverse(flyBy(screenSize().at(-1, 0)), duration);
}

void LabelAnimated::animateInFlyInFromTop(float duration) {
    offsetAllCharsPositionBy(screenSize().at(0, 1));
    runActionOnAllSpritesSequentially(flyBy(screenSize().at(0, -1)), duration);
}

void LabelAnimated::animateInFlyInFromBottom(float duration) {
    offsetAllCharsPositionBy(screenSize().at(0, -1));
    runActionOnAllSpritesSequentially(flyBy(screenSize().at(0, 1)), duration);
}

void LabelAnimated::animateInDropFromTop(float duration) {
    // Read once, so that the lift and the fall are the same distance.
    const Vec2 height = screenSize().at(0, 1);
    offsetAllCharsPositionBy(height);
    runActionOnAllSpritesSequentially([height] { return easeBounceOut(moveBy(1, -height)); }, duration);
}

void LabelAnimated::animateInSwell(float duration) {
    setAllCharsScale(0);
    animateSwell(duration);
}

void LabelAnimated::animateSwell(float duration) { runActionOnAllSpritesSequentially(swell, duration); }

void LabelAnimated::animateRainbow(float duration) {
    const auto allColors = [] {
        ActionList tints;
        for (const Color tint : kRainbow) tints.push_back(tintTo(0.2f, tint));
        return sequence(tints);
    };
    runActionOnAllSpritesSequentially(allColors, duration);
}

void LabelAnimated::flyPastAndRemove() {
    // On a screen 1000 wide the drift is 50 and the dash 975. A letter starts 1000 to the left of
    // its place, dashes to -25, drifts to 25 while it swells, and dashes on to 1000. The two
    // scalings of 0.45 seconds fill the 0.9 of the drift.
    const Vec2 drift = screenSize().at(0.05f, 0);
    const Vec2 dash = screenSize().at(1, 0) - drift / 2;
    const auto flyPast = [drift, dash] {
        return sequence(easeExponentialInOut(moveBy(0.5f, dash)),
                        together(moveBy(0.9f, drift), sequence(scaleTo(0.45f, 1.5f), scaleTo(0.45f, 1))),
                        easeExponentialInOut(moveBy(0.5f, dash)));
    };
    offsetAllCharsPositionBy(screenSize().at(-1, 0));
    runActionOnAllSpritesSequentiallyReverse(flyPast, 0.7f, true);
}

void LabelAnimated::animateInRevealFromLeft(float duration) {
    const std::vector<Sprite*> sprites = allLetters();
    if (sprites.empty()) return;
    setAllCharsOpacity(0);
    Sprite* first = sprites.front();
    first->setOpacity(255);
    // The other letters start at the first one's x, so it is raised to cover them while they slide
    // out.
    first->setZOrder(first->getZOrder() + 10);
    first->runAction(delay(duration));
    for (Sprite* letter : sprites) {
        if (letter == first) continue;
        const Vec2 home = displace(letter, first->getPositionX());
        letter->runAction(easeExponentialOut(together(moveTo(duration, home), fadeIn(duration))));
    }
}

void LabelAnimated::animateJump(float stagger, float height, float jumpTime) {
    // The jump has no displacement, so each letter lands where it took off.
    runActionOnAllSpritesSequentially([=] { return jumpBy(jumpTime, {}, height); }, stagger);
}

void LabelAnimated::animateStretchElastic(float stretchTime, float returnTime, float factor) {
    for (Sprite* letter : allLetters()) {
        // The factor also decides which point stays put. With a width of 400 and a factor of 2, x
        // 0 goes to -200, 200 stays and 400 goes to 600: a spread around the middle.
        const Vec2 home = letter->getPosition();
        letter->runAction(sequence(moveTo(stretchTime, {(home.x - getWidth() / 4) * factor, home.y}),
                                   easeElasticOut(moveTo(returnTime, home), 0.3f)));
    }
}

void LabelAnimated::animateInSpin(float duration, int turns) {
    const float degrees = 360.f * turns;
    setAllCharsOpacity(0);
    for (Sprite* letter : allLetters()) {
        const Vec2 home = displace(letter, getWidth() / 2);
        // The letters turn against the label with the same easing and time, which keeps them
        // upright while the whole text turns. Change one rotation and the other must follow.
        letter->runAction(together(easeExponentialOut(moveTo(duration, home)),
                                   easeSineOut(rotateBy(duration, -degrees)), fadeIn(duration)));
    }
    runAction(easeSineOut(rotateBy(duration, degrees)));
}

void LabelAnimated::animateInVortex(bool remove, bool trails, float duration, int turns) {
    // The opacity is read before it is cleared. In the other order the label would fade to 0 and
    // stay invisible.
    runAction(fadeTo(duration / 4, getOpacity()));
    setOpacity(0);
    if (trails) addVortexTrails(duration, turns);

    int index = 0;
    for (Sprite* letter : allLetters()) {
        // Neighbours get different numbers of circles: with 3 turns the first six letters make 2,
        // 3, 2, 4, 2 and 3.
        const int loops = index % 2 == 0 ? turns - 1 : index % 3 == 0 ? turns + 1 : turns;
        const float seconds = duration + VLRandom::randomIntBetween(0, 9) / 10.f;
        const float fromCenter = letter->getPositionX() - getWidth() / 2;
        // With a single turn the even letters have no circles. They stay in place, and the
        // division by loops is skipped.
        if (loops > 0) letter->runAction(circles(loops, std::abs(fromCenter), fromCenter > 0, seconds / loops / 4));
        ++index;
    }
    // With a duration of 1 the slowest letter stops after at most 1.9 seconds, and the label
    // leaves after 3.
    if (remove) runAction(sequence(delay(3 * duration), removeSelf()));
}

void LabelAnimated::addVortexTrails(float duration, int turns) {
    if (!getParent()) return;
    for (int k = 1; k <= 3; ++k) {
        auto* trail =
            getParent()->addChildAt(make<LabelAnimated>(getString(), getFontFile(), getFormat()), getPosition());
        if (!trail) return;
        trail->setNormalTextColor(normalColor);
        // The opacities are 100, 50 and 33. They must be set before the vortex starts, because it
        // fades to the opacity it finds.
        trail->setOpacity(100 / k);
        // A trail removes itself and makes no trails of its own, which ends the recursion after
        // one level.
        trail->animateInVortex(true, false, duration, turns);
    }
}

}  // namespace game
