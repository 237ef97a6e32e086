// A picture's pixels: owned like a vector, or lying in a mapped file that the picture keeps.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "platform/FileMapping.h"

namespace engine {

// Makes elements without setting them: memory a drawing is about to cover is not cleared first.
template <class T>
struct OverwriteAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = OverwriteAllocator<U>;
  };
  OverwriteAllocator() = default;
  template <class U>
  OverwriteAllocator(const OverwriteAllocator<U>&) {}
  template <class U>
  void construct(U* p) {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

// Reads and writes like a std::vector<uint32_t>. Pixels read from a file can stay in its mapping,
// which is read-only: a picture read at start then costs no fresh memory and no copy. They are
// read there through a const buffer (pictures are shared as const); the first access that may
// write copies them into memory of the buffer's own.
class PixelBuffer {
 public:
  using value_type = uint32_t;
  using size_type = size_t;
  using iterator = uint32_t*;
  using const_iterator = const uint32_t*;

  PixelBuffer() = default;
  PixelBuffer(size_t count, uint32_t value) : owned_(count, value) {}
  PixelBuffer(std::initializer_list<uint32_t> values) : owned_(values) {}
  explicit PixelBuffer(const std::vector<uint32_t>& pixels)
      : owned_(pixels.begin(), pixels.end()) {}
  // `count` pixels at `first`, inside `file`'s mapping, which the buffer keeps.
  PixelBuffer(std::shared_ptr<const FileMapping> file, const uint32_t* first, size_t count)
      : file_(std::move(file)), mapped_(first), mappedCount_(count) {}
  // The same, known to be opaque or not by whoever read them.
  PixelBuffer(std::shared_ptr<const FileMapping> file, const uint32_t* first, size_t count,
              bool opaque)
      : PixelBuffer(std::move(file), first, count) {
    opacity_.store(opaque ? kOpaque : kSeeThrough, std::memory_order_relaxed);
  }

  PixelBuffer(const PixelBuffer& other)
      : owned_(other.begin(), other.end()), opacity_(other.opacity_.load()) {}
  PixelBuffer& operator=(const PixelBuffer& other) {
    if (this != &other) *this = PixelBuffer(other);
    return *this;
  }
  PixelBuffer(PixelBuffer&& other) noexcept { Swap(other); }
  PixelBuffer& operator=(PixelBuffer&& other) noexcept {
    PixelBuffer gone;
    gone.Swap(other);
    Swap(gone);
    return *this;
  }
  PixelBuffer& operator=(std::initializer_list<uint32_t> values) {
    return *this = PixelBuffer(values);
  }

  // True while the pixels lie in a mapped file.
  bool Mapped() const { return mapped_ != nullptr; }
  // True when no pixel is transparent in any part. Found once, then known until the pixels may
  // change (any access that may write), so a picture looked at on a loading thread is known to
  // the renderer at no cost.
  bool Opaque() const {
    uint8_t known = opacity_.load(std::memory_order_relaxed);
    if (known == kUnknown) {
      known = std::all_of(begin(), end(), [](uint32_t p) { return p >> 24 == 0xff; }) ? kOpaque
                                                                                      : kSeeThrough;
      opacity_.store(known, std::memory_order_relaxed);
    }
    return known == kOpaque;
  }

  uint32_t* data() { return Own().data(); }
  const uint32_t* data() const { return mapped_ ? mapped_ : owned_.data(); }
  size_t size() const { return mapped_ ? mappedCount_ : owned_.size(); }
  bool empty() const { return size() == 0; }
  uint32_t& operator[](size_t i) { return data()[i]; }
  const uint32_t& operator[](size_t i) const { return data()[i]; }
  uint32_t* begin() { return data(); }
  uint32_t* end() { return data() + size(); }
  const uint32_t* begin() const { return data(); }
  const uint32_t* end() const { return data() + size(); }
  uint32_t& front() { return *data(); }
  const uint32_t& front() const { return *data(); }
  uint32_t& back() { return data()[size() - 1]; }
  const uint32_t& back() const { return data()[size() - 1]; }

  void resize(size_t count) { Own().resize(count, 0); }
  // `count` pixels whose values are left unset, for a drawing that covers every one of them.
  void ResizeForOverwrite(size_t count) { Own().resize(count); }
  void resize(size_t count, uint32_t value) { Own().resize(count, value); }
  void assign(size_t count, uint32_t value) {
    Drop();
    owned_.assign(count, value);
  }
  void push_back(uint32_t value) { Own().push_back(value); }
  void pop_back() { Own().pop_back(); }
  template <class It>
  void insert(const uint32_t* at, It first, It last) {
    const size_t offset = static_cast<size_t>(at - std::as_const(*this).data());
    Owned& own = Own();
    own.insert(own.begin() + static_cast<std::ptrdiff_t>(offset), first, last);
  }
  void reserve(size_t count) { Own().reserve(count); }
  void clear() {
    Drop();
    owned_.clear();
  }

  friend bool operator==(const PixelBuffer& a, const PixelBuffer& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
  }
  friend bool operator!=(const PixelBuffer& a, const PixelBuffer& b) { return !(a == b); }

 private:
  // The pixels in memory of the buffer's own, copied out of the file when they lie there.
  using Owned = std::vector<uint32_t, OverwriteAllocator<uint32_t>>;
  static constexpr uint8_t kUnknown = 0, kOpaque = 1, kSeeThrough = 2;

  Owned& Own() {
    opacity_.store(kUnknown, std::memory_order_relaxed);
    if (mapped_) {
      owned_.assign(mapped_, mapped_ + mappedCount_);
      Drop();
    }
    return owned_;
  }
  void Drop() {
    opacity_.store(kUnknown, std::memory_order_relaxed);
    file_.reset();
    mapped_ = nullptr;
    mappedCount_ = 0;
  }
  void Swap(PixelBuffer& other) noexcept {
    owned_.swap(other.owned_);
    file_.swap(other.file_);
    std::swap(mapped_, other.mapped_);
    std::swap(mappedCount_, other.mappedCount_);
    opacity_.store(other.opacity_.exchange(opacity_.load()));
  }

  Owned owned_;
  std::shared_ptr<const FileMapping> file_;
  const uint32_t* mapped_ = nullptr;
  size_t mappedCount_ = 0;
  mutable std::atomic<uint8_t> opacity_{kUnknown};
};

}  // namespace engine
