// TestNativeImagePicker: every picker request waits until the test answers
// it with respond(); the answer is delivered through the queue.
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/devices/native_image_picker.h"
#include "platform/support/main_thread_queue.h"

namespace platform {

class TestNativeImagePicker : public NativeImagePicker {
public:
    explicit TestNativeImagePicker(MainThreadQueue& queue) : queue_(queue) {}

    void showImagePicker(std::string destinationPath, std::function<void(ImagePickResult)> done) override {
        requests_.push_back(destinationPath);
        waiting_.push_back(std::move(done));
    }

    // Answers the oldest request still waiting; false when none waits.
    bool respond(ImagePickResult result) {
        if (waiting_.empty()) return false;
        auto done = std::move(waiting_.front());
        waiting_.pop_front();
        if (done) queue_.post([done = std::move(done), result = std::move(result)] { done(result); });
        return true;
    }

    const std::vector<std::string>& requests() const { return requests_; }
    std::size_t waiting() const { return waiting_.size(); }

private:
    MainThreadQueue& queue_;
    std::vector<std::string> requests_;
    std::deque<std::function<void(ImagePickResult)>> waiting_;
};

}  // namespace platform
