#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace gen_audio {
namespace {

// The libvorbis state of one encode, released in every path out.
struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    bool analysing = false;

    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        if (analysing) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
};

void append(std::string& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
    out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
}

// Moves every finished block through the packet stream into `out`.
void drain(Encoder& e, std::string& out) {
    while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
        vorbis_analysis(&e.block, nullptr);
        vorbis_bitrate_addblock(&e.block);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&e.dsp, &packet)) {
            ogg_stream_packetin(&e.stream, &packet);
            ogg_page page;
            while (ogg_stream_pageout(&e.stream, &page)) append(out, page);
        }
    }
}

}  // namespace

std::string encodeOggVorbis(const std::vector<const std::vector<float>*>& channels, int sampleRate, float quality) {
    if (channels.empty()) throw std::runtime_error("no channels to encode");
    const size_t frames = channels.front()->size();
    Encoder e;
    if (vorbis_encode_init_vbr(&e.info, static_cast<long>(channels.size()), sampleRate, quality) != 0)
        throw std::runtime_error("the Vorbis encoder refused the settings");
    vorbis_comment_add_tag(&e.comment, "ENCODER", "gen_audio");
    vorbis_analysis_init(&e.dsp, &e.info);
    vorbis_block_init(&e.dsp, &e.block);
    // A fixed serial number keeps the output identical between runs, so unchanged
    // sounds are not rewritten.
    ogg_stream_init(&e.stream, 0x5C0106);
    e.analysing = true;

    std::string out;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &commentHeader);
    ogg_stream_packetin(&e.stream, &codeHeader);
    // The audio starts on a fresh page, as decoders expect.
    for (ogg_page page; ogg_stream_flush(&e.stream, &page);) append(out, page);

    constexpr size_t kChunk = 4096;
    for (size_t at = 0; at < frames; at += kChunk) {
        const size_t n = std::min(kChunk, frames - at);
        float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(n));
        for (size_t c = 0; c < channels.size(); ++c)
            for (size_t i = 0; i < n; ++i) buffer[c][i] = std::clamp((*channels[c])[at + i], -1.0f, 1.0f);
        vorbis_analysis_wrote(&e.dsp, static_cast<int>(n));
        drain(e, out);
    }
    // End of stream: the last page's granule position gives decoders the exact length.
    vorbis_analysis_wrote(&e.dsp, 0);
    drain(e, out);
    for (ogg_page page; ogg_stream_flush(&e.stream, &page);) append(out, page);
    return out;
}

}  // namespace gen_audio
