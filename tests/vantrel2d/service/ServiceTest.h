#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/bridge/Bridge.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"
#include "engine/io/TemporaryFolder.h"
#include "tests/support/EngineTest.h"
#include "vantrel2d/Prelude.h"
#include "vantrel2d/service/VLLanguageManager.h"

namespace vantrel2d {

/// A Java side that has only the methods for which it has been given an answer.
struct ScriptedJava : Bridge {
    ScriptedJava() { setBridge(this); }
    ~ScriptedJava() override { setBridge(nullptr); }

    std::optional<JavaValue> call(const JavaCall& call) override {
        calls[call.method].push_back(call.arguments);
        const auto answer = answers.find(call.method);
        return answer == answers.end() ? std::nullopt : std::optional(answer->second);
    }

    std::map<std::string, JavaValue> answers;
    /// The arguments of each call, by method.
    std::map<std::string, std::vector<std::vector<JavaValue>>> calls;
};

/// A running engine with a scripted Java side, a captured log and an empty asset folder.
class ServiceTest : public EngineTest {
protected:
    using Lines = std::vector<std::string>;

    ServiceTest() { files::setAssetRoot(assets.path()); }

    void addAsset(const std::string& name, const std::string& content = "x") {
        files::createFolders(files::folderOf(assets.path() + name));
        ASSERT_TRUE(files::write(assets.path() + name, content));
    }
    void addTable(const std::string& name, const ValueMap& texts) { addAsset(name, plist::toText(texts)); }

    static void speak(VLLanguageType language) {
        VLLanguageManager::sharedInstance()->addSupportLanguage(language);
        VLLanguageManager::sharedInstance()->setCurrentGameLanguage(language);
    }

    TemporaryFolder assets;
    ScriptedJava java;
    LogCapture log;
};

}  // namespace vantrel2d
