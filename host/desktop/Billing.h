#pragma once

#include <string>

#include "host/desktop/Answers.h"
#include "host/desktop/JavaClass.h"
#include "host/desktop/Prompts.h"

namespace host {

/// Stands in for the app store. It charges nothing.
class Billing {
public:
    struct Order {
        std::string product;
        std::string id;
    };

    /// The store remembers the last order across the game's restarts, so that lives with the caller.
    Billing(JavaClasses& classes, Prompts& prompts, const Answers& answers, Order& lastOrder);

    /// Completes a pending order, or delivers a completed one once more.
    void deliverLastOrder() const;

private:
    void purchase(const std::string& product);
    void settle(const std::string& product, Answers::Purchase outcome);

    Prompts& prompts;
    const Answers& answers;
    Order& lastOrder;
};

}  // namespace host
