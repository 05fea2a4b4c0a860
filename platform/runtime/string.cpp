/*
 * Implements reference-counted immutable text on malloc'd blocks that hold a header followed by
 * the units. Shared constants (the empty value and the 256 one-unit values) carry refs -1, so
 * Retain and Release leave them alone. MakeString, SliceString and Build route through these
 * constants where they can, and allocate otherwise. StringBuilder grows one block with realloc and
 * hands it to the String it builds, filling in the header only at that point.
 */
#include "platform/runtime/string.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>

struct String::Storage {
  int refs;  // negative: a shared constant that is never freed
  int length;
  // Declared with one unit, but each block is sized by StorageBytes to hold length units; a
  // constant fits its single unit in the declared one.
  char16_t units[1];
};

namespace {

// The header bytes plus the units: length 3 gives offsetof(units) + 6 bytes.
size_t StorageBytes(size_t length) { return offsetof(String::Storage, units) + sizeof(char16_t) * length; }

// The shared constants: never counted, never freed.
String::Storage* MakeConstant(int length, char16_t unit) {
  auto* storage = static_cast<String::Storage*>(std::malloc(sizeof(String::Storage)));
  if (!storage) throw std::bad_alloc();
  storage->refs = -1;
  storage->length = length;
  storage->units[0] = unit;
  return storage;
}

String::Storage* EmptyStorage() {
  static String::Storage* const empty = MakeConstant(0, 0);
  return empty;
}

String::Storage* SingleUnitStorage(char16_t unit) {
  // All 256 one-unit constants are made together on the first call; every caller here passes a
  // unit below 256, so the index stays in range.
  static const std::array<String::Storage*, 256> singles = [] {
    std::array<String::Storage*, 256> table{};
    for (int i = 0; i < 256; ++i) table[i] = MakeConstant(1, static_cast<char16_t>(i));
    return table;
  }();
  return singles[unit];
}

// A negative count marks a constant, which is shared without counting and never freed.
void Retain(String::Storage* storage) noexcept {
  if (storage->refs >= 0) ++storage->refs;
}

void Release(String::Storage* storage) noexcept {
  if (storage->refs > 0 && --storage->refs == 0) std::free(storage);
}

}  // namespace

// The units are left unfilled for the caller to copy in; length 0 returns the shared empty
// constant instead of a block.
String::Storage* String::Allocate(int length) {
  if (length == 0) return EmptyStorage();
  auto* storage = static_cast<Storage*>(std::malloc(StorageBytes(static_cast<size_t>(length))));
  if (!storage) throw std::bad_alloc();
  storage->refs = 1;
  storage->length = length;
  return storage;
}

String::String() noexcept : storage_(EmptyStorage()) {}
String::String(const String& other) noexcept : storage_(other.storage_) { Retain(storage_); }
// The moved-from string gets the empty constant, so its destructor releases nothing.
String::String(String&& other) noexcept : storage_(other.storage_) { other.storage_ = EmptyStorage(); }
String& String::operator=(const String& other) noexcept {
  // Retaining before releasing keeps self-assignment from freeing the storage it is about to keep.
  Retain(other.storage_);
  Release(storage_);
  storage_ = other.storage_;
  return *this;
}
String& String::operator=(String&& other) noexcept {
  // The old storage goes to other, whose destructor releases it.
  std::swap(storage_, other.storage_);
  return *this;
}
String::~String() { Release(storage_); }

int String::Length() const noexcept { return storage_->length; }
const char16_t* String::Units() const noexcept { return storage_->units; }

std::string String::ToBytes() const {
  std::string bytes(static_cast<size_t>(Length()), '\0');
  for (int i = 0; i < Length(); ++i) bytes[i] = static_cast<char>(Units()[i] & 0xFF);
  return bytes;
}

String MakeString(std::u16string_view units) {
  // One unit below 256 reuses a constant, so no allocation happens.
  if (units.size() == 1 && units[0] < 256) return String(SingleUnitStorage(units[0]));
  if (units.size() > static_cast<size_t>(INT_MAX)) throw std::length_error("string too long");
  String::Storage* storage = String::Allocate(static_cast<int>(units.size()));
  std::copy(units.begin(), units.end(), storage->units);
  return String(storage);
}

String MakeString(std::string_view bytes) {
  std::u16string units(bytes.size(), u'\0');
  // Going through unsigned char widens byte 0xE9 to unit 233 rather than a negative value.
  std::transform(bytes.begin(), bytes.end(), units.begin(),
                 [](char c) { return static_cast<char16_t>(static_cast<unsigned char>(c)); });
  return MakeString(std::u16string_view(units));
}

String ConcatStrings(const String& first, const String& second) {
  // An empty operand returns the other string, which shares its storage.
  if (first.Length() == 0) return second;
  if (second.Length() == 0) return first;
  StringBuilder builder(first.Length() + second.Length());
  builder.Append(first);
  builder.Append(second);
  return builder.Build();
}

String SliceString(const String& text, int from, int to) {
  const int length = text.Length();
  // With length 5: -2 becomes 3, -7 becomes 0, and 9 becomes 5.
  auto clamp = [length](int index) {
    if (index < 0) index = index < -length ? 0 : index + length;
    return std::min(index, length);
  };
  from = clamp(from);
  to = clamp(to);
  if (to <= from) return String();
  // A slice covering the whole text shares its storage instead of copying.
  if (from == 0 && to == length) return text;
  return MakeString(text.View().substr(from, to - from));
}

bool StringsEqual(const String& a, const String& b) { return a.View() == b.View(); }

int StringLength(const String& text) { return text.Length(); }

int CharCodeAt(const String& text, int index) {
  if (index < 0 || index >= text.Length()) return 0;
  return text.Units()[index];
}

int ParseInteger(const String& text) {
  const int end = std::min(text.Length(), 63);
  auto byteAt = [&](int i) { return static_cast<unsigned char>(text.Units()[i] & 0xFF); };
  int i = 0;
  while (i < end && (byteAt(i) == ' ' || (byteAt(i) >= '\t' && byteAt(i) <= '\r'))) ++i;
  bool negative = false;
  if (i < end && (byteAt(i) == '+' || byteAt(i) == '-')) negative = byteAt(i++) == '-';
  long long magnitude = 0;
  // The negative limit is 2147483648, so "-99999999999" saturates there and negates to INT_MIN;
  // applying min at each step keeps magnitude*10 far inside long long.
  const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
  for (; i < end && byteAt(i) >= '0' && byteAt(i) <= '9'; ++i) {
    magnitude = std::min(limit, magnitude * 10 + (byteAt(i) - '0'));
  }
  return static_cast<int>(negative ? -magnitude : magnitude);
}

StringBuilder::StringBuilder(int capacity) {
  if (capacity > 0) Reserve(static_cast<size_t>(capacity));
}

StringBuilder::~StringBuilder() { std::free(storage_); }

void StringBuilder::Reserve(size_t length) {
  if (length <= static_cast<size_t>(capacity_)) return;
  constexpr size_t kMaxLength = INT_MAX;
  if (length > kMaxLength) throw std::length_error("string too long");
  // Growth is at least double: capacity 10 asked for 11 grows to 20, capped at INT_MAX.
  const size_t capacity = std::min(std::max(length, 2 * static_cast<size_t>(capacity_)), kMaxLength);
  // On the first growth storage_ is null, so realloc acts as malloc.
  auto* grown = static_cast<String::Storage*>(std::realloc(storage_, StorageBytes(capacity)));
  if (!grown) throw std::bad_alloc();
  storage_ = grown;
  capacity_ = static_cast<int>(capacity);
}

void StringBuilder::Append(const String& text) {
  if (text.Length() == 0) return;
  Reserve(static_cast<size_t>(length_) + static_cast<size_t>(text.Length()));
  std::copy_n(text.Units(), text.Length(), storage_->units + length_);
  length_ += text.Length();
}

void StringBuilder::Append(char16_t unit, int count) {
  if (count <= 0) return;
  Reserve(static_cast<size_t>(length_) + static_cast<size_t>(count));
  std::fill_n(storage_->units + length_, count, unit);
  length_ += count;
}

// Truncate(-3) empties the text; a length past the end changes nothing; the capacity is kept.
void StringBuilder::Truncate(int length) noexcept { length_ = std::min(std::max(length, 0), length_); }

String StringBuilder::Build() {
  // Taking the block and zeroing the fields first leaves the builder empty and reusable, and its
  // destructor frees nothing the String now owns.
  String::Storage* storage = std::exchange(storage_, nullptr);
  const int length = std::exchange(length_, 0);
  capacity_ = 0;
  // The empty and one-unit values that MakeString shares.
  if (length == 0 || (length == 1 && storage->units[0] < 256)) {
    // When nothing was appended the block is null; the length test comes first, so units is read
    // only for a one-unit text.
    const char16_t unit = length == 0 ? u'\0' : storage->units[0];
    std::free(storage);
    return MakeString(std::u16string_view(&unit, static_cast<size_t>(length)));
  }
  // Should giving back the unused capacity fail, the larger block serves as well.
  if (auto* fitted = static_cast<String::Storage*>(std::realloc(storage, StorageBytes(static_cast<size_t>(length))))) {
    storage = fitted;
  }
  // The header is written only now; while the text was being built its fields were unused.
  storage->refs = 1;
  storage->length = length;
  return String(storage);
}
