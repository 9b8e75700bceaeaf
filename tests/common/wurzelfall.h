#pragma once
// A test with a tax case and the declaration's root, current while the test
// runs, and the assertion log captured.

#include "logging.h"
#include "steuerfall.h"

#include <gtest/gtest.h>

class WurzelFall : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(wurzel, nullptr); }
    AssertCapture log;
    Steuerfall fall;
    Steuer& st = fall.st;
    Gef_*& wurzel = fall.wurzel;
};
