/*
 * Turns the hand-made tutorials into asset files: the table of guides, and one calibrated level at
 * a time. Each writer opens its own Session and points it at the folder of sources through
 * startFromSources. A level is drawn, checked, calibrated and then written, and a failed check or
 * calibration throws before its file is touched.
 */
#include "tools/gametool/tutorials/TutorialSources.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "engine/io/Files.h"
#include "engine/io/Plist.h"
#include "game/config/ConfigFiles.h"
#include "game/config/DataConfig.h"
#include "tools/gametool/check/LevelChecks.h"
#include "tools/gametool/levels/Calibrator.h"
#include "tools/gametool/levels/LevelFile.h"
#include "tools/gametool/tutorials/GuideFile.h"
#include "tools/gametool/tutorials/Tutorial.h"

namespace gametool {

namespace {

/// Every player meets these levels, so they are measured more closely than the rest.
constexpr int kCalibrationRuns = 200;
/// A beginner needs more moves than the bot, and should have some left to see the closing bonus.
constexpr int kFewestMovesForBeginners = 20;

// Gathers the problems in a list but throws only the first of them.
void requireSound(int number, VLDictionary* record) {
    std::vector<std::string> problems;
    checkLevel(number, record, Findings(problems));
    if (!problems.empty()) throw std::runtime_error(problems.front());
}

}  // namespace

void startFromSources(Session& session, const std::string& sources) {
    session.start();
    // Comes before loadSources, which has to find the folder already on the search path.
    files::addSearchPath(std::filesystem::absolute(sources).string(), true);
    DataConfig::shareInstance()->loadSources();
}

void writeGuides(const std::string& sources) {
    Session session;
    startFromSources(session, sources);
    const std::string path = sources + configfiles::kGuides;
    files::createFolders(files::folderOf(path));
    // The old table is read by its relative name, through the search path, while the new one goes
    // to the full path inside the folder.
    const Value table = guideTable(plist::read(configfiles::kGuides));
    if (!plist::write(path, table)) throw std::runtime_error("cannot write " + path);
}

std::string writeTutorialLevel(int number, const std::string& sources) {
    const std::vector<Tutorial> tutorials = allTutorials();
    const auto tutorial = std::ranges::find(tutorials, number, &Tutorial::level);
    if (tutorial == tutorials.end()) throw std::runtime_error("nobody has drawn this level");

    Session session;
    startFromSources(session, sources);
    const RefPtr record(levelRecord(tutorial->drawing()));
    requireSound(number, record);
    const int fewest = number <= kLastGentleLevel ? kFewestMovesForBeginners : kFewestMoves;
    const Calibration calibration =
        calibrate(session, number, record, {.fewestMoves = fewest, .runs = kCalibrationRuns});
    if (!calibration.fits()) throw std::runtime_error(describe(calibration));
    // Changes the record in place, so it has to come before the text is made from it.
    applyCalibration(calibration, number, record);
    writeLevelFile(sources + configfiles::levelSource(number), levelFileText(record));
    return describe(calibration);
}

}  // namespace gametool
