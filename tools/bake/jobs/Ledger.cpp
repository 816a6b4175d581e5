/*
 * Records in a log inside the asset folder which files each job wrote and for which key digest, so
 * that a run can skip finished jobs and delete leftovers. The constructor loads the log; worker
 * threads then call holds and write, which share the entries under the mutex. The other public
 * methods take no lock and need the workers to be idle. forgetAllBut has to come before sweep,
 * which spares whatever the entries still list.
 */
#include "tools/bake/jobs/Ledger.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "tools/bake/Files.h"
#include "tools/bake/source/Scope.h"

namespace bake {
namespace {

/// The stamp, then one line of tab-separated fields for each job: its name, its key's digest and its files.
/// A later line about a job replaces an earlier one.
constexpr std::string_view kFileName = ".baked";

}  // namespace

Ledger::Ledger(std::filesystem::path assetFolder) : folder(std::move(assetFolder)) {
    std::istringstream lines(tryReadFile(folder / kFileName).value_or(""));
    std::getline(lines, lastStamp);
    for (std::string line; std::getline(lines, line);) {
        const std::vector<std::string> fields = splitList(line, '\t');
        if (fields.size() < 2) continue;
        entries[fields[0]] = {fields[1], {fields.begin() + 2, fields.end()}};
        // Lines that a later one replaces count here too, so sweep can still find files that a job
        // used to make.
        everWritten.insert(fields.begin() + 2, fields.end());
    }
}

bool Ledger::isPresent(const Entry& entry) const {
    return std::ranges::all_of(entry.files, [&](const auto& file) { return std::filesystem::exists(folder / file); });
}

bool Ledger::isComplete(const std::string& stamp) const {
    return stamp == lastStamp && std::ranges::all_of(entries, [&](const auto& job) { return isPresent(job.second); });
}

bool Ledger::holds(const std::string& job, const std::string& keyDigest) const {
    const std::scoped_lock lock(mutex);
    const auto entry = entries.find(job);
    return entry != entries.end() && entry->second.keyDigest == keyDigest && isPresent(entry->second);
}

void Ledger::write(const std::string& job, const std::string& keyDigest, const Outputs& outputs) {
    Entry entry;
    for (const Output& output : outputs) entry.files.push_back(output.path);
    // Should the run be cut short, these files count as unknown and not as what they were before.
    record(job, entry);
    // Written outside the lock, so that other jobs can go on meanwhile. record locks for itself,
    // and a std::mutex must not be locked twice by one thread.
    for (const auto& [path, bytes] : outputs) writeFile(folder / path, bytes);
    entry.keyDigest = keyDigest;
    record(job, entry);
}

void Ledger::record(const std::string& job, const Entry& entry) {
    const std::scoped_lock lock(mutex);
    entries[job] = entry;
    std::ofstream(folder / kFileName, std::ios::app) << lineOf(job, entry);
}

std::string Ledger::lineOf(const std::string& job, const Entry& entry) {
    // A tab or line break inside a name or path would split the line wrongly on loading, so
    // neither may hold one.
    std::string line = job + '\t' + entry.keyDigest;
    for (const std::string& file : entry.files) line += '\t' + file;
    return line + '\n';
}

void Ledger::forgetAllBut(const std::set<std::string>& jobs) {
    std::erase_if(entries, [&](const auto& entry) { return !jobs.contains(entry.first); });
}

int Ledger::sweep() {
    std::set<std::string> current;
    for (const auto& [job, entry] : entries) current.insert(entry.files.begin(), entry.files.end());
    return static_cast<int>(std::ranges::count_if(everWritten, [&](const std::string& file) {
        // remove gives false for a file that is already gone, so only real deletions are counted.
        return !current.contains(file) && std::filesystem::remove(folder / file);
    }));
}

void Ledger::save(const std::string& stamp) const {
    std::string text = stamp + '\n';
    for (const auto& [job, entry] : entries) text += lineOf(job, entry);
    writeFile(folder / kFileName, text);
}

}  // namespace bake
