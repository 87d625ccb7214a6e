// A running application with memory storage, for the money tests: the save file, the
// preference store and the log are all inspectable.
#pragma once
#include "platform/Application.h"
#include "platform/Log.h"

#include <gtest/gtest.h>

namespace buzz::testing {

inline ApplicationSettings MemorySettings() {
    ApplicationSettings settings;
    settings.memoryStorage = true;
    return settings;
}

class MoneyTest : public ::testing::Test {
  protected:
    Application app{MemorySettings()};
    LogCapture log;

    DataFolder& Data() { return app.Data(); }
    PreferenceStore& Store() { return app.Preferences(); }
};

} // namespace buzz::testing
