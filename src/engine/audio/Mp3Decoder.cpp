/*
 * Decodes a whole MP3 held in memory into interleaved 16-bit samples using libmpg123. ReadMemory
 * and SeekMemory act as the library's file, working on a Memory cursor over the caller's bytes.
 * Decode sets up the handle, restricts the output formats, and then reads until the stream ends.
 * Any error discards the samples gathered so far and returns a reason.
 */
#include "engine/audio/Mp3Decoder.h"

#include <mpg123.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace Engine {

namespace {

struct HandleDeleter {
    void operator()(mpg123_handle* handle) const {
        mpg123_close(handle);
        mpg123_delete(handle);
    }
};
using Handle = std::unique_ptr<mpg123_handle, HandleDeleter>;

// The bytes read through a seekable reader, so that the decoder can find the encoder's header.
struct Memory {
    // A view, not a copy: the caller's bytes must stay alive while decoding. The cursor below
    // never passes their end, which keeps the subtraction in ReadMemory from wrapping.
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

mpg123_ssize_t ReadMemory(void* handle, void* buffer, std::size_t count) {
    auto& memory = *static_cast<Memory*>(handle);
    // A request past the end is cut short: with 100 bytes left, asking for 4096 yields 100, and
    // the next read returns 0, meaning end of file.
    const std::size_t taken = std::min(count, memory.bytes.size() - memory.at);
    if (taken > 0) std::memcpy(buffer, memory.bytes.data() + memory.at, taken);
    memory.at += taken;
    return static_cast<mpg123_ssize_t>(taken);
}

off_t SeekMemory(void* handle, off_t offset, int whence) {
    auto& memory = *static_cast<Memory*>(handle);
    const off_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<off_t>(memory.at)
                                                                    : static_cast<off_t>(memory.bytes.size());
    const off_t target = base + offset;
    // Landing exactly on the end is allowed; anything outside fails and leaves the cursor where it
    // was. For 1000 bytes, SEEK_END with offset -128 gives 872.
    if (target < 0 || target > static_cast<off_t>(memory.bytes.size())) return -1;
    memory.at = static_cast<std::size_t>(target);
    return target;
}

DecodeResult<Pcm16> Failure(const char* step, int error) {
    return DecodeResult<Pcm16>::Failed(std::string("MP3 ") + step + ": " + mpg123_plain_strerror(error));
}

} // namespace

DecodeResult<Pcm16> Mp3Decoder::Decode(std::span<const std::uint8_t> bytes) {
    int error = MPG123_OK;
    Handle handle(mpg123_new(nullptr, &error));
    if (!handle) return Failure("decoder", error);
    // Signed 16-bit output at whatever rate and channel count the stream has.
    // Gapless: the encoder's delay and padding, recorded in its header frame, are trimmed.
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    // Clears the library's default formats, so only those added next can be chosen and the 16-bit
    // copy below holds.
    mpg123_format_none(handle.get());
    for (const long rate : {8000L, 11025L, 12000L, 16000L, 22050L, 24000L, 32000L, 44100L, 48000L})
        mpg123_format(handle.get(), rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    Memory memory{bytes};
    if ((error = mpg123_replace_reader_handle(handle.get(), ReadMemory, SeekMemory, nullptr)) != MPG123_OK)
        return Failure("reader", error);
    if ((error = mpg123_open_handle(handle.get(), &memory)) != MPG123_OK) return Failure("open", error);

    Pcm16 pcm;
    std::vector<unsigned char> buffer(32768);
    for (;;) {
        std::size_t done = 0;
        error = mpg123_read(handle.get(), buffer.data(), buffer.size(), &done);
        if (error == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0;
            int encoding = 0;
            mpg123_getformat(handle.get(), &rate, &channels, &encoding);
            // A channel count of 0 means no format was seen yet. Pcm16 has one rate and channel
            // count for all its samples, so a repeated equal format passes but a different one is
            // refused.
            if (pcm.channels != 0 && (pcm.channels != channels || pcm.frequency != rate))
                return DecodeResult<Pcm16>::Failed("the MP3 stream changes its format part-way");
            pcm.channels = channels;
            pcm.frequency = static_cast<int>(rate);
        }
        const std::size_t start = pcm.interleaved.size();
        // done counts bytes and a sample takes two, so 4608 bytes add 2304 samples.
        pcm.interleaved.resize(start + done / 2);
        // A read that gave nothing (a new format, the end) leaves nothing to copy.
        if (done >= 2) std::memcpy(pcm.interleaved.data() + start, buffer.data(), done / 2 * 2);
        if (error == MPG123_OK || error == MPG123_NEW_FORMAT) continue;
        // Tested after the copy, so samples delivered together with the end mark are kept.
        if (error == MPG123_DONE) break;
        return Failure("decode", error);
    }
    // Input can reach its end without an error and still yield no audio; that counts as a failure,
    // not as an empty clip.
    if (pcm.channels <= 0 || pcm.frequency <= 0 || pcm.interleaved.empty())
        return DecodeResult<Pcm16>::Failed("no MP3 frames found");
    return DecodeResult<Pcm16>::Ok(std::move(pcm));
}

} // namespace Engine
