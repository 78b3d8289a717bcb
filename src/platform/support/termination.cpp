#include "platform/support/termination.h"

#include <csignal>

namespace platform {
namespace {

volatile std::sig_atomic_t requested = 0;

// Only async-signal-safe calls here. A second signal before the request was
// taken back ends the process the default way.
extern "C" void onTerminationSignal(int signal) {
    if (requested) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    requested = 1;
}

}  // namespace

void installTerminationHandlers() {
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool terminationRequested() { return requested != 0; }

void clearTerminationRequest() { requested = 0; }

}  // namespace platform
