/*
 * Turns the statements of a clip into motions and cues. Each handler first gets its clip, which
 * also refuses statements outside clips and unknown options, then finds the pieces that the first
 * word names, and adds records for each piece. The place of a piece in that list is its rank,
 * which sets how far `stagger` delays it. Motion statements are looked up in a table that says
 * which part of a channel's value they write.
 */
#include <algorithm>

#include "tools/bake/anim/RigReader.h"

namespace bake {
namespace {

using Channel = Motion::Channel;

/// A statement that keys a channel: `count` of its values, from `first`.
struct Verb {
    // Compared with the head of the statement; this is what makes a statement a motion.
    std::string_view name;
    Channel channel;
    int first;
    // Also chooses how the word is read: 1 as a number, 2 as a pair, anything else as a colour.
    int count;
};

// Several verbs share a channel and write different parts of it: `y` is the second value of Move,
// `alpha` the fourth of Color.
constexpr Verb kVerbs[] = {
    {"move", Channel::Move, 0, 2},    {"x", Channel::Move, 0, 1},      {"y", Channel::Move, 1, 1},
    {"turn", Channel::Turn, 0, 1},    {"scale", Channel::Scale, 0, 2}, {"scalex", Channel::Scale, 0, 1},
    {"scaley", Channel::Scale, 1, 1}, {"tint", Channel::Color, 0, 3},  {"alpha", Channel::Color, 3, 1}};

const Verb* verbOf(const Statement& statement) {
    const Verb* verb = std::ranges::find(kVerbs, statement.head, &Verb::name);
    return verb == std::end(kVerbs) ? nullptr : verb;
}

Motion::Value readValue(const Verb& verb, const std::string& word, const Scope& scope) {
    // Parts that the verb does not write keep the neutral value: `y` with 5 sets value[1] to 5 and
    // leaves value[0] neutral.
    Motion::Value value = Motion::neutral(verb.channel);
    if (verb.count == 1) {
        value[verb.first] = scope.number(word);
    } else if (verb.count == 2) {
        std::tie(value[0], value[1]) = scope.pair(word);
    } else {
        const Color color = scope.palettes().color(scope.value(word));
        // A tint also brings the colour's own alpha, in the fourth value.
        value = {color.r, color.g, color.b, color.a};
    }
    return value;
}

/// Words are `time:value`, each perhaps followed by the ease that leads to it. A bare value holds from the start.
std::vector<Motion::Key> readKeys(const Verb& verb, std::span<const std::string> words, const Scope& scope,
                                  double duration) {
    std::vector<Motion::Key> keys;
    for (const std::string& word : words) {
        // The first colon splits the word, so the time cannot contain one but the value can.
        const std::size_t colon = word.find(':');
        if (colon != std::string::npos) {
            keys.push_back(
                {scope.number(word.substr(0, colon), duration), readValue(verb, word.substr(colon + 1), scope)});
        } else if (keys.empty()) {
            // Only the first word can be a bare value. After a key, a word without a colon has to
            // be an ease.
            keys.push_back({0, readValue(verb, word, scope)});
        } else if (const auto ease = easeNamed(word.starts_with('{') ? scope.interpolate(word) : word)) {
            // The ease belongs to the key before it: in `0:0 0.5:10 EASE` it shapes the way from 0
            // to 10.
            keys.back().arrival = *ease;
        } else {
            throw std::invalid_argument("'" + word + "' is neither time:value nor an ease");
        }
    }
    if (keys.empty()) throw std::invalid_argument("there are no keys");
    // Equal times pass this test, so two keys may share a moment.
    if (!std::ranges::is_sorted(keys, {}, &Motion::Key::time)) throw std::invalid_argument("the keys are out of order");
    // A first key after the start is led up to from neutral: `0.5:10` alone becomes neutral at 0
    // and 10 at 0.5. This comes after the check for order and cannot upset it.
    if (keys.front().time > 0) keys.insert(keys.begin(), {0, Motion::neutral(verb.channel)});
    return keys;
}

}  // namespace

bool RigReader::isMotion(const Statement& statement) { return verbOf(statement) != nullptr; }

Timing RigReader::timingOf(const Statement& statement, const Scope& scope, const Context& context, std::size_t rank,
                           std::optional<double> natural) {
    const double whole = context.timing.duration();
    // With at=1 and stagger=0.25 the third piece, of rank 2, starts at 1.5. Both options are read
    // against the length of the surrounding timing.
    const double at = numberOption(statement, scope, "at", 0, whole) +
                      numberOption(statement, scope, "stagger", 0, whole) * static_cast<double>(rank);
    const double times = numberOption(statement, scope, "times", 1);
    if (times < 1 || times > 1000) statement.fail("times runs from 1 to 1000");
    const std::string* duration = statement.option("dur");
    // The cast drops a fraction, so times=2.7 gives 2; the range was checked before it. An absent
    // `dur` is passed as nullopt beside `natural`, a recipe's own length.
    return context.timing.within(at, static_cast<int>(times),
                                 duration ? std::optional(scope.number(*duration, whole)) : std::nullopt, natural);
}

RigClip& RigReader::clipOf(const Statement& statement, const Context& context) {
    // Must come before the lookup below, as kNone is no index.
    if (context.clip == Piece::kNone) statement.fail("'" + statement.head + "' belongs in a clip");
    requireKnownOptions(statement, "at dur times stagger");
    return rig.clips[context.clip];
}

void RigReader::readMotion(const Statement& statement, const Scope& scope, const Context& context) {
    RigClip& clip = clipOf(statement, context);
    // Never null here, because readStatement comes this way only after isMotion() said yes.
    const Verb& verb = *verbOf(statement);
    const Subject subject = subjectOf(statement, scope);
    for (std::size_t rank = 0; rank < subject.pieces.size(); ++rank) {
        const Timing timing = timingOf(statement, scope, context, rank);
        // The keys are read anew for each piece, since their times are read against the length of
        // that piece's own timing.
        clip.motions.push_back(
            {subject.pieces[rank], verb.channel, timing, readKeys(verb, subject.words, scope, timing.duration())});
    }
}

void RigReader::readVisibility(const Statement& statement, const Scope& scope, const Context& context) {
    RigClip& clip = clipOf(statement, context);
    const Subject subject = subjectOf(statement, scope);
    if (!subject.words.empty()) statement.fail("join several pieces with commas");
    for (std::size_t rank = 0; rank < subject.pieces.size(); ++rank) {
        // Without `dur` the change lasts beyond its timing; with it, the cue ends when the timing
        // does.
        clip.cues.push_back({subject.pieces[rank], statement.head == "show" ? Cue::kShow : Cue::kHide,
                             timingOf(statement, scope, context, rank), !statement.option("dur")});
    }
}

/// Several looks share the time evenly, like the pages of a flip book.
void RigReader::readLookChange(const Statement& statement, const Scope& scope, const Context& context) {
    RigClip& clip = clipOf(statement, context);
    const Subject subject = subjectOf(statement, scope);
    if (subject.words.empty()) statement.fail("expected 'look PIECE LOOK ...'");
    for (std::size_t rank = 0; rank < subject.pieces.size(); ++rank) {
        const Timing whole = timingOf(statement, scope, context, rank);
        // Three looks in 0.6 seconds get 0.2 each and start at 0, 0.2 and 0.4.
        const double page = whole.duration() / static_cast<double>(subject.words.size());
        const std::vector<Look>& looks = rig.pieces[subject.pieces[rank]].looks;
        for (std::size_t i = 0; i < subject.words.size(); ++i) {
            const std::string name = scope.interpolate(subject.words[i]);
            const auto look = std::ranges::find(looks, name, &Look::name);
            if (look == looks.end()) statement.fail("the piece has no look '" + name + "'");
            // Only the last page may stay on, and only if neither `dur` nor `times` sets an end;
            // the earlier pages end with their share of the time.
            const bool lasts = i + 1 == subject.words.size() && !statement.option("dur") && !statement.option("times");
            // The cue stores the position of the look in the piece's list, so looks must not be
            // reordered afterwards.
            clip.cues.push_back({subject.pieces[rank], static_cast<int>(look - looks.begin()),
                                 whole.within(page * static_cast<double>(i), 1, page, {}), lasts});
        }
    }
}

}  // namespace bake
