// Fuzz targets: what every target shares (reading the input, a headless application).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace fuzzsupport {

// Reads typed values from the front of a fuzz input; past its end everything reads as 0.
class ByteReader
{
public:
    ByteReader(const uint8_t *data, size_t size) : data(data), size(size) {}

    bool empty() const { return pos >= size; }
    size_t left() const { return pos < size ? size - pos : 0; }

    uint8_t byte() { return pos < size ? data[pos++] : 0; }
    // A number below n (n > 0).
    unsigned below(unsigned n) { return byte() % n; }
    double rawDouble()
    {
        double v = 0;
        unsigned char bytes[sizeof v] = {};
        for (unsigned char &b : bytes)
            b = byte();
        std::memcpy(&v, bytes, sizeof v);
        return v;
    }
    // Up to maxLength bytes, the length read first.
    std::string text(unsigned maxLength)
    {
        const unsigned n = below(maxLength + 1);
        std::string s;
        for (unsigned i = 0; i < n && !empty(); ++i)
            s.push_back(char(byte()));
        return s;
    }
    // The same into buffer (at least maxLength bytes); returns the length. For code that
    // Lua may leave with longjmp, where no C++ object with a destructor may live.
    unsigned textInto(char *buffer, unsigned maxLength)
    {
        const unsigned n = below(maxLength + 1);
        unsigned i = 0;
        for (; i < n && !empty(); ++i)
            buffer[i] = char(byte());
        return i;
    }

private:
    const uint8_t *data;
    size_t size;
    size_t pos = 0;
};

// A QApplication on the offscreen platform, created once, with the settings store in a
// folder of this process's own (never the user's presets).
void startApplication();

// A fresh, empty folder for the settings store; returns its path.
std::string freshSettingsFolder();

// Stops the process with a message: a property the program promises does not hold.
[[noreturn]] void fault(const std::string &what);

} // namespace fuzzsupport
