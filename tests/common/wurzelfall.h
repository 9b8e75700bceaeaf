#pragma once
// A tax case with the declaration's root, current while the test runs, and
// the assertion log captured.

#include "gefbaum.h"
#include "logging.h"
#include "steuer.h"

#include <gtest/gtest.h>

class WurzelFall : public ::testing::Test {
protected:
    void SetUp() override
    {
        Steuer::setCurrent(&st);
        wurzel = dynamic_cast<Gef_*>(st.moduleRoot(QStringLiteral("Gef_"), true));
        ASSERT_NE(wurzel, nullptr);
    }
    AssertCapture log;
    Steuer st;
    Gef_* wurzel = nullptr;
};
