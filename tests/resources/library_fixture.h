// A fixture that binds the resource library the way the program does.
#pragma once

#include "resources/orvres_loader.h"

#include <gtest/gtest.h>

class OrvresLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        lib_ = orvres::Library::OpenBesideExecutable();
        ASSERT_TRUE(lib_.ok()) << lib_.Diagnostic();
        m_ = lib_.module();
    }
    orvres::Library lib_;
    const OrvresModule *m_ = nullptr;
};
