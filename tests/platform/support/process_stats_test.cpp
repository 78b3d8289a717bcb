// The peak resident memory: it follows memory the process touches, in bytes,
// and a reset starts it again from what is resident now.
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstring>

#include "platform/support/process_stats.h"

namespace {

constexpr std::int64_t kMB = 1024 * 1024;

// Fresh pages, touched so they are resident until the block goes; mapped
// directly so that freeing returns them to the system under any allocator.
class TouchedBlock {
public:
    explicit TouchedBlock(std::size_t bytes) : bytes_(bytes) {
        data_ = ::mmap(nullptr, bytes_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (data_ != MAP_FAILED) std::memset(data_, 1, bytes_);
    }
    ~TouchedBlock() {
        if (data_ != MAP_FAILED) ::munmap(data_, bytes_);
    }
    TouchedBlock(const TouchedBlock&) = delete;
    TouchedBlock& operator=(const TouchedBlock&) = delete;
    bool ok() const { return data_ != MAP_FAILED; }

private:
    std::size_t bytes_;
    void* data_;
};

TEST(PeakResident, GrowsWithTouchedMemoryAndRestartsFromTheResidentSizeAfterAReset) {
    if (!platform::resetPeakResident()) GTEST_SKIP() << "this system cannot reset the peak";
    const std::int64_t before = platform::peakResidentBytes();
    ASSERT_GT(before, 0);
    EXPECT_GE(before, platform::processStats().residentBytes - kMB) << "the peak is never below what is resident";

    std::int64_t peak = 0;
    {
        TouchedBlock block(64 * kMB);
        ASSERT_TRUE(block.ok());
        peak = platform::peakResidentBytes();
        EXPECT_GE(peak - before, 60 * kMB) << "64 MB touched show in the peak, in bytes";
        EXPECT_LT(peak - before, 200 * kMB);
    }
    // Unmapped: the peak stays until reset (give or take the kernel's lazily summed counters).
    EXPECT_GE(platform::peakResidentBytes(), before + 56 * kMB);
    ASSERT_TRUE(platform::resetPeakResident());
    EXPECT_LT(platform::peakResidentBytes(), peak - 32 * kMB);
}

}  // namespace
