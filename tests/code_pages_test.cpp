// Letting a library's code pages go: only whole pages of its code are
// found, and after they go the library still runs and its data is intact.
#include "platform/gl/code_pages.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using platform::gl::CodeRange;

#if defined(__linux__)

TEST(CodePages, FindsWholePagesOfTheLibrarysCode) {
    const auto ranges = platform::gl::libraryCode("libc.so");
    ASSERT_FALSE(ranges.empty());
    const auto page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    for (const CodeRange& r : ranges) {
        EXPECT_LT(r.from, r.to);
        EXPECT_EQ(r.from % page, 0u);
        EXPECT_EQ(r.to % page, 0u);
    }
    // A function of the library lies in its code.
    const auto fn = reinterpret_cast<std::uintptr_t>(dlsym(RTLD_DEFAULT, "getenv"));
    ASSERT_NE(fn, 0u);
    bool inside = false;
    for (const CodeRange& r : ranges) inside = inside || (fn >= r.from && fn < r.to);
    EXPECT_TRUE(inside);
}

TEST(CodePages, TheLibraryRunsOnAfterItsCodeWentAndKeepsItsData) {
    ASSERT_EQ(setenv("GRIDIRON_CODE_PAGES_TEST", "kept", 1), 0);
    const auto ranges = platform::gl::libraryCode("libc.so");
    std::size_t spans = 0;
    for (const CodeRange& r : ranges) spans += r.to - r.from;
    EXPECT_EQ(platform::gl::releaseCode(ranges), spans);
    EXPECT_GT(spans, 0u);
    // The code comes back from the file; the environment and the heap,
    // which live in the library's data, are as they were.
    const char* kept = std::getenv("GRIDIRON_CODE_PAGES_TEST");
    ASSERT_NE(kept, nullptr);
    EXPECT_STREQ(kept, "kept");
    char text[32];
    std::snprintf(text, sizeof text, "%d-%.1f", 42, 2.5);
    EXPECT_STREQ(text, "42-2.5");
    std::string grown(100000, 'x');
    EXPECT_EQ(grown.size(), 100000u);
}

TEST(CodePages, NothingForALibraryNotLoaded) {
    const auto ranges = platform::gl::libraryCode("libNoSuchLibraryHere");
    EXPECT_TRUE(ranges.empty());
    EXPECT_EQ(platform::gl::releaseCode(ranges), 0u);
}

#endif
