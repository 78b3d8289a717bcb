/*
 * Replaces libjpeg's exiting and printing error handlers with a jump and a record of early end of
 * data.
 */
#include "platform/detail/jpeg_error_jump.h"

#include <jerror.h>

namespace platform::detail {
namespace {

// The cast works because base is the first member of a standard-layout struct, so both share one
// address.
JpegErrorJump& errorsOf(j_common_ptr info) { return *reinterpret_cast<JpegErrorJump*>(info->err); }

[[noreturn]] void jumpOnError(j_common_ptr info) { std::longjmp(errorsOf(info).jump, 1); }

void quiet(j_common_ptr) {}

// Warnings (level -1) are counted as libjpeg counts them; trace messages
// (level >= 0) are dropped.
void noteMessage(j_common_ptr info, int level) {
    if (level >= 0) return;
    JpegErrorJump& errors = errorsOf(info);
    if (errors.base.msg_code == JWRN_JPEG_EOF && !errors.endedEarly) {
        errors.endedEarly = true;
        errors.base.format_message(info, errors.endedEarlyText);
    }
    ++errors.base.num_warnings;
}

}  // namespace

void useJpegErrorJump(jpeg_decompress_struct& info, JpegErrorJump& errors) {
    // Must come first: jpeg_std_error fills in every handler, and would overwrite the three set
    // below.
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jumpOnError;
    errors.base.output_message = quiet;
    errors.base.emit_message = noteMessage;
}

}  // namespace platform::detail
