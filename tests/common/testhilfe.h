#pragma once
// Small helpers shared by the test programs.

#include "datum.h"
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

/// A date written as text ("30.06.2015" or "2015-06-30"); a text that is no
/// date fails the test that asked for it.
inline zDate datum(const char* text)
{
    zDate d;
    EXPECT_TRUE(zDate::fromString(QString::fromLatin1(text), &d)) << text;
    return d;
}
