/*
 * Fixture for the tests of value classes, which turns JSON into value trees and back, and gives
 * each test a fresh log capture and file path.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "engine/io/TemporaryFolder.h"
#include "vantrel2d/Prelude.h"
#include "vantrel2d/value/VLJson.h"

namespace vantrel2d {

/// A captured log, a scratch folder, and value trees written as JSON.
class ValueTest : public testing::Test {
protected:
    // This body runs before the members are destroyed, so the log and the folder still exist while
    // the singletons go.
    ~ValueTest() override { destroySingletons(); }

    static VLDictionary* dictionary(const std::string& json) { return VLJson::parseJson(json)->dictionaryValue(); }
    static VLArray* array(const std::string& json) { return VLJson::parseJson(json)->arrayValue(); }
    template <class Tree>
    static std::string json(const Tree* tree) {
        const VLString* text = VLJson::writeJson(tree);
        // A null result becomes a text that tests can compare.
        return text ? text->getString() : "(none)";
    }

    LogCapture log;
    TemporaryFolder folder;
    // Must stay below the folder, since members are initialised in the order of their declaration.
    const std::string path = folder.path() + "file";
};

}  // namespace vantrel2d
