// FakeOpener: a stand-in for xdg-open that writes its argument count and
// arguments, one per line, to a file, so tests see exactly what a desktop
// service started.
#pragma once
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "temp_dir.h"

namespace platform_test {

class FakeOpener {
public:
    FakeOpener() {
        script_ = dir_ / "fake-opener";
        writeFile(script_, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + output().string() +
                               ".tmp'\n"
                               "mv '" +
                               output().string() + ".tmp' '" + output().string() + "'\n");
        ::chmod(script_.c_str(), 0755);
    }
    std::string program() const { return script_.string(); }
    std::filesystem::path output() const { return dir_ / "argv.txt"; }
    const TempDir& dir() const { return dir_; }

    // The recorded lines, once the program has run (waits up to `limit`).
    std::optional<std::string> waitForOutput(std::chrono::milliseconds limit = std::chrono::seconds(10)) const {
        auto end = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < end) {
            if (std::filesystem::exists(output())) return readFile(output());
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return std::nullopt;
    }

private:
    TempDir dir_;
    std::filesystem::path script_;
};

}  // namespace platform_test
