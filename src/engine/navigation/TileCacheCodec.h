#pragma once

#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

namespace Engine {

// Layer blobs kept as they are: scenes are small, and a copy is cheaper than compressing.
struct TileCacheCodec : dtTileCacheCompressor {
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override;
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override;
};

} // namespace Engine
