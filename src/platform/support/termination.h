// A request to end the process (SIGTERM, SIGINT), seen wherever long work can
// stop early: the frame loop and a scene load between its objects.
//
//   platform::installTerminationHandlers();   // once, at start, after the backend
//   if (platform::terminationRequested()) stop();
//
// A second signal while the first is still pending ends the process at once,
// so a stuck run can still be stopped.
#pragma once

namespace platform {

void installTerminationHandlers();
bool terminationRequested();
// Forgets an earlier request (tests).
void clearTerminationRequest();

}  // namespace platform
