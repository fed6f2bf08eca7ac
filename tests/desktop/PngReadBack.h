// Pictures of known bytes, and the check that a written PNG file holds exactly them.
#pragma once

#include <cstdint>
#include <string>

namespace rvtest {

// Every byte of a picture, filled from (x, y) and a salt so two pictures differ.
inline uint8_t channel(int x, int y, int c, int salt) {
    return static_cast<uint8_t>(x * 37 + y * 11 + c * 70 + salt);
}

// Every chunk's checksum holds, and the file reads back as width x height pixels of channel().
void expectReadsBack(const std::string& path, int width, int height, int salt);

} // namespace rvtest
