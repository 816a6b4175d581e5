#pragma once

#include <array>
#include <string>

#include "game/Prelude.h"
#include "tools/gametool/levels/Syllabus.h"
#include "tools/gametool/session/Session.h"
#include "vantrel2d/value/VLDictionary.h"

namespace gametool {

struct CalibrationOptions {
    int fewestMoves = kFewestMoves;
    int mostMoves = kMostMoves;
    /// Of the greedy bot, with the seeds from 1 on.
    int runs = 60;
};

struct Calibration {
    enum class Verdict {
        Fits,
        TooEasy,    ///< Won too often with the fewest moves.
        TooHard,    ///< Not won often enough with the most.
        TooAbrupt,  ///< One move makes the difference between too hard and too easy.
        TooLucky,   ///< The random bot does nearly as well.
        RunsDry,    ///< Runs end because no move is left on the board.
    };

    Verdict verdict = Verdict::Fits;
    /// For a level that is too easy or too hard, an estimate of the limit that it would need.
    int moves = 0;
    std::array<int, 3> stars{};
    double winRate = 0;
    double randomWinRate = 0;

    bool fits() const { return verdict == Verdict::Fits; }
};

/// Has the bots play a level, following its tutorial, to find the move limit that brings it into the band of its
/// number, and the scores for its stars. The moves and stars that it has count for nothing. A stuck run is thrown.
Calibration calibrate(Session& session, int number, VLDictionary* record, const CalibrationOptions& options = {});

/// Puts the moves, the stars and the difficulty of the level's number into its record.
void applyCalibration(const Calibration& calibration, int number, VLDictionary* record);

std::string describe(const Calibration& calibration);

}  // namespace gametool
