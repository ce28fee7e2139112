/*
 * Holds one 714-byte record in memory, lets a caller set fields at fixed byte offsets, and writes
 * the bytes to a binary file. The first 150 bytes start as spaces and the rest as zero; numbers
 * are stored low byte first whatever the host's byte order.
 */
#pragma once
// Builds conductor exchange records byte by byte, at the record's offsets.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

struct EinseilDatei {
    std::vector<unsigned char> bytes = std::vector<unsigned char>(714, 0);

    EinseilDatei() {
        for (int i = 0; i < 150; ++i) bytes[i] = ' ';
    }
    // Copies only the string's bytes with no terminator, so the rest of the field keeps its spaces
    // or zeros.
    void text(std::size_t offset, const std::string& s) { std::memcpy(&bytes[offset], s.data(), s.size()); }
    void i16(std::size_t offset, int16_t v) {
        bytes[offset] = static_cast<unsigned char>(v & 0xFF);
        bytes[offset + 1] = static_cast<unsigned char>((v >> 8) & 0xFF);
    }
    void f32(std::size_t offset, float v) {
        uint32_t u;
        std::memcpy(&u, &v, 4);
        // Byte i takes bits 8i to 8i+7: 1.0f, 0x3F800000, is written as 00 00 80 3F.
        for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<unsigned char>(u >> (8 * i));
    }
    void f64(std::size_t offset, double v) {
        uint64_t u;
        std::memcpy(&u, &v, 8);
        for (int i = 0; i < 8; ++i) bytes[offset + i] = static_cast<unsigned char>(u >> (8 * i));
    }
    // A laenge below 714 writes only the record's leading bytes.
    void schreiben(const std::string& pfad, std::size_t laenge = 714) const {
        std::ofstream out(pfad, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(laenge));
    }
};
