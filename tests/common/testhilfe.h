#pragma once
// Small helpers shared by the test programs.

#include "euro.h"

#include <QString>
#include <gtest/gtest.h>

/// An amount written as text ("-1234.56"); a text that is no amount fails
/// the test that asked for it.
inline EuroType eur(const char* text)
{
    EuroType e;
    EXPECT_TRUE(EuroType::fromString(QString::fromLatin1(text), &e)) << text;
    return e;
}
