#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Id.h"

namespace engine {

class Node;

/// Something that happens to a node over a time, which may be none or endless. Most come from the functions of
/// Actions.h; a new kind overrides `update`, and `onStart` and `onStop` if it has to.
/// An action plays on one node at a time, and may be run again once it has ended.
class Action : public Ref {
public:
    explicit Action(double seconds = 0) : duration(seconds > 0 ? seconds : 0) {}

    float getDuration() const { return static_cast<float>(duration); }
    /// The node that it plays, or last played, on.
    Node* getTarget() const { return target; }
    bool isPlaying() const { return playing; }
    void setTag(Id value) { tag = value.value; }
    int getTag() const { return tag; }

    // For whoever drives an action: the scheduler, and actions made of other actions.

    double getExactDuration() const { return duration; }
    void start(Node& node);
    /// Shows the state so many seconds after the start. Under an ease that may lie a little outside the duration.
    virtual void seek(double seconds);
    /// Shows the exact end state, and stops.
    void complete();
    /// Harmless when not playing. From inside the action's own step it takes effect when that step is done, so calls
    /// that are due in it are still made.
    void stop();

    /// Whether a time counts as having reached a mark, given that neither steps nor durations are exact in binary.
    static bool reached(double seconds, double mark) { return seconds >= mark - 1e-5; }

protected:
    void setDuration(double seconds) { duration = seconds > 0 ? seconds : 0; }

    /// Its turn has come: the place to read start values from the target.
    virtual void onStart() {}
    /// Progress runs from 0 to exactly 1, and beyond both ends under some eases.
    virtual void update(float /*progress*/) {}
    /// It has ended or was stopped. Not called when the target is destroyed first.
    virtual void onStop() {}

private:
    friend class Node;
    friend class Scheduler;

    /// One step of an action that a node runs, to so many seconds after its start.
    void step(double elapsed);

    double duration;
    Node* target = nullptr;
    int tag = kNoTag;
    unsigned runNumber = 0;
    bool playing = false;
    bool stepping = false;
    bool stopRequested = false;
};

/// An action that takes no time and does one thing, once each time its turn comes.
class InstantAction : public Action {
protected:
    virtual void execute() = 0;

private:
    void onStart() final { done = false; }
    void update(float progress) final;

    bool done = false;
};

}  // namespace engine
