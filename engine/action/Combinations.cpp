/*
 * Builds actions out of other actions: in a row, side by side, or over and over. Each holds
 * references to its parts, works out its duration from theirs when it is made, and overrides
 * `seek` to give a part the time since that part's own start. The combination itself starts, seeks
 * and completes its parts, and stopping it stops what still plays.
 */
#include <algorithm>
#include <limits>

#include "engine/action/Actions.h"

namespace engine {
namespace {

using Parts = std::vector<RefPtr<Action>>;

Parts withoutNulls(const ActionList& list) {
    Parts parts;
    parts.reserve(list.size());
    for (Action* action : list)
        if (action) parts.emplace_back(action);
    return parts;
}

class Sequence final : public Action {
public:
    explicit Sequence(const ActionList& list) : parts(withoutNulls(list)) {
        for (const RefPtr<Action>& part : parts) setDuration(getExactDuration() + part->getExactDuration());
    }

    void seek(double seconds) override {
        // One seek may pass several parts. With lengths of 0.2, 0 and 0.3, seeking to 0.25
        // completes the first two in order, then starts the third and seeks it to 0.05.
        while (current < parts.size()) {
            Action& part = *parts[current];
            const double length = part.getExactDuration();
            if (!part.isPlaying()) part.start(*getTarget());

            // An ease that overshoots takes the last part beyond its end and back, so only the end itself ends that.
            const bool isLast = current + 1 == parts.size() && length > 0;
            if (isLast ? seconds != getExactDuration() : length > 0 && !reached(seconds, partStart + length))
                return part.seek(seconds - partStart);

            part.complete();
            partStart += length;
            ++current;
        }
    }

private:
    void onStart() override {
        current = 0;
        partStart = 0;
    }

    void onStop() override {
        // Once the last part is complete, `current` equals the size and nothing is left to stop.
        if (current < parts.size()) parts[current]->stop();
    }

    Parts parts;
    std::size_t current = 0;
    double partStart = 0;
};

class Together final : public Action {
public:
    explicit Together(const ActionList& list) : parts(withoutNulls(list)) {
        for (const RefPtr<Action>& part : parts) setDuration(std::max(getExactDuration(), part->getExactDuration()));
    }

    void seek(double seconds) override {
        for (const RefPtr<Action>& part : parts) {
            // A shorter part that has ended is left alone, so it does not set its end state again
            // while the longer ones play on.
            if (!part->isPlaying()) continue;
            // The longest parts follow an overshooting ease beyond their end and back.
            const double length = part->getExactDuration();
            if (length == 0 || (length == getExactDuration() ? seconds == length : reached(seconds, length)))
                part->complete();
            else
                part->seek(seconds);
        }
    }

private:
    void onStart() override {
        for (const RefPtr<Action>& part : parts) part->start(*getTarget());
    }

    void onStop() override {
        for (const RefPtr<Action>& part : parts) part->stop();
    }

    Parts parts;
};

constexpr double kEndless = std::numeric_limits<double>::infinity();

class Repeat final : public Action {
public:
    Repeat(double count, Action& action) : body(&action), times(count) {
        // Infinity times a body of no length is not a number, which `setDuration` would turn into
        // 0, so the endless case is kept apart.
        setDuration(times == kEndless ? kEndless : times * body->getExactDuration());
    }

    void seek(double seconds) override {
        const double length = body->getExactDuration();
        while (passes < times) {
            if (!body->isPlaying()) body->start(*getTarget());
            // The first pass skips the product because 0 times an endless length is not a number
            // either. With a body of 0.4, seeking to 0.9 completes two passes and seeks the third
            // to 0.1.
            const double intoPass = passes > 0 ? seconds - passes * length : seconds;
            if (length > 0 && !reached(intoPass, length)) return body->seek(intoPass);
            ++passes;
            body->complete();
            // Without this the loop would never end, as a body of no length uses up no time.
            if (length == 0 && times == kEndless) return;
        }
    }

private:
    void onStart() override {
        passes = 0;
        // With a count of zero or less the body never starts, and `seek` does nothing.
        if (times > 0) body->start(*getTarget());
    }

    void onStop() override { body->stop(); }

    RefPtr<Action> body;
    double times;
    double passes = 0;
};

}  // namespace

Action* sequence(const ActionList& parts) { return make<Sequence>(parts); }

Action* together(const ActionList& parts) { return make<Together>(parts); }

Action* repeat(int times, Action* action) { return action ? make<Repeat>(times, *action) : nullptr; }

Action* repeatForever(Action* action) { return action ? make<Repeat>(kEndless, *action) : nullptr; }

}  // namespace engine
