#pragma once

#include <map>
#include <string>

namespace host {

/// How the stand-in for the Java side behaves. The defaults are those of real play; tools and tests script the rest.
struct Answers {
    enum class Video {
        Complete,
        Skip,         ///< Dismissed without its reward.
        Fail,         ///< Reported as not shown.
        Silent,       ///< Accepted, and never heard of again.
        Unavailable,  ///< None is loaded.
    };
    enum class Purchase {
        Ask,
        Confirm,
        Cancel,
        Pending,  ///< Completed only when `Billing::deliverLastOrder` is called.
        Repeat,   ///< The same order is delivered twice.
        Fail,     ///< The store cannot be reached.
    };

    Video video = Video::Complete;
    Purchase purchase = Purchase::Ask;
    bool timeService = true;
    /// Remote-configuration parameters; they hold over those of the save folder's file.
    std::map<std::string, std::string> remoteConfig;
    /// As in the environment: "de_DE.UTF-8".
    std::string locale = "en";
    /// Whether links really go to the system's browser.
    bool opensLinks = false;
};

}  // namespace host
