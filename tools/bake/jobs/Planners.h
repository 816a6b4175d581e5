#pragma once

#include <vector>

#include "tools/bake/jobs/Job.h"

namespace bake {

class Report;
class Sources;
class Studio;
struct Image;

/// What a planner reads, and where it puts its jobs. The sources and the studio outlive the jobs.
struct Plan {
    const Sources& sources;
    const Studio& studio;
    Report& report;
    std::vector<Job> jobs;
};

/// The work of writing one file whose bytes are already known.
Work verbatim(const std::string& path, const std::string& bytes);

/// The frame list and the texture of a sheet; `ending` is the texture's.
Outputs sheetFiles(const std::string& path, const std::string& ending, const std::vector<std::string>& names,
                   const std::vector<Image>& images);

/// Sheets, loose pictures and bitmap fonts.
void planPictures(Plan& plan);
void planTexts(Plan& plan);
void planFonts(Plan& plan);
/// Files that the game reads as they are written.
void planCopies(Plan& plan);

/// Runs every planner.
void planEverything(Plan& plan);

}  // namespace bake
