/*
 * Passes layer blobs through unchanged: compressing and decompressing are the same bounded copy,
 * so stored and raw sizes are equal.
 */
#include "engine/navigation/TileCacheCodec.h"

#include <cstring>

namespace Engine {

namespace {
// The size is checked before anything is written, so on failure both the target buffer and the
// written count are left as they were. The two buffers must not overlap.
dtStatus Copy(const unsigned char* from, int size, unsigned char* to, int room, int* written) {
    if (size > room) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(to, from, static_cast<std::size_t>(size));
    *written = size;
    return DT_SUCCESS;
}
} // namespace

dtStatus TileCacheCodec::compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                                  const int maxCompressedSize, int* compressedSize) {
    return Copy(buffer, bufferSize, compressed, maxCompressedSize, compressedSize);
}

dtStatus TileCacheCodec::decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                                    const int maxBufferSize, int* bufferSize) {
    return Copy(compressed, compressedSize, buffer, maxBufferSize, bufferSize);
}

} // namespace Engine
