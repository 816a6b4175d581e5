#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "tools/bake/jobs/Job.h"

namespace bake {

/// What earlier runs put into an asset folder. Files that the baker did not write are never touched.
class Ledger {
public:
    explicit Ledger(std::filesystem::path folder);

    /// Whether the last run was whole, had this stamp, and all its files are still there.
    bool isComplete(const std::string& stamp) const;
    /// Whether the folder has the files that a job makes from a key's digest.
    bool holds(const std::string& job, const std::string& keyDigest) const;
    void write(const std::string& job, const std::string& keyDigest, const Outputs& outputs);
    void forgetAllBut(const std::set<std::string>& jobs);
    /// Removes the files that no job makes any more and returns their number.
    int sweep();
    /// An empty stamp says that the run was not whole.
    void save(const std::string& stamp) const;

    int size() const { return static_cast<int>(entries.size()); }

private:
    struct Entry {
        std::string keyDigest;
        std::vector<std::string> files;
    };

    static std::string lineOf(const std::string& job, const Entry& entry);
    bool isPresent(const Entry& entry) const;
    void record(const std::string& job, const Entry& entry);

    std::filesystem::path folder;
    std::string lastStamp;
    std::map<std::string, Entry> entries;
    std::set<std::string> everWritten;
    mutable std::mutex mutex;
};

}  // namespace bake
