/*
 * Checks that each reserved name is found in a given and a fixed form, both present only between
 * Build and Clear, in a local object and in the program-wide table.
 */
#include "src/host/ReservedNames.h"

#include <gtest/gtest.h>

namespace
{

TEST(ReservedNames, PairsMatchEitherFormIgnoringCase)
{
    CReservedNames names;
    names.Build(L"VonLayer", L"VonBlock", L"Standard");
    EXPECT_TRUE(names.IsReservedName(L"VONLAYER", 0));
    EXPECT_TRUE(names.IsReservedName(L"bylayer", 0));
    // The second argument picks the pair, so a name of pair 0 is not found in pair 1.
    EXPECT_FALSE(names.IsReservedName(L"ByLayer", 1));
    EXPECT_TRUE(names.IsReservedName(L"NORMAL", 2));
    EXPECT_FALSE(names.IsReservedName(L"Normal", 3));
    EXPECT_FALSE(names.IsReservedName(nullptr, 0));
    EXPECT_STREQ(names.GetReservedName(true), L"Standard");
    EXPECT_STREQ(names.GetReservedName(false), L"Normal");
    // Get counts the names singly from 0 to 5; 6 is out of range and gives null.
    EXPECT_STREQ(names.Get(4), L"ByBlock");
    EXPECT_EQ(names.Get(6), nullptr);
}

TEST(ReservedNames, AbsentNamesFindNothing)
{
    CReservedNames names;
    // Even the fixed forms are missing before Build.
    EXPECT_FALSE(names.IsReservedName(L"Normal", 2));
    EXPECT_EQ(names.GetReservedName(false), nullptr);
    names.Build(L"a", L"b", L"c");
    names.Clear();
    EXPECT_FALSE(names.IsReservedName(L"ByLayer", 0));
    EXPECT_EQ(names.Get(0), nullptr);
}

TEST(ReservedNames, TheProgramWideLookupsUseTheModulesNames)
{
    g_reservedNames.Build(L"VonLayer", L"VonBlock", L"Standard");
    EXPECT_TRUE(IsReservedName(L"vonblock", 1));
    EXPECT_STREQ(GetReservedName(true), L"Standard");
    g_reservedNames.Clear();
    EXPECT_FALSE(IsReservedName(L"vonblock", 1));
    EXPECT_EQ(GetReservedName(true), nullptr);
}

}  // namespace
