#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/io/TemporaryFolder.h"
#include "engine/scene/Scene.h"
#include "host/desktop/DesktopHost.h"
#include "vantrel2d/service/VLLanguageType.h"

namespace engine {
class Surface;
}

namespace gametool {

using namespace game;

struct SessionOptions {
    Size frame{720, 1280};
    /// Needed only for pictures; the game runs far faster without.
    bool graphics = false;
    VLLanguageType language = VLLanguageType::English;
    std::uint32_t seed = 1;
    /// A temporary one if empty.
    std::string saveFolder;
    /// The baked assets beside the program if empty.
    std::string assetFolder;
};

/// The real game on the desktop host, on a virtual clock (in UTC) and without sound, for tools and tests to play with.
/// A process has one at a time. What cannot be done is thrown as one line.
class Session {
public:
    explicit Session(const SessionOptions& options = {});
    ~Session();

    // Running

    /// Loads the player and the configuration and shows an empty scene, with no splash. Does nothing if it runs
    /// already.
    void start();
    /// Saves, if the game runs, and then starts it as a player would. Returns once the splash has gone.
    void launch();
    /// Ends the game at once, unsaved. The clocks, the save folder and the host's answers remain.
    void kill() { running.reset(); }
    bool isRunning() const { return running != nullptr; }
    /// Starts the game if need be, and runs this scene; returns after any transition.
    void show(const std::function<Scene*()>& makeScene);

    host::DesktopHost& getHost();
    host::Answers& getAnswers() { return device.answers; }
    /// Every call to the Java side so far.
    const std::vector<JavaCall>& getJavaCalls() const { return javaCalls; }
    void forgetJavaCalls() { javaCalls = {}; }

    // Time

    void step();
    /// Hands every step from now on to a function that must take it, and may time it or draw it. Null ends that.
    using StepWrapper = std::function<void(const std::function<void()>& step)>;
    void wrapSteps(StepWrapper wrapper) { stepWrapper = std::move(wrapper); }
    void wait(double seconds);
    /// Steps until the condition holds; false if it did not within the limit.
    bool waitUntil(const std::function<bool()>& condition, double limitSeconds = kPatience);
    /// Lets time pass in one jump, as if the device had slept.
    void skipTime(double seconds);

    // Looking (see Selector.h). The host's prompt, while there is one, is looked at instead of the scene.

    /// The frontmost match, or null.
    Node* find(const std::string& selector);
    /// Waits for a match to appear, or for all to go.
    Node* waitFor(const std::string& selector, double limitSeconds = kPatience);
    void waitForNo(const std::string& selector, double limitSeconds = kPatience);
    Node* getRoot();
    void savePicture(const std::string& path);

    // Touching: real touches, at points of the design size

    void tap(Vec2 point);
    /// Waits until the node is there and has settled and its button is enabled, then taps its middle.
    void tap(const std::string& selector);
    void drag(Vec2 from, Vec2 to, double seconds = 0.15);
    void pressBack();

    static constexpr double kPatience = 20;

private:
    std::optional<TemporaryFolder> temporaryFolder;
    host::Device device;
    std::vector<JavaCall> javaCalls;
    StepWrapper stepWrapper;
    std::unique_ptr<Surface> surface;
    std::unique_ptr<host::DesktopHost> running;
};

/// From a code as in file suffixes: "En", "Ar", "Zht".
VLLanguageType parseLanguage(const std::string& code);

}  // namespace gametool
