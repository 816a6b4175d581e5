/*
 * Flattens a parsed sound statement into a Score whose sweeps and phrases carry absolute start
 * times in seconds. ScoreReader first reads the options of the whole sound, since the tempo sets
 * the length of the beat that later times are multiplied by. It then walks the children: readBlock
 * adds up what the surrounding calls contribute and hands each statement to readPhrase, readSweep
 * or callRecipe, and callRecipe enters readBlock again with the recipe's body. The results collect
 * in one shared Score, which Score::key can write out as text.
 */
#include "tools/bake/sound/Score.h"

#include <cmath>
#include <optional>

#include "tools/bake/sound/Notation.h"

namespace bake {
namespace {

// Statements directly in the sound have depth 1 and each call adds 1, so sixteen nested calls pass
// and the seventeenth fails.
constexpr int kDeepestCall = 16;
constexpr double kBeatsPerBar = 4;

// Tried before the recipes are searched, so a recipe with the name of a wave would not be reached.
std::optional<Sweep::Wave> waveNamed(std::string_view name) {
    if (name == "sine") return Sweep::Wave::Sine;
    if (name == "triangle") return Sweep::Wave::Triangle;
    if (name == "saw") return Sweep::Wave::Saw;
    if (name == "noise") return Sweep::Wave::Noise;
    return std::nullopt;
}

class ScoreReader {
public:
    ScoreReader(const Statement& sound, const Scope& scope, const Recipes& recipes)
        : recipes(recipes),
          beat(60 / numberOption(sound, scope, "tempo", 60)),
          swing(numberOption(sound, scope, "swing", 0)) {
        requireKnownOptions(sound, "level room tempo swing loop max");
        score.level = numberOption(sound, scope, "level", -18);
        score.room = numberOption(sound, scope, "room", 0.12);
        // Loop is given in beats but max in seconds: at tempo 120 a beat is 0.5 s, so loop 16
        // becomes 8 s.
        score.loopSeconds = numberOption(sound, scope, "loop", 0) * beat;
        score.maxSeconds = numberOption(sound, scope, "max", 1.5);
        readBlock(sound.children, scope, {});
    }

    Score score;

private:
    /// What the calls round a statement add to it.
    struct Context {
        Voice voice;
        double shift = 0;
        int depth = 0;
    };

    void readBlock(const std::vector<Statement>& statements, const Scope& outer, const Context& around) {
        Scope variables = outer.inner();
        forEachStatement(statements, variables, [&](const Statement& statement, const Scope& scope) {
            // Start, pan and shift add up through nested calls, while gain multiplies. At tempo
            // 60, a statement at 1 with gain 0.5, inside a call at 4 with gain 0.5, starts at 5 s
            // with gain 0.25.
            const Context context{{around.voice.start + numberOption(statement, scope, "at", 0) * beat,
                                   around.voice.gain * numberOption(statement, scope, "gain", 1),
                                   around.voice.pan + numberOption(statement, scope, "pan", 0)},
                                  around.shift + numberOption(statement, scope, "shift", 0),
                                  around.depth + 1};
            // Tests the sum, so a negative "at" inside a recipe is fine as long as the call itself
            // comes late enough.
            if (context.voice.start < 0) statement.fail("nothing can sound before the start");
            if (statement.head == "play") return readPhrase(statement, scope, context);
            if (const auto wave = waveNamed(statement.head)) return readSweep(*wave, statement, scope, context);
            callRecipe(statement, scope, context);
        });
    }

    void callRecipe(const Statement& call, const Scope& scope, const Context& context) {
        const Recipes::Recipe* recipe = recipes.find(call.head, call);
        if (!recipe) call.fail("unknown statement or recipe '" + call.head + "'");
        // Must come before the body is read, because a recipe that calls itself would otherwise
        // recurse until the stack runs out.
        if (context.depth > kDeepestCall) call.fail("recipes call each other without end");
        requireKnownOptions(call, "at gain pan shift", recipe->definition);
        // The body builds on the scope kept with the recipe, not on the caller's; the caller's
        // scope is only handed to bind along with the call's words.
        Scope variables = recipe->scope.inner();
        recipe->bind(call, call.words, scope, variables);
        readBlock(recipe->definition->children, variables, context);
    }

    void readSweep(Sweep::Wave wave, const Statement& statement, const Scope& scope, const Context& context) {
        requireKnownOptions(statement, "at gain pan shift attack decay q grains ring wobble");
        if (statement.words.size() != 2) statement.fail("expected '" + statement.head + " PITCHES LENGTH'");
        Sweep sweep{context.voice, wave, scope.number(statement.words[1]) * beat, {}};
        for (const std::string& pitch : splitList(scope.value(statement.words[0]))) {
            // Shift counts semitones, so 12 turns 440 Hz into 880 Hz and -12 into 220 Hz.
            sweep.hertz.push_back(hertzOf(pitch) * std::exp2(context.shift / 12));
        }
        sweep.attack = numberOption(statement, scope, "attack", 0.003);
        sweep.decay = numberOption(statement, scope, "decay", 4);
        sweep.sharpness = numberOption(statement, scope, "q", 1);
        sweep.grains = numberOption(statement, scope, "grains", 0);
        if (const auto* ring = statement.option("ring")) std::tie(sweep.ringRatio, sweep.ringDepth) = scope.pair(*ring);
        if (const auto* wobble = statement.option("wobble")) {
            std::tie(sweep.wobbleRate, sweep.wobbleDepth) = scope.pair(*wobble);
        }
        // The envelope divides by the attack and by the duration less the attack, and the noise
        // filter divides by the sharpness, so none of these may be zero.
        if (sweep.attack <= 0 || sweep.duration <= sweep.attack || sweep.sharpness <= 0) {
            statement.fail("attack and q must be above 0, and the length above the attack");
        }
        score.sweeps.push_back(std::move(sweep));
    }

    void readPhrase(const Statement& statement, const Scope& scope, const Context& context) {
        requireKnownOptions(statement, "at gain pan shift step hold times");
        if (statement.words.size() < 2) statement.fail("expected 'play INSTRUMENT NOTES'");
        Phrase phrase{context.voice, programOf(scope.value(statement.words[0])), {}};
        const double step = numberOption(statement, scope, "step", 0.5);
        // Swing applies only at a step of exactly half a beat. Drums ignore the shift because
        // their keys choose instruments, not pitches; for other programs the cast drops any
        // fraction, so 1.5 shifts by 1.
        const Articulation how{step * beat, kBeatsPerBar * beat, numberOption(statement, scope, "hold", 0.95),
                               step == 0.5 ? swing : 0,
                               phrase.program == Phrase::kDrums ? 0 : static_cast<int>(context.shift)};
        std::vector<std::string> words;
        for (const std::string& word : std::span(statement.words).subspan(1)) words.push_back(scope.interpolate(word));
        double end = 0;
        // Each round starts where appendNotes said the last one ended. A fraction counts as a
        // whole round: times 2.5 plays three, and 0 plays none.
        for (double round = numberOption(statement, scope, "times", 1); round > 0; --round) {
            end = appendNotes(phrase, words, how, end);
        }
        if (!phrase.notes.empty()) score.phrases.push_back(std::move(phrase));
    }

    const Recipes& recipes;
    double beat;
    double swing;
};

}  // namespace

// A new field that affects the sound must be added here too, or two different sounds would share
// one text.
std::string Score::key() const {
    std::string text;
    // The blank after each number keeps 1 and 23 from reading the same as 12 and 3.
    const auto add = [&text](auto... numbers) { ((text += formatNumber(numbers) + ' '), ...); };
    add(level, room, loopSeconds, maxSeconds);
    for (const Sweep& it : sweeps) {
        text += "\nsweep ";
        add(it.start, it.gain, it.pan, static_cast<int>(it.wave), it.duration, it.attack, it.decay, it.sharpness);
        add(it.grains, it.ringRatio, it.ringDepth, it.wobbleRate, it.wobbleDepth);
        for (const double hertz : it.hertz) add(hertz);
    }
    for (const Phrase& it : phrases) {
        text += "\nphrase ";
        add(it.start, it.gain, it.pan, it.program);
        for (const Phrase::Note& note : it.notes) add(note.start, note.duration, note.key, note.velocity);
    }
    return text;
}

Score readScore(const Statement& sound, const Scope& scope, const Recipes& recipes) {
    Score score = ScoreReader(sound, scope, recipes).score;
    // Phrases without notes were dropped while reading, so a sound made of nothing else fails here
    // as well.
    if (score.sweeps.empty() && score.phrases.empty()) sound.fail("nothing sounds");
    return score;
}

}  // namespace bake
