/*
 * Steps the device services each frame and parses the network switch word.
 */
#include "platform/devices/device_services.h"

namespace platform {

void DeviceServices::update() {
    // Ads go first, so events they queue are delivered in this same frame.
    if (ads) ads->update();
    if (mainThread) mainThread->drain();
}

std::optional<bool> parseNetworkSwitch(std::string_view word) {
    if (word == "on") return true;
    if (word == "off") return false;
    return std::nullopt;
}

}  // namespace platform
