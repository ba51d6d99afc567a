// An open file descriptor that closes itself.
#pragma once

#include <unistd.h>

#include <string_view>
#include <utility>

namespace lumra {

class Descriptor {
public:
    explicit Descriptor(int number = -1) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor() { Close(); }

    int number() const { return number_; }
    bool IsOpen() const { return number_ >= 0; }

    // False when the system reports a late write error; errno says which.
    bool Close() { return !IsOpen() || close(std::exchange(number_, -1)) == 0; }

private:
    int number_;
};

// False when not all bytes could be written; errno says why.
bool WriteAll(int descriptor, std::string_view bytes);

}  // namespace lumra
