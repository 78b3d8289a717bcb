// libjpeg's error manager for the platform's picture code (the header probe
// and the codec): an error jumps back to the caller's setjmp point, messages
// are never printed, and a source that ran out of bytes before the
// end-of-image marker is noted instead of passing unheard.
//
//   jpeg_decompress_struct info{};
//   detail::JpegErrorJump errors{};
//   detail::useJpegErrorJump(info, errors);
//   if (setjmp(errors.jump) != 0) return false;   // in a function of its own, see image_probe.cpp
//   jpeg_create_decompress(&info);
//   ...
//   if (errors.endedEarly) tell(errors.endedEarlyText);
#pragma once
#include <csetjmp>
#include <cstdio>  // before jpeglib.h, which uses FILE

#include <jpeglib.h>

namespace platform::detail {

// Kept a standard-layout struct: libjpeg hands the handlers `base`, and they
// reach the rest through it.
struct JpegErrorJump {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    // The data ended before the end-of-image marker: libjpeg went on as if
    // the marker had come, so the rows past the cut have no data of their own.
    bool endedEarly = false;
    char endedEarlyText[JMSG_LENGTH_MAX] = {};  // libjpeg's words for it
};

// Sets `errors` up as info's error manager; call before jpeg_create_decompress.
void useJpegErrorJump(jpeg_decompress_struct& info, JpegErrorJump& errors);

}  // namespace platform::detail
