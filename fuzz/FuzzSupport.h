#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

// Reads a fuzzer's bytes piece by piece; past the end every read gives zeros.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    bool empty() const { return at_ >= size_; }
    // A text of up to maxBytes bytes, as UTF-8 (invalid sequences become replacement marks).
    QString text(std::size_t maxBytes)
    {
        const std::size_t length = std::min<std::size_t>(byte() % (maxBytes + 1), size_ - std::min(at_, size_));
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data_ + at_),
                                               static_cast<qsizetype>(length));
        at_ += length;
        return text;
    }
    QByteArray rest()
    {
        const QByteArray bytes(reinterpret_cast<const char*>(data_ + std::min(at_, size_)),
                               static_cast<qsizetype>(size_ - std::min(at_, size_)));
        at_ = size_;
        return bytes;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// A broken promise of the code under test: the fuzzer reports it like a crash.
inline void require(bool holds)
{
    if (!holds)
        std::abort();
}
