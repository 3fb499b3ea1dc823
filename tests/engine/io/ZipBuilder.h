/*
 * Builds a zip archive in memory and writes it out in one go, storing entry names exactly as
 * given, with no checks. File and Link queue entries and return the builder for chaining; WriteTo
 * then walks the queue in order. It appends a local header plus data to one string and the
 * matching directory record to another, joins the two and closes with the end record. WriteTo is
 * const, so one builder can write several packages.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Writes stored (uncompressed) zip archives byte by byte, so that tests can make the entries a
// hostile archive would hold: climbing names, absolute names, links.
class ZipBuilder {
public:
    ZipBuilder& File(std::string name, std::string data) {
        entries.push_back({std::move(name), std::move(data), RegularFileMode << 16});
        return *this;
    }

    // The target path is stored as the entry's data; the mode is what marks the entry as a link.
    ZipBuilder& Link(std::string name, std::string target) {
        entries.push_back({std::move(name), std::move(target), LinkMode << 16});
        return *this;
    }

    void WriteTo(const std::filesystem::path& path) const {
        std::string archive;
        std::string directory;
        for (const auto& entry : entries) {
            // Taken before this entry's header is appended, because the directory record must
            // point at the header's first byte.
            auto offset = static_cast<std::uint32_t>(archive.size());
            auto crc = Crc32(entry.data);
            auto size = static_cast<std::uint32_t>(entry.data.size());
            auto nameLength = static_cast<std::uint16_t>(entry.name.size());

            Put32(archive, 0x04034b50);
            Put16(archive, 20); // version needed
            Put16(archive, 0);  // flags
            Put16(archive, 0);  // stored
            Put16(archive, 0);  // time
            Put16(archive, DosDate);
            Put32(archive, crc);
            Put32(archive, size);
            // Written twice, as compressed and uncompressed size: stored data has the same length
            // in both.
            Put32(archive, size);
            Put16(archive, nameLength);
            Put16(archive, 0); // extra field
            archive += entry.name;
            archive += entry.data;

            Put32(directory, 0x02014b50);
            Put16(directory, (3 << 8) | 20); // made on Unix, so the external attributes hold a mode
            Put16(directory, 20);
            Put16(directory, 0);
            Put16(directory, 0);
            Put16(directory, 0);
            Put16(directory, DosDate);
            Put32(directory, crc);
            Put32(directory, size);
            Put32(directory, size);
            Put16(directory, nameLength);
            Put16(directory, 0); // extra field
            Put16(directory, 0); // comment
            Put16(directory, 0); // disk
            Put16(directory, 0); // internal attributes
            // The Unix mode sits in the upper 16 bits, hence the shift by 16 in File and Link.
            Put32(directory, entry.externalAttributes);
            Put32(directory, offset);
            directory += entry.name;
        }
        auto directoryOffset = static_cast<std::uint32_t>(archive.size());
        archive += directory;
        Put32(archive, 0x06054b50);
        Put16(archive, 0);
        Put16(archive, 0);
        Put16(archive, static_cast<std::uint16_t>(entries.size()));
        Put16(archive, static_cast<std::uint16_t>(entries.size()));
        Put32(archive, static_cast<std::uint32_t>(directory.size()));
        Put32(archive, directoryOffset);
        Put16(archive, 0); // comment
        std::ofstream(path, std::ios::binary) << archive;
    }

private:
    struct Entry {
        std::string name;
        std::string data;
        std::uint32_t externalAttributes;
    };

    static constexpr std::uint32_t RegularFileMode = 0100644;
    static constexpr std::uint32_t LinkMode = 0120777;
    static constexpr std::uint16_t DosDate = (1 << 5) | 1; // 1980-01-01

    // Low byte first, as zip requires: 0x04034b50 comes out as 50 4b 03 04, which starts with
    // "PK".
    static void Put16(std::string& out, std::uint32_t value) {
        out += static_cast<char>(value & 0xff);
        out += static_cast<char>((value >> 8) & 0xff);
    }

    static void Put32(std::string& out, std::uint32_t value) {
        Put16(out, value & 0xffff);
        Put16(out, value >> 16);
    }

    static std::uint32_t Crc32(const std::string& data) {
        std::uint32_t crc = 0xffffffff;
        for (unsigned char byte : data) {
            crc ^= byte;
            // The subtraction gives all ones when the low bit is set and zero otherwise, so the
            // polynomial is mixed in without a branch.
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xedb88320 & (0u - (crc & 1)));
        }
        return ~crc;
    }

    std::vector<Entry> entries;
};
