#pragma once

#include <functional>
#include <utility>

#include "engine/action/Actions.h"
#include "game/data/level/elements/ClearableElementData.h"
#include "game/elements/ElementSprite.h"

namespace game {

/// An element that can be hit. A hit has three steps, each reported to the layer: `clear` when the board asks for it,
/// `willClear` when it shows, and `didClear` at its end. A lace, a lock or a wrapper takes the hit in its place.
///
/// A kind puts its own hit together from the protected steps:
///
///     if (!beginHit()) return;
///     offerToCollectors();
///     if (!peelLayer()) runClear(shrinkAway());
///     reportBeginClear();
///     hitOtherLayers();
class ClearableSprite : public ElementSprite {
public:
    using ClearCallback = std::function<void(ClearableSprite*)>;

    bool init(ClearableElementData* data) { return ElementSprite::init(data); }
    ClearableElementData* getClearableElementData() const {
        return static_cast<ClearableElementData*>(getElementData());
    }
    ClearableSprite* createAMirrorSprite() override = 0;
    ClearableSprite* asClearable() final { return this; }

    /// Whether it is free to be hit, and not by a wave that has hit it already.
    virtual bool canClearNow();
    virtual void clear();
    /// Clears it whatever layers it has, for the kinds that tell the difference.
    virtual void clearCompletely() { clear(); }
    virtual void willClear();
    virtual void didClear();

    /// Shines and trembles while a same-colour strike is on its way. With `refresh` it shows its new look too.
    virtual void playClearBySameLight(bool refresh);
    virtual void playClearBySameLightDis();

    ClearCallback beginClearCallback;
    ClearCallback willClearCallback;
    ClearCallback didClearCallback;

protected:
    /// Whether a hit picks up jam from its clearer and its cell.
    enum class Jam { Spreads, Ignored };

    /// False, with nothing changed, unless it can be cleared now. Else it is locked, Clearing, and of its clearer's
    /// group.
    bool beginHit(Jam jam = Jam::Spreads);
    /// The same without asking.
    void forceHit(Jam jam = Jam::Spreads);
    /// Adds the element's own worth to the score, for the kinds that the board does not score.
    void scoreItself();
    /// Lets guests and collectors take the element as it is now, after its clear delay.
    void offerToCollectors();

    // Each of these is false when the element has no such layer. Else it takes one off, sets Peeling and runs the
    // whole rest of the hit.

    bool peelLace();
    bool peelLock();
    /// `rest` is a further wait between the new look and `didClear`.
    bool peelWrapper(float rest = 0);
    /// The outermost of the three.
    bool peelLayer() { return peelLace() || peelLock() || peelWrapper(); }
    /// Takes every layer off at once, leaving their effects to `willClear`.
    void stripLayers();

    /// Runs the clear delay, `willClear`, the given actions and functions, and `didClear`.
    template <class... Steps>
    Action* runClear(Steps... steps) {
        return runWillClear(std::move(steps)..., [this] { didClear(); });
    }
    /// The same without `didClear`, for a hit that something else ends.
    template <class... Steps>
    Action* runWillClear(Steps... steps) {
        return runAction(sequence(
            delay(getClearDelay()), [this] { willClear(); }, std::move(steps)...));
    }
    /// Ends a hit with a clip, after which it shows its new look (unless it goes) and calls `didClear`.
    void playClipThenRest(std::string_view clip);
    /// A step that calls `refreshSprite`.
    Action* refreshStep();
    /// How an element leaves whole: it swells a little and shrinks to nothing.
    static Action* shrinkAway();
    /// How an element is drawn into the special that its match makes.
    Action* flyIntoSpecial();

    void reportBeginClear();
    /// Passes the hit on to the covers in the other layers of its cell.
    void hitOtherLayers();

    /// The new look of a target of a same-colour strike.
    virtual void refreshForSameLight() { refreshSprite(); }
    /// The burst with which a special is born.
    void playCreationBurst();

    float getClearDelay() const { return getClearableElementData()->getClearDelay(); }
    bool isClearing() const { return getStatus() == ElementStatus::Clearing; }
    bool isPeeling() const { return getStatus() == ElementStatus::Peeling; }

    /// What the running hit has taken off; `willClear` shows it and resets these.
    bool isLockPeeled = false;
    bool isWrapperPeeled = false;
    bool isLacingPeeled = false;

private:
    void beginPeel();
    void playWrapperPeel();

    SkeletonAnimation* sameLightSpine = nullptr;
};

}  // namespace game
