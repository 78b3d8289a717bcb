/*
 * Binds a C library function at run time and calls it, then checks what a missing symbol or
 * library reports.
 */
#include "platform/support/shared_library.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(SharedLibrary, BindsTheFunctionsOfAnOpenedLibraryAndSaysWhyOneDidNotOpen) {
    platform::SharedLibrary libc("libc.so.6");
    ASSERT_TRUE(libc) << libc.error();
    decltype(&std::strlen) length = nullptr;
    ASSERT_TRUE(libc.bind(length, "strlen"));
    EXPECT_EQ(length("four"), 4u);
    EXPECT_FALSE(libc.bind(length, "no_such_function_here"));
    // A failed bind clears the pointer, so the earlier strlen address does not linger.
    EXPECT_EQ(length, nullptr);

    platform::SharedLibrary missing("libsc_not_installed.so.9");
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.error().rfind("cannot open libsc_not_installed.so.9: ", 0), 0u) << missing.error();
    EXPECT_FALSE(missing.bind(length, "strlen"));
}
