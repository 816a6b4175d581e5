#pragma once

#include <functional>
#include <string>

#include "engine/bridge/Bridge.h"
#include "game/app/AppDelegate.h"
#include "host/desktop/Ads.h"
#include "host/desktop/Billing.h"

namespace host {

/// What outlasts a run of the game: the phone that it is installed on.
struct Device {
    std::string saveFolder;
    /// The baked assets; empty for those beside the program.
    std::string assetFolder;
    /// The screen, where no surface is open to give it.
    engine::Size frame{720, 1280};
    Answers answers;
    Billing::Order lastOrder;
    /// Hears every call to the Java side.
    std::function<void(const engine::JavaCall&)> onJavaCall;
};

/// One run of the game, with a stand-in for all that the Java side of a phone would do. The window and the tools both
/// drive the game through it. Destroying it is like killing the process: nothing is saved.
class DesktopHost final : private engine::Bridge {
public:
    explicit DesktopHost(Device& device);
    ~DesktopHost() override;

    game::AppDelegate& getApp() { return *app; }
    Prompts& getPrompts() { return services->prompts; }
    Billing& getBilling() { return services->billing; }

    /// One fixed step of the game, or of the prompt that covers it.
    void step();
    /// The steps that are due after so much real time; returns whether there were any.
    bool advance(double seconds);
    void draw();

    void touch(engine::TouchPhase phase, engine::Vec2 point);
    void pressBack();
    void setInBackground(bool background);
    bool isInBackground() const { return inBackground; }

private:
    struct Services {
        explicit Services(Device& device);

        JavaClasses classes;
        Prompts prompts;
        Ads ads;
        Billing billing;
    };

    std::optional<engine::JavaValue> call(const engine::JavaCall& call) override;
    void stepPrompt(double seconds);

    Device& device;
    std::optional<Services> services;
    std::optional<game::AppDelegate> app;
    bool inBackground = false;
};

}  // namespace host
