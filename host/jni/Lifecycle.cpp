// How the Java side runs the game: through the natives of its class "Engine/Native", all called on one thread.

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Display.h"
#include "engine/scene/Director.h"
#include "game/app/AppDelegate.h"
#include "host/jni/Conversions.h"
#include "host/jni/JniBridge.h"

namespace host::jni {
namespace {

using namespace engine;

// Neither is destroyed at exit, when the Java machine may be gone.
JniBridge* bridge = nullptr;
// Null before start and after stop; start, frame and setInBackground go by it.
game::AppDelegate* app = nullptr;

// A second start does nothing while the app lives. The folders and the frame size are set before
// the app is made, so that its launch finds them in place.
void start(JNIEnv* env, jclass, jstring assetFolder, jstring saveFolder, jint width, jint height) {
    if (app) return;
    logLine("ROZevododu is starting");
    files::setAssetRoot(fromJava(env, assetFolder));
    files::setWritablePath(fromJava(env, saveFolder));
    display().setFrameSize(Size(width, height));
    app = new game::AppDelegate;
    app->applicationDidFinishLaunching();
}

/// Answers whether the game wants to go on.
jboolean frame(JNIEnv*, jclass, jdouble seconds) {
    // With no app the answer is the same as when the game wants to quit.
    if (!app) return false;
    director().advance(seconds);
    director().draw();
    return !director().isQuitRequested();
}

void touch(JNIEnv*, jclass, jint phase, jfloat x, jfloat y) {
    // The phase is cast unchecked, so Java must send the numbers of TouchPhase. The position is
    // turned from window to design coordinates before it is queued.
    director().getInput().postTouch(static_cast<TouchPhase>(phase), display().windowToDesign({x, y}));
}

void pressBack(JNIEnv*, jclass) { director().getInput().postKeyRelease(KeyCode::Back); }

void setInBackground(JNIEnv*, jclass, jboolean background) {
    if (app) background ? app->applicationDidEnterBackground() : app->applicationWillEnterForeground();
}

// The pointer is cleared before the app is destroyed, so its destructor already sees none, and a
// second stop deletes null, which does nothing.
void stop(JNIEnv*, jclass) { delete std::exchange(app, nullptr); }

// The cast drops the function's type, so nothing compares it with the signature: "(IFF)V" has to
// be kept in step with jint, jfloat, jfloat by hand.
JNINativeMethod native(const char* name, const char* signature, auto* function) {
    return {const_cast<char*>(name), const_cast<char*>(signature), reinterpret_cast<void*>(function)};
}

void registerLifecycle(JNIEnv* env) {
    const JNINativeMethod methods[] = {
        native("start", "(Ljava/lang/String;Ljava/lang/String;II)V", start),
        native("frame", "(D)Z", frame),
        native("touch", "(IFF)V", touch),
        native("pressBack", "()V", pressBack),
        native("setInBackground", "(Z)V", setInBackground),
        native("stop", "()V", stop),
    };
    const jclass type = env->FindClass("Engine/Native");
    // Registration fails if the class lacks even one of these methods. The exception is then
    // cleared, so that the library itself still loads.
    if (type && env->RegisterNatives(type, methods, std::ssize(methods)) == JNI_OK) return;
    env->ExceptionClear();
    logLine("The Java class Engine/Native is missing or incomplete: the game cannot be started");
}

}  // namespace

// Runs when Java loads the library. The bridge is set before the natives are registered, so the
// game cannot start without it.
extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
    JNIEnv* env = nullptr;
    if (machine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    bridge = new JniBridge(machine);
    setBridge(bridge);
    registerLifecycle(env);
    return JNI_VERSION_1_6;
}

}  // namespace host::jni
