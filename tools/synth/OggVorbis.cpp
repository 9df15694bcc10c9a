/*
 * Encodes a stereo buffer as Ogg Vorbis and writes it to a file. WriteOggVorbis sets up the
 * encoder, writes the headers, then feeds the samples in chunks; after each chunk Drain moves the
 * finished blocks through analysis and bitrate management into packets, and from packets into
 * pages on disk. The libvorbis state lives in Encoder, so it is released on exceptions too.
 */
#include "tools/synth/OggVorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace Synth {
namespace {

constexpr int kBlockFrames = 4096;

// libvorbis's state, cleared in the reverse order of set-up whatever happens.
struct Encoder {
  vorbis_info info{};
  vorbis_comment comment{};
  vorbis_dsp_state dsp{};
  vorbis_block block{};
  ogg_stream_state stream{};
  // Set once dsp, block and stream are initialised; until then the destructor must leave those
  // three alone.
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
    // Info is cleared last because the dsp state refers to it.
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
  }
};

void WritePage(std::ofstream& out, const ogg_page& page) {
  out.write(reinterpret_cast<const char*>(page.header), page.header_len);
  out.write(reinterpret_cast<const char*>(page.body), page.body_len);
}

// Hands every finished block to the stream and writes the pages that filled up.
void Drain(Encoder& e, std::ofstream& out) {
  ogg_packet packet;
  ogg_page page;
  // One chunk may complete no block or several, so each level loops until it has nothing more to
  // give. Samples that do not fill a block stay in the encoder for the next call.
  while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
    // No packet is passed because the bitrate manager hands the packets out below.
    vorbis_analysis(&e.block, nullptr);
    vorbis_bitrate_addblock(&e.block);
    while (vorbis_bitrate_flushpacket(&e.dsp, &packet) == 1) {
      ogg_stream_packetin(&e.stream, &packet);
      while (ogg_stream_pageout(&e.stream, &page) != 0) WritePage(out, page);
    }
  }
}

// Vorbis requires these three packets in this order, ahead of all audio packets.
void WriteHeaders(Encoder& e, std::ofstream& out) {
  ogg_packet identification, comments, codebooks;
  vorbis_analysis_headerout(&e.dsp, &e.comment, &identification, &comments, &codebooks);
  ogg_stream_packetin(&e.stream, &identification);
  ogg_stream_packetin(&e.stream, &comments);
  ogg_stream_packetin(&e.stream, &codebooks);
  ogg_page page;
  // The audio starts on a page of its own, as decoders expect.
  while (ogg_stream_flush(&e.stream, &page) != 0) WritePage(out, page);
}

}  // namespace

void WriteOggVorbis(const std::filesystem::path& path, const Stereo& buffer, float quality) {
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) throw std::runtime_error("cannot write " + path.string());
  Encoder e;
  // If this throws, analysing is still false and only info and comment are cleared.
  if (vorbis_encode_init_vbr(&e.info, 2, kSampleRate, quality) != 0)
    throw std::runtime_error("the Vorbis encoder refused its settings for " + path.string());
  vorbis_comment_add_tag(&e.comment, "ENCODER", "lawnslide-sounds");
  vorbis_analysis_init(&e.dsp, &e.info);
  vorbis_block_init(&e.dsp, &e.block);
  ogg_stream_init(&e.stream, 1);  // a fixed serial number keeps the output reproducible
  e.analysing = true;
  WriteHeaders(e, out);
  // A buffer of 10000 frames goes in as 4096, 4096 and 1808. With an empty buffer the loop is
  // skipped, and the headers and the end of the stream are still written.
  for (std::size_t at = 0; at < buffer.Frames(); at += kBlockFrames) {
    int frames = static_cast<int>(std::min<std::size_t>(kBlockFrames, buffer.Frames() - at));
    // The encoder owns this memory, so the samples are copied in and the count is then reported
    // with vorbis_analysis_wrote.
    float** channels = vorbis_analysis_buffer(&e.dsp, frames);
    std::copy_n(buffer.left.begin() + static_cast<std::ptrdiff_t>(at), frames, channels[0]);
    std::copy_n(buffer.right.begin() + static_cast<std::ptrdiff_t>(at), frames, channels[1]);
    vorbis_analysis_wrote(&e.dsp, frames);
    Drain(e, out);
  }
  vorbis_analysis_wrote(&e.dsp, 0);  // end of stream
  Drain(e, out);
  // Drain writes only pages that are full, so the last, partly filled one has to be forced out.
  ogg_page page;
  while (ogg_stream_flush(&e.stream, &page) != 0) WritePage(out, page);
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace Synth
